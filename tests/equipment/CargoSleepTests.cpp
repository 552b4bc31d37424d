#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RigidBody.h"
#include "support/EngineFixture.h"

namespace taiga {
namespace {

class CargoSleep : public test::EngineFixture {};

TEST_F(CargoSleep, LogRestingOnTheGroundFallsAsleep) {
  SceneObject* ground = engine().CreateObject("Ground");
  ground->AddComponent<BoxCollider>()->size = {20, 1, 20};
  ground->transform().SetPosition({0, -0.5f, 0});
  SceneObject* log = engine().CreateObject("Log");
  log->transform().SetPosition({0, 0.19f, 0});
  auto* body = log->AddComponent<RigidBody>();
  body->mass = 490;
  body->angularDrag = 1.5f;
  body->sleepThreshold = 0.1f;
  auto* capsule = log->AddComponent<CapsuleCollider>();
  capsule->radius = 0.18f;
  capsule->height = 6;
  capsule->direction = 2;
  Frames(60 * 5);
  EXPECT_TRUE(body->IsSleeping());
}

}  // namespace
}  // namespace taiga
