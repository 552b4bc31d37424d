/*
 * Builds a mesh from the floor with its block and checks the two layers that work on it: direct
 * queries for the nearest point and a path, and a crowd that moves agents step by step. The crowd
 * is made from a mesh and refers to its agents by number, with -1 for one that could not be
 * placed. Where a test needs a route, start and goal lie on opposite sides of the block.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/nav/NavCrowd.h"
#include "FloorWithBlock.h"

namespace taiga {
namespace {

using test::FloorWithBlock;

TEST(NavMesh, BuildsWalkableFloorAndLeavesTheBlockOut) {
  NavMesh mesh;
  ASSERT_TRUE(mesh.Build(FloorWithBlock()));
  auto onFloor = mesh.ClosestPoint({10, 0, 10});
  ASSERT_TRUE(onFloor);
  EXPECT_NEAR(onFloor->y, 0.0f, 0.3f);
  // A point inside the block maps to the floor around it (the block's top is a separate walkable area).
  auto nearBlock = mesh.ClosestPoint({0.5f, 0, 0}, {6, 0.5f, 6});
  ASSERT_TRUE(nearBlock);
  // The block reaches 3 m from the centre on both axes, so a point outside it is beyond 3 on at
  // least one.
  EXPECT_GT(std::max(std::fabs(nearBlock->x), std::fabs(nearBlock->z)), 3.0f);
}

TEST(NavMesh, PathGoesAroundTheBlock) {
  NavMesh mesh;
  ASSERT_TRUE(mesh.Build(FloorWithBlock()));
  std::vector<Vector3> path = mesh.FindPath({0, 0, -10}, {0, 0, 10});
  ASSERT_GE(path.size(), 3u);
  for (const Vector3& p : path) EXPECT_FALSE(std::fabs(p.x) < 3 && std::fabs(p.z) < 3) << p.x << "," << p.z;
}

TEST(NavMesh, EmptyOrUnwalkableGeometryGivesNoMesh) {
  NavMesh mesh;
  EXPECT_FALSE(mesh.Build({}));
  NavGeometry wall;
  // An upright triangle in the plane z = 0: there is geometry, but nothing to stand on.
  wall.AddMesh({{{0, 0, 0}, {0, 5, 0}, {5, 5, 0}}, {0, 1, 2}}, {}, {});
  EXPECT_FALSE(mesh.Build(wall));
  EXPECT_FALSE(mesh.ClosestPoint({0, 0, 0}));
  NavCrowd crowd(mesh);
  EXPECT_EQ(crowd.AddAgent({0, 0, 0}, {}), -1);
}

TEST(NavCrowd, DesiredVelocityLeadsAroundTheBlockToTheDestination) {
  NavMesh mesh;
  ASSERT_TRUE(mesh.Build(FloorWithBlock()));
  NavCrowd crowd(mesh);
  NavAgentParams params;
  params.radius = 1;
  params.speed = 2;
  int agent = crowd.AddAgent({0, 0, -10}, params);
  ASSERT_GE(agent, 0);
  ASSERT_TRUE(crowd.SetDestination(agent, {0, 0, 10}));
  crowd.Update(0.1f);
  const Vector3 first = crowd.GetDesiredVelocity(agent);
  EXPECT_GT(first.magnitude(), 0.5f);
  EXPECT_GT(std::fabs(first.x), 0.3f * first.magnitude());  // heads for a corner, not at the block
  bool enteredBlock = false;
  for (int i = 0; i < 300; ++i) {
    crowd.Update(0.1f);
    Vector3 p = crowd.GetPosition(agent);
    enteredBlock |= std::fabs(p.x) < 3 && std::fabs(p.z) < 3;
  }
  EXPECT_FALSE(enteredBlock);
  EXPECT_LT((crowd.GetPosition(agent) - Vector3{0, 0, 10}).magnitude(), 1.0f);
}

TEST(NavCrowd, WarpKeepsTheAgentAtItsObject) {
  NavMesh mesh;
  ASSERT_TRUE(mesh.Build(FloorWithBlock()));
  NavCrowd crowd(mesh);
  int agent = crowd.AddAgent({-10, 0, -10}, {});
  crowd.Warp(agent, {-9, 0, -10});
  EXPECT_NEAR(crowd.GetPosition(agent).x, -9.0f, 0.05f);
  // A jump of about 28 m to the far side of the block, against 1 m above.
  crowd.Warp(agent, {10, 0, 10});
  EXPECT_NEAR((crowd.GetPosition(agent) - Vector3{10, 0, 10}).magnitude(), 0.0f, 0.3f);
}

}  // namespace
}  // namespace taiga
