#include <gtest/gtest.h>

#include "equipment/CraneOperator.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/RigidBody.h"
#include "progression/LevelSession.h"
#include "progression/level/LevelReport.h"

namespace taiga::test {
namespace {

/// The felling yard played headless by a harvester operator on the crane's keys.
class FellingYard : public ::testing::Test {
 protected:
  void SetUp() override {
    session = std::make_unique<LevelSession>("taiga-felling-yard");
    engine = &session->engine();
    std::string error;
    InputSystem& input = engine->System<InputSystem>();
    ASSERT_TRUE(input.LoadDefinitions(std::string(TAIGA_CONTENT_DIR) + "/input.json", error)) << error;
    ASSERT_TRUE(engine->LoadSceneNow("yard_felling"));
    truck = VdxCarControllerV2::Player();
    ASSERT_NE(truck, nullptr);
    op = std::make_unique<CraneOperator>(*engine, *truck);
    op->Wait(0.5f);
    ASSERT_TRUE(op->Ready());
    op->sawPath = "UI/CranePanel/SawButton";
  }
  void TearDown() override {
    op.reset();
    session.reset();
  }
  std::unique_ptr<LevelSession> session;
  Engine* engine = nullptr;
  VdxCarControllerV2* truck = nullptr;
  std::unique_ptr<CraneOperator> op;
};

// The operator closes the head round the nearest spruce, saws it, swings the trunk over the bed and
// opens the head: the trunk lies along the bed inside the load space, the standing tree is gone, and
// the truck has stood still and level on its parking brake throughout.
TEST_F(FellingYard, FelledTrunkIsLaidOnTheBed) {
  op->Tap("UI/DrivePanel/CraneButton");
  op->Wait(1);
  ASSERT_FALSE(op->StandingTrunks().empty());
  Transform* trunk = op->StandingTrunks().front();
  SceneObject& log = trunk->object();
  Transform* container = trunk->parent();
  const Vector3 parked = truck->transform().position();
  op->FellOntoBed(*trunk, 0, 0);
  if (HasFatalFailure()) return;
  EXPECT_EQ(log.name, "Cargo");
  for (Transform* part : container->children()) {
    if (&part->object() != &log) {
      EXPECT_FALSE(part->object().activeSelf()) << "the standing tree is gone";
    }
  }
  const Vector3 onBed = op->bed->transform().InverseTransformPoint(trunk->position()) - op->bed->center;
  EXPECT_LT(std::fabs(onBed.x), op->bed->size.x / 2) << "across";
  EXPECT_LT(std::fabs(onBed.z), op->bed->size.z / 2) << "along";
  EXPECT_LT(std::fabs(onBed.y), op->bed->size.y / 2) << "on the floor";
  EXPECT_GT(std::fabs(Vector3::Dot(trunk->forward(), truck->transform().forward())), 0.95f) << "lying along the bed";
  RigidBody* body = log.GetComponent<RigidBody>();
  ASSERT_NE(body, nullptr);
  EXPECT_LT(body->velocity().magnitude(), 0.1f) << "at rest";
  EXPECT_LT(Vector3::Distance(truck->transform().position(), parked), 0.08f);
  EXPECT_GT(Vector3::Dot(truck->transform().up(), Vector3::up()), 0.98f) << "level";
  EXPECT_EQ(LevelReport::gameOverCalls(), 0);
}

}  // namespace
}  // namespace taiga::test
