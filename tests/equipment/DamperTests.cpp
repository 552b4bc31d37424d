/*
 * Checks how velocity dampers change a rigid body's motion. The static VelocityDamper functions
 * are called directly on a body whose velocity was just set, while two components whose names
 * differ only in the case of the first letter, kostilBody and KostilBody, do their work as frames
 * run. In the component tests the order of setting velocity, adding the component and running
 * frames decides which velocity is taken as the reference.
 */
#include <gtest/gtest.h>

#include "equipment/KostilBody.h"
#include "equipment/CarEvacuation.h"
#include "equipment/VelocityDamper.h"
#include "equipment/kostilBody.h"
#include "platform/physics/RigidBody.h"
#include "support/EngineFixture.h"

namespace taiga {
namespace {

/// A free body without gravity, so its velocity only changes when a test or a damper changes it.
class Damper : public test::EngineFixture {
 protected:
  // A sleep threshold of zero keeps slow bodies awake, and zero angular drag keeps the spin a test
  // sets from fading by itself.
  RigidBody* Body(const char* name) {
    SceneObject* o = engine().CreateObject(name);
    auto* b = o->AddComponent<RigidBody>();
    b->useGravity = false;
    b->sleepThreshold = 0;
    b->angularDrag = 0;
    return b;
  }
};

// The check compares the last kept velocity (2, 0, 0) with the sample taken a step before.
TEST_F(Damper, JumpBetweenTwoSamplesIsUndoneByItsSize) {
  // With a limit of 0.5, a jump of 0.4 stands. Past the limit the result comes from the kept 2,
  // not from the new speed: 0.7 gives 2 * 0.9 = 1.8, and 1.2, over twice the limit, takes the
  // factor twice for 1.62.
  struct Case { float jump; float kept; } cases[] = {{0.4f, 2.4f}, {0.7f, 2 * 0.9f}, {1.2f, 2 * 0.81f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jump);
    RigidBody* body = Body("Log");
    Frames(1);
    body->SetVelocity({2 + c.jump, 0, 0});
    Vector3 previous{2, 0, 0};
    VelocityDamper::Check(*body, previous, body->velocity(), 0.5f, 0.9f);
    EXPECT_NEAR(body->velocity().x, c.kept, 1e-4f);
    EXPECT_NEAR(previous.x, c.kept, 1e-4f) << "the kept velocity is the body's after the check";
  }
}

TEST_F(Damper, DamperRoutineStopsABodyMovingFastWhenFirstEnabled) {
  RigidBody* body = Body("Log");
  Frames(1);
  body->SetVelocity({3, 0, 0});
  auto* damper = body->object().AddComponent<kostilBody>();  // enabled at once: samples 3 m/s
  damper->SelfRigidbody = body;
  // The routine began before the body was assigned, so it is stopped by name and started again,
  // leaving one copy running.
  damper->StopRoutine("updte");
  damper->StartRoutine("updte");  // now with its body set
  Frames(6);
  EXPECT_NEAR(body->velocity().magnitude(), 0, 1e-4f) << "the first check compares against zero";
}

TEST_F(Damper, YawRateIsHeldAtPointOneAndOtherSpinLeftAlone) {
  RigidBody* body = Body("Car");
  Frames(1);
  body->SetAngularVelocity({0.3f, 0.5f, -0.2f});
  VelocityDamper::LimitYawRate(*body, 0.1f);
  EXPECT_NEAR(body->angularVelocity().y, 0.1f, 1e-5f);
  EXPECT_NEAR(body->angularVelocity().x, 0.3f, 1e-5f);
  EXPECT_NEAR(body->angularVelocity().z, -0.2f, 1e-5f);
  // The limit applies to the size of the yaw rate and keeps its sign: -0.5 becomes -0.1.
  body->SetAngularVelocity({0, -0.5f, 0});
  VelocityDamper::LimitYawRate(*body, 0.1f);
  EXPECT_NEAR(body->angularVelocity().y, -0.1f, 1e-5f);
}

TEST_F(Damper, ParkedTrailerFreezesWhileItsTruckStandsAlongWorldZ) {
  RigidBody* trailer = Body("Trailer");
  RigidBody* truck = Body("Truck");
  Frames(1);
  // Only the z component counts, in either direction: 5 m/s along x still freezes, while -2 along
  // z does not. The bound lies between 0.004 and 0.006. The freeze carries over between rows, so
  // the third row also shows it being lifted.
  struct Case { Vector3 truckVelocity; bool frozen; } cases[] = {
      {{0, 0, 0.004f}, true}, {{5, 0, 0}, true}, {{0, 0, 0.006f}, false}, {{0, 0, -2}, false}};
  for (const Case& c : cases) {
    truck->SetVelocity(c.truckVelocity);
    // Spun up again for each row, because a frozen row leaves the spin at zero.
    trailer->SetAngularVelocity({0, 0.2f, 0});
    VelocityDamper::HoldParkedTrailer(*trailer, truck, true);
    EXPECT_EQ(trailer->freezeRotation, c.frozen) << c.truckVelocity.z;
    if (c.frozen) {
      EXPECT_NEAR(trailer->angularVelocity().magnitude(), 0, 1e-6f);
    }
  }
  VelocityDamper::HoldParkedTrailer(*trailer, truck, false);
  EXPECT_FALSE(trailer->freezeRotation) << "not a trailer";
}

TEST_F(Damper, CarriedCarIsHeldNearItsVelocityWhileBlocked) {
  RigidBody* body = Body("Car");
  auto* notifier = body->object().AddComponent<CarEvacuation>();
  Frames(1);
  auto* damper = body->object().AddComponent<KostilBody>();
  damper->RangeLimitChange = 100;  // only the hold acts here
  notifier->block = true;
  // The body is at rest while these frames run, which makes zero the velocity being held; the 0.8
  // set afterwards is the disturbance.
  Frames(2);
  body->SetVelocity({0, 0, 0.8f});
  Frames(4);
  EXPECT_LT(body->velocity().z, 0.05f) << "pulled almost back to the held velocity (0)";
}

}  // namespace
}  // namespace taiga
