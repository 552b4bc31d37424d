/*
 * Drives an agent component through whole engine frames on a floor whose middle is blocked by a
 * box. The scene places the boxes and the walker first and rebuilds the navigation last, so both
 * tests start from a finished setup. One test lets the agent carry its object to the goal; the
 * other turns that off and moves the object by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavSystem.h"
#include "platform/physics/BoxCollider.h"

namespace taiga {
namespace {

struct NavScene {
  Engine engine{EngineConfig{true}};
  NavMeshAgent* agent = nullptr;

  NavScene() {
    Box({0, -0.5f, 0}, {40, 1, 40});
    Box({0, 1, 0}, {6, 2, 6});
    SceneObject* walker = engine.CreateObject("Navigator");
    walker->transform().SetPosition({0, 0, -10});
    agent = walker->AddComponent<NavMeshAgent>();
    agent->radius = 1;
    agent->speed = 2;
    engine.System<NavSystem>().Rebuild();
  }
  void Box(Vector3 at, Vector3 size) {
    SceneObject* o = engine.CreateObject("Static");
    o->transform().SetPosition(at);
    o->AddComponent<BoxCollider>()->size = size;
  }
};

TEST(NavMeshAgent, SteersAroundTheBlockAndCarriesItsObject) {
  NavScene s;
  ASSERT_TRUE(s.agent->isOnNavMesh());
  ASSERT_TRUE(s.agent->SetDestination({0, 0, 10}));
  s.engine.RunFrame(0.02f);
  const Vector3 first = s.agent->desiredVelocity();
  EXPECT_GT(first.magnitude(), 0.5f);
  EXPECT_GT(std::fabs(first.x), 0.3f * first.magnitude());
  bool enteredBlock = false;
  // 1500 frames of 0.02 s are 30 s, enough at speed 2 for 60 m, while the straight line is only 20
  // m long.
  for (int i = 0; i < 1500; ++i) {
    s.engine.RunFrame(0.02f);
    const Vector3 p = s.agent->transform().position();
    enteredBlock |= std::fabs(p.x) < 3 && std::fabs(p.z) < 3;
  }
  EXPECT_FALSE(enteredBlock);
  EXPECT_LT((s.agent->transform().position() - Vector3{0, 0, 10}).magnitude(), 1.0f);
}

TEST(NavMeshAgent, StartsEachStepWhereItsObjectIs) {
  NavScene s;
  s.agent->updatePosition = false;
  s.agent->SetDestination({0, 0, 10});
  s.engine.RunFrame(0.02f);
  s.agent->transform().SetPosition({-10, 0, 0});  // the vehicle carried it to the block's left side
  s.engine.RunFrame(0.02f);
  // The direction from (-10, 0, 0) to (0, 0, 10) is (10, 0, 10), so z should hold about 0.71 of
  // the speed.
  const Vector3 v = s.agent->desiredVelocity();
  EXPECT_GT(v.z, 0.5f * v.magnitude());  // from here the way to the goal is straight ahead
  EXPECT_EQ(s.agent->transform().position(), Vector3(-10, 0, 0));
}

}  // namespace
}  // namespace taiga
