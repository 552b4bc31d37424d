/*
 * Builds single trees from a model name, a colour variant and a foot offset, and compares their
 * meshes with what TreeModels gives the forest. Tree returns the mesh filter once the component
 * has filled it, or left it empty for an unknown name.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/components/MeshFilter.h"
#include "support/EngineFixture.h"
#include "world/map/TreeModelMesh.h"
#include "world/map/TreeModels.h"

namespace taiga::test {
namespace {

class TreeModelMeshTest : public EngineFixture {
 protected:
  MeshFilter* Tree(const std::string& model, int variant, Vector3 foot) {
    // The batch holds the hooks back until EndBatch; otherwise the component could build its mesh
    // before model, variant and foot are set.
    engine().BeginBatch();
    SceneObject* o = engine().CreateObject("Spruce");
    o->AddComponent<MeshFilter>();
    auto* tree = o->AddComponent<TreeModelMesh>();
    tree->model = model;
    tree->variant = variant;
    tree->foot = foot;
    engine().EndBatch();
    return o->GetComponent<MeshFilter>();
  }
  static float Lowest(const Mesh& mesh) {
    float y = 1e9f;
    for (const Vector3& v : mesh.vertices()) y = std::min(y, v.y);
    return y;
  }
};

// The forest's spruce, its foot moved down the object: the same triangles as the forest draws, and trees
// alike share one mesh.
TEST_F(TreeModelMeshTest, DrawsTheForestModelWithItsFootMoved) {
  MeshFilter* a = Tree("spruce", 1, {0, -6, 0});
  ASSERT_TRUE(a->sharedMesh());
  const FlatMesh forest = TreeModels::Near("spruce", 1);
  EXPECT_EQ(a->sharedMesh()->vertexCount(), int(forest.vertices().size()));
  const float forestLowest = std::min_element(forest.vertices().begin(), forest.vertices().end(),
                                              [](Vector3 p, Vector3 q) { return p.y < q.y; })->y;
  // The foot's y of -6 shifts every vertex: a model whose lowest point is at 0 must end at -6.
  EXPECT_NEAR(Lowest(*a->sharedMesh()), forestLowest - 6, 1e-4f);
  // This compares mesh identity, not content: equal settings must give the very same mesh object.
  EXPECT_EQ(Tree("spruce", 1, {0, -6, 0})->sharedMesh(), a->sharedMesh());
  EXPECT_NE(Tree("spruce", 2, {0, -6, 0})->sharedMesh(), a->sharedMesh()) << "another colour";
}

TEST_F(TreeModelMeshTest, UnknownModelIsLoggedAndDrawsNothing) {
  std::string logged;
  // The sink has to be in place before Tree runs, because the message is written while the tree is
  // built.
  Log::SetSink([&](Log::Level, const std::string& text) { logged += text; });
  EXPECT_FALSE(Tree("palm", 0, {})->sharedMesh());
  EXPECT_NE(logged.find("palm"), std::string::npos);
}

}  // namespace
}  // namespace taiga::test
