#include <gtest/gtest.h>

#include "equipment/CargoSettle.h"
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

// A piece loaded onto a truck that is still landing on its wheels rides in its place until the truck
// stands, then lies on the bed; let go on a moving truck, it moves on with it.
TEST_F(CargoSleep, LoadIsHeldInPlaceUntilTheTruckStands) {
  SceneObject* ground = engine().CreateObject("Ground");
  ground->AddComponent<BoxCollider>()->size = {40, 1, 40};
  ground->transform().SetPosition({0, -0.5f, 0});
  struct Case {
    bool falls;  // dropped onto the ground; else gliding at 5 m/s without gravity
  };
  for (const Case c : {Case{true}, Case{false}}) {
    SCOPED_TRACE(c.falls);
    SceneObject* truck = engine().CreateObject("Truck");
    truck->transform().SetPosition({0, c.falls ? 1.5f : 3.0f, 0});
    auto* carrier = truck->AddComponent<RigidBody>();
    carrier->mass = 4000;
    carrier->useGravity = c.falls;
    truck->AddComponent<BoxCollider>()->size = {2, 0.5f, 4};
    SceneObject* barrel = engine().CreateObject("Barrel", &truck->transform());
    barrel->transform().SetLocalPosition({0, 0.52f, 0});
    auto* body = barrel->AddComponent<RigidBody>();
    body->mass = 190;
    barrel->AddComponent<BoxCollider>()->size = {0.6f, 0.5f, 0.6f};
    auto* settle = barrel->AddComponent<CargoSettle>();
    settle->maxWait = c.falls ? 4 : 1;  // the gliding truck never stands
    if (!c.falls) carrier->SetVelocity({5, 0, 0});
    Frames(20);
    EXPECT_TRUE(settle->holding());
    EXPECT_TRUE(body->isKinematic);
    EXPECT_LT(Vector3::Distance(barrel->transform().localPosition(), {0, 0.52f, 0}), 0.002f) << "rides in its place";
    Frames(c.falls ? 180 : 45);
    EXPECT_FALSE(settle->holding());
    EXPECT_FALSE(body->isKinematic);
    if (c.falls) {
      EXPECT_LT(Vector3::Distance(barrel->transform().localPosition(), {0, 0.5f, 0}), 0.03f) << "lies on the bed";
    } else {
      EXPECT_NEAR(body->velocity().x, 5, 0.05f) << "moves on with the truck";
    }
    engine().Destroy(truck);
    Frames(1);
  }
}

}  // namespace
}  // namespace taiga
