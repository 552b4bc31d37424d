/*
 * Checks when a trailer hitch lets go, first as plain arithmetic on given angles, then in
 * simulation with a trailer hanging from a fixed truck. The fixture leaves the joint's angular
 * settings alone, so each simulated test decides before its first frame whether the joint itself
 * holds the trailer back.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/RigidBody.h"
#include "support/EngineFixture.h"
#include "vehicle/TrailerHitch.h"

namespace taiga {
namespace {

// A limit and the margin add up: pitch breaks past 35 + 15 = 50 degrees and roll past 30 + 15 =
// 45, in either direction. The two axes are judged apart, so 40 of both still holds.
TEST(TrailerHitchLimits, BreaksPastALimitByTheMarginOrWhenOverturned) {
  TrailerHitch hitch;  // 35 degrees of pitch, 30 of roll, 15 of margin
  struct Case {
    float pitch, roll;
    bool overturned, breaks;
  } cases[] = {
      {0, 0, false, false},   {49, 0, false, false}, {51, 0, false, true}, {-51, 0, false, true},
      {0, 44, false, false},  {0, -46, false, true}, {0, 0, true, true},   {40, 40, false, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(hitch.Breaks(c.pitch, c.roll, c.overturned), c.breaks) << c.pitch << " " << c.roll << " " << c.overturned;
}

TEST(TrailerHitchLimits, AnglesOfATrailerNoseDownAndLeaningRight) {
  float pitch, roll;
  const Quaternion noseDown = Quaternion::Euler(30, 0, 0);
  // Pitch counts nose up as positive, so a nose turned 30 degrees down reads -30.
  TrailerHitch::RelativeAngles(Vector3::up(), noseDown * Vector3::forward(), noseDown * Vector3::right(), pitch, roll);
  EXPECT_NEAR(pitch, -30, 0.1f);
  EXPECT_NEAR(roll, 0, 0.1f);
  const Quaternion lean = Quaternion::Euler(0, 0, -20);
  TrailerHitch::RelativeAngles(Vector3::up(), lean * Vector3::forward(), lean * Vector3::right(), pitch, roll);
  EXPECT_NEAR(pitch, 0, 0.1f);
  // Only the size of the roll is pinned; its sign is left open.
  EXPECT_NEAR(std::fabs(roll), 20, 0.1f);
}

/// A truck body held in the air (kinematic) and a trailer hanging from it by its hitch.
class TrailerHitchTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    SceneObject* truckObject = engine().CreateObject("Truck");
    truckObject->transform().SetPosition({0, 5, 0});
    truckObject->AddComponent<BoxCollider>()->size = {2, 1, 4};
    truck = truckObject->AddComponent<RigidBody>();
    truck->isKinematic = true;
    SceneObject* t = engine().CreateObject("Trailer");
    t->transform().SetPosition({0, 5, -5});
    t->AddComponent<BoxCollider>()->size = {1.6f, 0.5f, 2.6f};
    t->AddComponent<RigidBody>()->mass = 500;
    joint = t->AddComponent<ConfigurableJoint>();
    joint->connectedBody = truck;
    joint->anchor = {0, 0, 2.6f};
    // With the linear axes locked, the trailer can turn about its tow eye but not drift away from
    // it.
    joint->xMotion = joint->yMotion = joint->zMotion = ConfigurableJointMotion::Locked;
    hitch = t->AddComponent<TrailerHitch>();
  }
  RigidBody* truck = nullptr;
  ConfigurableJoint* joint = nullptr;
  TrailerHitch* hitch = nullptr;
};

TEST_F(TrailerHitchTest, FreeHitchLetsGoWhenTheTrailerHangsNoseUp) {
  Frames(120);  // the trailer swings down from the tow eye, nose up past 50 degrees
  EXPECT_FALSE(hitch->coupled);
  EXPECT_FALSE(joint->enabled());
}

TEST_F(TrailerHitchTest, LimitedHitchHoldsTheTrailerWithinItsPitch) {
  // The joint stops the pitch at 35 degrees, well short of the 50 at which the hitch breaks.
  joint->angularXMotion = joint->angularZMotion = ConfigurableJointMotion::Limited;
  joint->lowAngularXLimit.limit = -35;
  joint->highAngularXLimit.limit = 35;
  joint->angularZLimit.limit = 30;
  Frames(120);
  EXPECT_TRUE(hitch->coupled);
  EXPECT_TRUE(joint->enabled());
}

}  // namespace
}  // namespace taiga
