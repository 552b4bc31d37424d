/*
 * Tests joints that hold a 50 kg load to a static box 2 m above it, to another body or to a fixed
 * point. The hinge helper locks five of the six axes and leaves rotation about X free; a test
 * changes the axes it is about, creates the joint and lets time pass. The joint's anchor is given
 * in the load's own frame, so it has to be rotated with the load to find its place in the world.
 */
#include <gtest/gtest.h>

#include "platform/physics/PhysicsTestWorld.h"

namespace taiga {
namespace {

using test::PhysicsTestWorld;

struct JointWorld : PhysicsTestWorld {
  BodyId anchor, load;
  JointWorld() : PhysicsTestWorld(WorldSettings{{0, -9.81f, 0}, 4, 10}) {
    anchor = StaticBox({0, 5, 0}, {0.2f, 0.2f, 0.2f});
    load = DynamicBox({0, 3, 0}, {0.5f, 0.5f, 0.5f}, 50);
  }
};

JointDesc Hinge(BodyId body, BodyId connected) {
  JointDesc j;
  j.body = body;
  j.connectedBody = connected;
  j.anchor = {0, 2, 0};  // at the static anchor, 2 m above the load
  j.xMotion = j.yMotion = j.zMotion = JointMotion::Locked;
  j.angularYMotion = j.angularZMotion = JointMotion::Locked;
  j.angularXMotion = JointMotion::Free;
  return j;
}

TEST(ConfigurableJoint, LockedLinearAxesHoldTheLoadUnderTheAnchor) {
  JointWorld t;
  JointId joint = t.world.CreateJoint(Hinge(t.load, t.anchor));
  ASSERT_TRUE(t.world.Exists(joint));
  // The connected anchor was worked out from the pose: the load at y = 3 plus 2 is y = 5, the
  // centre of the static box, hence zero in its frame.
  EXPECT_NEAR((t.world.GetJoint(joint).connectedAnchor - Vector3{0, 0, 0}).magnitude(), 0.0f, 1e-4f);
  // 200 N s on 50 kg give 4 m/s, enough to rise about 0.8 m and so swing some 1.6 m out on a 2 m
  // arm.
  t.world.AddForce(t.load, {0, 0, 200}, ForceMode::Impulse);  // swing it about the free X axis
  float maxAnchorError = 0, maxSideways = 0, maxSwing = 0;
  t.Simulate(3, [&] {
    maxSwing = std::max(maxSwing, std::fabs(t.world.GetPosition(t.load).z));
    const Vector3 anchorWorld = t.world.GetPosition(t.load) + t.world.GetRotation(t.load) * Vector3{0, 2, 0};
    maxAnchorError = std::max(maxAnchorError, (anchorWorld - Vector3{0, 5, 0}).magnitude());
    maxSideways = std::max(maxSideways, std::fabs(t.world.GetPosition(t.load).x));
  });
  EXPECT_LT(maxAnchorError, 0.02f);
  EXPECT_LT(maxSideways, 0.01f);
  EXPECT_GT(maxSwing, 1.0f);  // it did swing
}

TEST(ConfigurableJoint, LockedAngularAxesKeepTheOrientation) {
  JointWorld t;
  JointDesc j = Hinge(t.load, t.anchor);
  j.angularXMotion = JointMotion::Locked;
  t.world.CreateJoint(j);
  t.world.AddTorque(t.load, {50, 50, 50}, ForceMode::Impulse);
  t.Simulate(2);
  EXPECT_LT(Quaternion::Angle(t.world.GetRotation(t.load), Quaternion::identity()), 1.0f);
}

TEST(ConfigurableJoint, LimitedAngleStopsTheSwing) {
  JointWorld t;
  JointDesc j = Hinge(t.load, t.anchor);
  j.angularXMotion = JointMotion::Limited;
  j.lowAngularXLimit = -20;
  j.highAngularXLimit = 20;
  t.world.CreateJoint(j);
  // 400 N s give 8 m/s, which would carry the load past the horizontal if the 20 degree limit
  // didn't stop it.
  t.world.AddForce(t.load, {0, 0, 400}, ForceMode::Impulse);
  float maxAngle = 0;
  t.Simulate(2, [&] { maxAngle = std::max(maxAngle, Quaternion::Angle(t.world.GetRotation(t.load), {})); });
  EXPECT_GT(maxAngle, 15.0f);
  EXPECT_LT(maxAngle, 24.0f);
}

TEST(ConfigurableJoint, DestroyingTheConnectedBodyRemovesTheJoint) {
  JointWorld t;
  BodyId other = t.DynamicBox({0, 7, 0}, {0.5f, 0.5f, 0.5f}, 5);
  JointDesc j = Hinge(t.load, other);
  JointId joint = t.world.CreateJoint(j);
  ASSERT_TRUE(t.world.Exists(joint));
  t.world.DestroyBody(other);
  EXPECT_FALSE(t.world.Exists(joint));
  t.Simulate(0.5f);  // the load falls freely
  EXPECT_LT(t.world.GetPosition(t.load).y, 2.0f);
}

TEST(ConfigurableJoint, SpringDriveSettlesWhereTheHandCalculationSays) {
  JointWorld t;
  JointDesc j = Hinge(t.load, {});
  j.anchor = {0, 0, 0};
  j.autoConfigureConnectedAnchor = false;
  j.connectedAnchor = {0, 3, 0};
  j.angularXMotion = JointMotion::Locked;
  j.yMotion = JointMotion::Free;
  // Damping of 600 is below the critical 2 * sqrt(5000 * 50) = 1000, so the load bobs, but the
  // motion has died away long before 4 s.
  j.yDrive = {5000, 600};
  t.world.CreateJoint(j);
  t.Simulate(4);
  // 50 kg on a 5000 N/m spring sags m g / k = 0.098 m below its anchor.
  EXPECT_NEAR(t.world.GetPosition(t.load).y, 3 - 50 * 9.81f / 5000, 0.01f);
}

}  // namespace
}  // namespace taiga
