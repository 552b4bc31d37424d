/*
 * Checks how ground meshes are dented by the deformers on the player's vehicle. A patch gathers
 * the deformers into a list shared by all patches, then lowers the alpha of vertices in reach;
 * alpha 1 is untouched ground, and a vertex's depth grows as alpha falls. Tests place a deformer,
 * run frames and read alpha and vertex positions, or cast a ray against the collider. The level
 * controller and the deformer list are static, so the fixture resets both around every test.
 */
#include <gtest/gtest.h>

#include "damage/Deformable.h"
#include "damage/Deformer.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/components/MeshFilter.h"
#include "progression/level/GameManager.h"
#include "support/EngineFixture.h"

namespace taiga {
namespace {

/// A flat square grid of n x n vertices `size` metres across, centred on its origin, normals up.
std::shared_ptr<Mesh> Grid(int n, float size, bool normals = true) {
  // Vertices are stored row by row, index z * n + x. With n = 3 and size 2, index 4 is (0, 0, 0)
  // and index 5 is (1, 0, 0), since 2 * (2 / 2 - 0.5) = 1. n must be at least 2, or the division
  // by n - 1 has a zero divisor.
  std::vector<Vector3> v;
  std::vector<int> tris;
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x) v.push_back({size * (float(x) / float(n - 1) - 0.5f), 0, size * (float(z) / float(n - 1) - 0.5f)});
  for (int z = 0; z + 1 < n; ++z)
    for (int x = 0; x + 1 < n; ++x) {
      int a = z * n + x, b = a + 1, c = a + n, d = c + 1;
      // Both triangles are wound so that the cross product of their first two edges points up, in
      // line with the normals set below.
      tris.insert(tris.end(), {a, c, b, b, c, d});
    }
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices(v);
  mesh->SetTriangles(tris);
  if (normals) mesh->SetNormals(std::vector<Vector3>(v.size(), Vector3::up()));
  return mesh;
}

/// A level controller whose player vehicle carries one deformer, and a 3 x 3 vertex, 2 m ground patch.
class DeformableTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Statics outlive a test's engine, so leftovers are dropped before the new level controller is
    // created.
    GameManager::instance.Reset();
    Deformable::_deformers.clear();
    level = engine().CreateObject("GameManager")->AddComponent<GameManager>();
    vehicle = engine().CreateObject("Truck");
    level->playerTransform = &vehicle->transform();
    // The deformer is a child of the vehicle because deformers are gathered from the player's
    // vehicle. Tests move only this child, so the vehicle stays at the origin and so does the
    // point that player distance is measured from.
    deformer = engine().CreateObject("Wheel", &vehicle->transform())->AddComponent<Deformer>();
  }
  void TearDown() override {
    // Cleared while the engine still exists, so the statics do not keep pointing at objects it is
    // about to destroy.
    GameManager::instance.Reset();
    Deformable::_deformers.clear();
    EngineFixture::TearDown();
  }
  Deformable* Patch(Vector3 position, bool normals = true, int n = 3, float size = 2) {
    SceneObject* o = engine().CreateObject("Mud");
    o->transform().SetPosition(position);
    o->AddComponent<MeshFilter>()->SetSharedMesh(Grid(n, size, normals));
    return o->AddComponent<Deformable>();
  }
  GameManager* level = nullptr;
  SceneObject* vehicle = nullptr;
  Deformer* deformer = nullptr;
};

constexpr int kCentre = 4;  // the middle vertex of the 3 x 3 grid, at the patch's origin

TEST_F(DeformableTest, TouchingVertexIsPressedHalfWayAfterAQuarterSecond) {
  Deformable* patch = Patch({0, 0, 0});
  patch->_deformMagnifier = 0.001f;  // so little that the vertex stays on the deformer
  Frames(15);
  // Fifteen frames are 0.25 s, in which alpha falls from 1 to 0.5. Half of the 0.001 m magnifier
  // then gives the depth of 0.0005 m checked below.
  EXPECT_NEAR(patch->alpha(kCentre), 0.5f, 1e-3f);
  EXPECT_NEAR(patch->vertices()[kCentre].y, -0.0005f, 1e-6f);
  EXPECT_FLOAT_EQ(patch->alpha(0), 1) << "the corner, 1.41 m off, is beyond the 1 m pressing range";
}

TEST_F(DeformableTest, MeshBeyondTenMetresFromThePlayerIsNotProcessed) {
  Deformable* patch = Patch({10.5f, 0, 0});
  // With the deformer touching, only the player's distance can prevent a dent. The patch's near
  // edge lies at x = 9.5, inside ten metres, so the limit is not measured to the nearest vertex.
  deformer->transform().SetPosition({10.5f, 0, 0});  // right on the patch's middle vertex
  Frames(20);
  EXPECT_FLOAT_EQ(patch->alpha(kCentre), 1);
  EXPECT_FLOAT_EQ(patch->vertices()[kCentre].y, 0);
}

TEST_F(DeformableTest, WithoutRestoreTheDentStaysWhenTheDeformerMovesAway) {
  struct Row {
    bool restore;
    bool recovers;
  } rows[] = {{false, false}, {true, true}};
  for (const Row& r : rows) {
    // The previous row left the deformer 2.5 m up, so it is put back on the ground before the new
    // patch is pressed.
    deformer->transform().SetPosition({0, 0, 0});
    Deformable* patch = Patch({0, 0, 0});
    patch->_restore = r.restore;
    patch->_deformMagnifier = 0.001f;
    Frames(10);
    const float dented = patch->alpha(kCentre);
    EXPECT_LT(dented, 1);
    deformer->transform().SetPosition({0, 2.5f, 0});  // 2.5 m off: within 4 m, beyond the 1 m press range
    Frames(10);
    if (r.recovers) EXPECT_GT(patch->alpha(kCentre), dented) << "restore on";
    else EXPECT_FLOAT_EQ(patch->alpha(kCentre), dented) << "restore off";
    // The old patch must be gone before the next row puts another in the same place; the frame
    // lets the destruction take effect.
    engine().Destroy(&patch->object());
    Frames(1);
  }
}

TEST_F(DeformableTest, MeshWithoutNormalsMovesStraightAwayFromTheNearestDeformer) {
  Deformable* patch = Patch({0, 0, 0}, false);
  deformer->transform().SetPosition({0, 0.5f, 0});
  // The edge vertex checked below is about 1.12 m from the deformer, beyond the 1 m at which the
  // default spacing presses, and with this spacing it still has to move.
  deformer->SetSpacing(0.5f);
  Frames(10);
  EXPECT_TRUE(patch->_useDynamicNormal);
  const Vector3 centre = patch->vertices()[kCentre];
  EXPECT_LT(centre.y, 0);
  EXPECT_NEAR(centre.x, 0, 1e-6f);
  const Vector3 edge = patch->vertices()[5];  // (1, 0, 0): pushed along (1, -0.5, 0)
  const Vector3 moved = edge - Vector3{1, 0, 0};
  // Guards the normalizing below: an unmoved vertex has no direction to compare.
  ASSERT_GT(moved.magnitude(), 0);
  // The dot product of two unit vectors is 1 only when they point the same way, so this checks the
  // direction and leaves the distance open.
  EXPECT_NEAR(Vector3::Dot(moved.normalized(), Vector3{1, -0.5f, 0}.normalized()), 1, 1e-4f);
}

TEST_F(DeformableTest, DeformerThatIgnoresNothingActsOnlyInFramesItMoved) {
  // Despite the name, false means that a deformer standing still is skipped, and it presses only
  // in frames in which its pose changed.
  deformer->_ignoreTransformed = false;
  Deformable* patch = Patch({0, 0, 0});
  patch->_deformMagnifier = 0.001f;
  Frames(2);  // the first frame counts as a move from the stored zero pose
  const float start = patch->alpha(kCentre);
  Frames(10);
  EXPECT_FLOAT_EQ(patch->alpha(kCentre), start) << "standing still";
  // One millimetre is enough to count as a move, and it keeps the deformer well within pressing
  // range.
  deformer->transform().SetPosition({0, 0.001f, 0});
  Frames(1);
  EXPECT_LT(patch->alpha(kCentre), start) << "moved this frame";
}

TEST_F(DeformableTest, DeformersAreGatheredAgainForANewPlayerVehicleOrWhenOneIsGone) {
  Patch({0, 0, 0});
  Frames(1);
  ASSERT_EQ(Deformable::_deformers.size(), 1u);
  SceneObject* other = engine().CreateObject("Other Truck");
  engine().CreateObject("A", &other->transform())->AddComponent<Deformer>();
  engine().CreateObject("B", &other->transform())->AddComponent<Deformer>();
  // Changing the player's vehicle must replace the list, not extend it: two entries are expected,
  // not three with the first truck's wheel.
  level->playerTransform = &other->transform();
  Frames(1);
  EXPECT_EQ(Deformable::_deformers.size(), 2u);
  engine().Destroy(&other->transform().GetChild(0)->object());
  Frames(2);
  EXPECT_EQ(Deformable::_deformers.size(), 1u) << "a destroyed deformer leaves the list";
}

TEST_F(DeformableTest, ColliderFollowsThePressedGround) {
  // Nine vertices across 4 m lie 0.5 m apart, and the middle one has index 4 * 9 + 4 = 40.
  Deformable* patch = Patch({0, 0, 0}, true, 9, 4);
  patch->object().AddComponent<MeshCollider>();
  patch->_restore = false;
  patch->_deformMagnifier = 0.3f;
  // Fast enough for alpha to run from 1 to 0 in 0.05 s, so the 30 frames below reach the full
  // depth of 0.3 m.
  patch->fadeSpeed = 20;
  deformer->transform().SetPosition({0, 3, 0});  // within reach but not pressing
  Frames(3);
  RaycastHit hit;
  // The ray meets the collider, not the drawn mesh, so this height and the one after pressing show
  // whether the collision shape is updated as well.
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down(), hit, 10));
  const float before = hit.point.y;
  EXPECT_NEAR(before, 0, 1e-3f);
  deformer->transform().SetPosition({0, 0, 0});
  Frames(30);
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down(), hit, 10));
  EXPECT_NEAR(patch->vertices()[40].y, -0.3f, 1e-3f);
  EXPECT_LT(hit.point.y, before - 0.25f);
  // The ray hit and the mesh vertex may differ by at most 2 cm, so a collider left at an earlier
  // stage of the dent would fail.
  EXPECT_NEAR(hit.point.y, patch->vertices()[40].y, 0.02f);
}

}  // namespace
}  // namespace taiga
