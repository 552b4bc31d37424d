/*
 * Builds small parent chains of scene objects in the fixture's engine and checks the poses read
 * back from them. Local values go in on one object and world values come out on another, so each
 * expectation covers how position, rotation and scale combine down the chain. Vector equality here
 * allows a small rounding error.
 */
#include "support/EngineFixture.h"

namespace taiga::test {
namespace {

using TransformTest = EngineFixture;

TEST_F(TransformTest, ReparentingKeepsOrReplacesTheWorldPose) {
  SceneObject* parent = engine().CreateObject("P");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetRotation(Quaternion::Euler(0, 90, 0));
  parent->transform().SetLocalScale({2, 2, 2});
  SceneObject* child = engine().CreateObject("C");
  child->transform().SetPosition({10, 0, 4});
  child->transform().SetParent(&parent->transform());
  EXPECT_EQ(child->transform().position(), Vector3(10, 0, 4));
  EXPECT_EQ(child->transform().localPosition(), Vector3(-2, 0, 0));  // world offset (0,0,4) in parent axes
  // The child keeps its world size: under a parent scaled by 2 that takes a local scale of 0.5.
  EXPECT_EQ(child->transform().lossyScale(), Vector3(1, 1, 1));
  SceneObject* other = engine().CreateObject("O");
  other->transform().SetLocalPosition({1, 0, 0});
  other->transform().SetParent(&parent->transform(), false);
  EXPECT_EQ(other->transform().position(), Vector3(10, 0, -2));  // local kept: (1,0,0) scaled 2, turned 90
}

TEST_F(TransformTest, PointsAndDirectionsRoundTrip) {
  SceneObject* o = engine().CreateObject("O");
  o->transform().SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(15, 30, 45));
  o->transform().SetLocalScale({1, 2, 3});
  Vector3 p{4, -5, 6};
  EXPECT_EQ(o->transform().InverseTransformPoint(o->transform().TransformPoint(p)), p);
  EXPECT_EQ(o->transform().InverseTransformDirection(o->transform().TransformDirection(p)), p);
  // The object's z scale is 3, so a length of 1 shows that directions take the rotation and ignore
  // the scale.
  EXPECT_NEAR(o->transform().TransformDirection({0, 0, 1}).magnitude(), 1.0f, 1e-5f);
  EXPECT_EQ(o->transform().forward(), o->transform().rotation() * Vector3::forward());
}

TEST_F(TransformTest, FindChildByNameAndPathAndStampsReachDescendants) {
  SceneObject* a = engine().CreateObject("A");
  SceneObject* b = engine().CreateObject("B", &a->transform());
  SceneObject* c = engine().CreateObject("C", &b->transform());
  EXPECT_EQ(a->transform().Find("B/C"), &c->transform());
  // C is a grandchild, and a bare name matches direct children only; deeper objects need a path.
  EXPECT_EQ(a->transform().Find("C"), nullptr);
  EXPECT_EQ(a->transform().GetChild(0), &b->transform());
  EXPECT_EQ(a->transform().GetChild(1), nullptr);
  EXPECT_EQ(c->transform().path(), "A/B/C");
  // Moving the root must raise the grandchild's stamp too, as its world position changes although
  // its own local values don't.
  uint64_t before = c->transform().changeStamp();
  a->transform().SetPosition({1, 0, 0});
  EXPECT_GT(c->transform().changeStamp(), before);
  EXPECT_EQ(c->transform().position(), Vector3(1, 0, 0));
}

}  // namespace
}  // namespace taiga::test
