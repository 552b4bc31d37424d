#include <gtest/gtest.h>

#include "platform/render/Shapes.h"

namespace taiga {
namespace {

TEST(Mesh, RecalculateNormalsGivesOutwardFaceNormalsOfAQuad) {
  // Two triangles of a quad in y = 0, clockwise seen from above: the normal points up.
  Mesh mesh;
  mesh.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}});
  mesh.SetTriangles({0, 1, 2, 0, 2, 3});
  mesh.RecalculateNormals();
  ASSERT_EQ(mesh.normals().size(), 4u);
  for (Vector3 n : mesh.normals()) EXPECT_TRUE(n == Vector3::up()) << n.x << " " << n.y << " " << n.z;
}

TEST(Mesh, RecalculateNormalsSmoothsSharedVerticesByArea) {
  // A roof ridge: vertex 1 is shared by a big face facing -X and a small, flatter one facing +X.
  Mesh mesh;
  mesh.SetVertices({{-2, 0, 0}, {0, 1, 0}, {0, 1, 1}, {-2, 0, 1}, {0.5f, 0.8f, 0}, {0.5f, 0.8f, 1}});
  mesh.SetTriangles({0, 2, 1, 0, 3, 2, 1, 2, 5, 1, 5, 4});
  mesh.RecalculateNormals();
  Vector3 ridge = mesh.normals()[1];
  EXPECT_NEAR(ridge.magnitude(), 1.0f, 1e-5f);
  EXPECT_GT(ridge.y, 0.5f);
  EXPECT_LT(ridge.x, 0.0f) << "the larger left face weighs more";
}

TEST(Mesh, RecalculateNormalsIgnoresOutOfRangeIndices) {
  Mesh mesh;
  mesh.SetVertices({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}});
  mesh.SetTriangles({0, 1, 2, 0, 1, 7, -1, 0, 1});
  mesh.RecalculateNormals();
  EXPECT_TRUE(mesh.normals()[2] == Vector3::up());
}

TEST(Mesh, BoundsFollowVerticesWhenRecalculated) {
  Mesh mesh = Shapes::Box({2, 4, 6});
  EXPECT_TRUE(mesh.bounds().extents == Vector3(1, 2, 3));
  auto v = mesh.vertices();
  for (Vector3& p : v) p += Vector3{10, 0, 0};
  mesh.SetVertices(v);
  EXPECT_TRUE(mesh.bounds().center == Vector3::zero()) << "bounds wait for RecalculateBounds";
  mesh.RecalculateBounds();
  EXPECT_TRUE(mesh.bounds().center == Vector3(10, 0, 0));
}

TEST(Mesh, EverySetterBumpsTheVersion) {
  Mesh mesh;
  uint64_t v = mesh.version();
  mesh.SetVertices({{0, 0, 0}});
  mesh.SetColors({Color::red()});
  mesh.SetUV({{0, 0}});
  EXPECT_EQ(mesh.version(), v + 3);
  Mesh copy = mesh;
  EXPECT_EQ(copy.vertices(), mesh.vertices());
}

// Every generated shape is closed around its centre (except the plane): each triangle, as wound, faces
// away from the origin, and the generator's normals match what RecalculateNormals finds for the faces.
TEST(Shapes, TrianglesFaceOutwardAndNormalsAgree) {
  struct Case { const char* shape; Mesh mesh; };
  Case cases[] = {{"box", Shapes::Box({1, 2, 3})},          {"cylinder", Shapes::Cylinder(0.5f, 2, 12)},
                  {"cone", Shapes::Cone(1, 2, 12)},         {"capsule", Shapes::Capsule(0.5f, 2, 12)},
                  {"sphere", Shapes::Sphere(1, 16, 8)}};
  for (Case& c : cases) {
    const auto& v = c.mesh.vertices();
    const auto& t = c.mesh.triangles();
    ASSERT_GT(t.size(), 0u) << c.shape;
    for (size_t i = 0; i < t.size(); i += 3) {
      Vector3 a = v[t[i]], b = v[t[i + 1]], d = v[t[i + 2]];
      Vector3 face = Vector3::Cross(b - a, d - a);
      if (face.magnitude() < 1e-6f) continue;  // pole slivers
      EXPECT_GT(Vector3::Dot(face, (a + b + d) / 3.0f), 0.0f) << c.shape << " triangle " << i / 3;
      EXPECT_GT(Vector3::Dot(face.normalized(), c.mesh.normals()[t[i]]), 0.2f) << c.shape << " normal " << i / 3;
    }
  }
}

TEST(Shapes, DescriptorPicksTheGeneratorAndSizes) {
  ShapeDesc d;
  d.shape = "cylinder";
  d.radius = 2;
  d.height = 6;
  Bounds b = Shapes::Build(d).bounds();
  EXPECT_TRUE(b.extents == Vector3(2, 3, 2));
  d.shape = "plane";
  d.size = {10, 0, 4};
  EXPECT_TRUE(Shapes::Build(d).bounds().extents == Vector3(5, 0, 2));
  d.shape = "no such shape";
  EXPECT_EQ(Shapes::Build(d).vertexCount(), 24) << "falls back to a box";
}

TEST(Shapes, TerrainFollowsTheHeightmap) {
  // 3x3 samples over 20 x 20 m, a 5 m bump in the middle.
  std::vector<float> heights = {0, 0, 0, 0, 1, 0, 0, 0, 0};
  Mesh terrain = Shapes::Terrain(heights, 3, {20, 5, 20});
  ASSERT_EQ(terrain.vertexCount(), 9);
  EXPECT_TRUE(terrain.vertices()[4] == Vector3(10, 5, 10));
  EXPECT_TRUE(terrain.normals()[4] == Vector3::up()) << "the peak's normal is symmetric";
  EXPECT_GT(terrain.normals()[3].y, 0.0f);
  EXPECT_LT(terrain.normals()[3].x, 0.0f) << "west slope faces west";
  EXPECT_EQ(terrain.triangleCount(), 8);
}

}  // namespace
}  // namespace taiga
