#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/SceneLoader.h"
#include "platform/render/components/MeshFilter.h"
#include "platform/render/components/MeshRenderer.h"
#include "support/EngineFixture.h"
#include "vehicle/BodyMeshMerge.h"

namespace taiga {
namespace {

// A small body: three painted panels and two panes of glass (one scaled and turned), a lamp that glows
// alone, a pivot with a part on it (it turns, so it stays apart), a hidden part and a switched-off one.
const char* const kBody = R"({"name": "Body", "children": [
  {"name": "Chassis", "position": [0, 1, 0], "components": [{"type": "BodyMeshMerge"}], "children": [
    {"name": "Hood", "position": [0, 0.5, 2], "components": [{"type": "MeshFilter", "shape": "box", "size": [2, 0.5, 1.5]},
      {"type": "MeshRenderer", "color": [0.8, 0.1, 0.1, 1]}]},
    {"name": "Frame", "position": [0, -0.2, 0], "components": [{"type": "MeshFilter", "shape": "box", "size": [1, 0.2, 6]},
      {"type": "MeshRenderer", "color": [0.1, 0.1, 0.1, 1]}, {"type": "BoxCollider"}]},
    {"name": "Tank", "position": [1, 0, -1], "rotation": [0, 0, 90], "components": [{"type": "MeshFilter", "shape": "cylinder", "radius": 0.3, "height": 1},
      {"type": "MeshRenderer", "color": [0.5, 0.5, 0.5, 1]}]},
    {"name": "Windshield", "position": [0, 1.2, 1.2], "components": [{"type": "MeshFilter", "shape": "box", "size": [1.8, 0.6, 0.05]},
      {"type": "MeshRenderer", "color": [0.3, 0.4, 0.5, 0.3], "blend": "Alpha"}]},
    {"name": "SideWindow", "position": [-1, 1.2, 0.5], "rotation": [0, 90, 0], "scale": [1, 2, 1], "components": [{"type": "MeshFilter", "shape": "box", "size": [0.8, 0.3, 0.05]},
      {"type": "MeshRenderer", "color": [0.2, 0.3, 0.3, 0.45], "blend": "Alpha"}]},
    {"name": "Lamp", "position": [0.8, 0.5, 2.8], "components": [{"type": "MeshFilter", "shape": "box", "size": [0.2, 0.2, 0.1]},
      {"type": "MeshRenderer", "color": [1, 1, 0.8, 1], "emission": [0.6, 0.5, 0.4, 1]}]},
    {"name": "Pivot", "position": [0, 1, 1], "children": [
      {"name": "Rim", "components": [{"type": "MeshFilter", "shape": "cylinder", "radius": 0.2, "height": 0.05},
        {"type": "MeshRenderer", "color": [0.1, 0.1, 0.1, 1]}]}]},
    {"name": "Canvas", "position": [0, 2, -2], "components": [{"type": "MeshFilter", "shape": "box", "size": [2, 1, 3]},
      {"type": "MeshRenderer", "color": [0, 0, 0, 0], "blend": "Alpha"}]},
    {"name": "Spare", "active": false, "position": [0, 0, -3], "components": [{"type": "MeshFilter", "shape": "box"},
      {"type": "MeshRenderer", "color": [0.1, 0.1, 0.1, 1]}]}]}]})";

class BodyMeshMergeTest : public test::EngineFixture {
 protected:
  SceneObject* Build() {
    WriteContent("prefabs/Body.json", kBody);
    SceneObject* body = SceneLoader(engine()).InstantiatePrefab("Body");
    EXPECT_NE(body, nullptr);
    return body;
  }
  static MeshRenderer* Part(SceneObject& body, const std::string& path) {
    Transform* t = body.transform().Find(path);
    return t ? t->object().GetComponent<MeshRenderer>() : nullptr;
  }
};

/// The parts' own triangles, and their bounds in the body's space.
struct Drawn {
  int triangles = 0;
  Bounds bounds;
};

Drawn PartsIn(const Transform& chassis, const std::vector<MeshRenderer*>& parts) {
  Drawn d;
  bool first = true;
  for (MeshRenderer* r : parts) {
    const Mesh& mesh = *r->GetComponent<MeshFilter>()->sharedMesh();
    d.triangles += mesh.triangleCount();
    for (const Vector3& v : mesh.vertices()) {
      const Vector3 p = chassis.InverseTransformPoint(r->transform().TransformPoint(v));
      if (first) d.bounds = Bounds::FromMinMax(p, p);
      d.bounds.Encapsulate(p);
      first = false;
    }
  }
  return d;
}

void ExpectSameBox(const Bounds& a, const Bounds& b) {
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(a.min()[axis], b.min()[axis], 1e-4f) << "axis " << axis;
    EXPECT_NEAR(a.max()[axis], b.max()[axis], 1e-4f) << "axis " << axis;
  }
}

// Painted panels draw as one opaque mesh and the glass as one see-through mesh, with the same triangles
// and bounds as the parts and each part's colour in its vertices; the parts stop drawing themselves.
TEST_F(BodyMeshMergeTest, FixedPartsDrawAsOneMeshPerMaterial) {
  SceneObject* body = Build();
  Transform* chassis = body->transform().Find("Chassis");
  auto* merge = chassis->object().GetComponent<BodyMeshMerge>();
  ASSERT_EQ(merge->merged().size(), 2u);
  struct Case {
    std::vector<std::string> parts;
    bool transparent;
  };
  const Case cases[] = {{{"Hood", "Frame", "Tank"}, false}, {{"Windshield", "SideWindow"}, true}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].parts.front());
    std::vector<MeshRenderer*> parts;
    for (const std::string& name : cases[i].parts) parts.push_back(Part(*body, "Chassis/" + name));
    MeshRenderer* merged = merge->merged()[i]->GetComponent<MeshRenderer>();
    ASSERT_NE(merged, nullptr);
    EXPECT_TRUE(BodyMeshMerge::IsMergedMesh(*merged));
    EXPECT_EQ(merged->sharedMaterial()->isTransparent(), cases[i].transparent);
    const Mesh& mesh = *merged->GetComponent<MeshFilter>()->sharedMesh();
    const Drawn expected = PartsIn(*chassis, parts);
    EXPECT_EQ(mesh.triangleCount(), expected.triangles);
    ExpectSameBox(mesh.bounds(), expected.bounds);
    // The first part's colour leads the vertex colours, the last part's ends them.
    EXPECT_EQ(mesh.colors().front(), parts.front()->color);
    EXPECT_EQ(mesh.colors().back(), parts.back()->color);
    for (MeshRenderer* r : parts) EXPECT_FALSE(r->enabled()) << r->object().name;
  }
}

// What must stay apart stays apart: the lone glowing lamp, the part on a pivot that turns, and the
// switched-off part keep their own renderers; the fully transparent (hidden) part draws nowhere.
TEST_F(BodyMeshMergeTest, MovingHiddenAndLoneParts) {
  SceneObject* body = Build();
  auto* merge = body->transform().Find("Chassis")->object().GetComponent<BodyMeshMerge>();
  const std::vector<std::string>& merged = merge->mergedParts;
  struct Case {
    const char* path;
    bool merged, drawsItself;
  };
  const Case cases[] = {{"Chassis/Hood", true, false},   {"Chassis/Lamp", false, true},
                        {"Chassis/Pivot/Rim", false, true}, {"Chassis/Canvas", false, false},
                        {"Chassis/Spare", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    MeshRenderer* r = Part(*body, c.path);
    ASSERT_NE(r, nullptr);
    const std::string name = r->object().name;
    EXPECT_EQ(std::find(merged.begin(), merged.end(), name) != merged.end(), c.merged);
    EXPECT_EQ(r->enabled(), c.drawsItself);
  }
  // The merged mesh rides with the body when the pivot's part turns on its own.
  Part(*body, "Chassis/Pivot/Rim")->transform().parent()->SetLocalEulerAngles({0, 0, 40});
  Frames(1);
  EXPECT_TRUE(Part(*body, "Chassis/Pivot/Rim")->enabled());
}

// A copy of a merged body (trucks copied at run time) merges again into meshes of its own.
TEST_F(BodyMeshMergeTest, ACopyMergesAgain) {
  SceneObject* body = Build();
  Frames(1);
  SceneObject* copy = engine().Instantiate(*body, Vector3{5, 0, 0}, Quaternion::identity());
  Frames(1);
  auto* original = body->transform().Find("Chassis")->object().GetComponent<BodyMeshMerge>();
  auto* again = copy->transform().Find("Chassis")->object().GetComponent<BodyMeshMerge>();
  ASSERT_EQ(again->merged().size(), original->merged().size());
  EXPECT_EQ(again->mergedParts, original->mergedParts);
  for (size_t i = 0; i < again->merged().size(); ++i)
    EXPECT_EQ(again->merged()[i]->GetComponent<MeshFilter>()->sharedMesh()->triangleCount(),
              original->merged()[i]->GetComponent<MeshFilter>()->sharedMesh()->triangleCount());
  int mergedChildren = 0;
  for (Transform* child : copy->transform().Find("Chassis")->children())
    if (auto* r = child->object().GetComponent<MeshRenderer>(); r && BodyMeshMerge::IsMergedMesh(*r)) ++mergedChildren;
  EXPECT_EQ(mergedChildren, int(original->merged().size()));
  EXPECT_FALSE(Part(*copy, "Chassis/Canvas")->enabled());
}


// Every truck and work variant: the chassis draws its fixed parts through the merged meshes (the same
// triangles as the parts), its hidden parts draw nowhere, and the steering wheel still draws itself.
class TruckBodyMerge : public ::testing::TestWithParam<const char*> {};

TEST_P(TruckBodyMerge, TheChassisDrawsThroughItsMergedMeshes) {
  Log::SetQuiet(true);
  Engine engine(EngineConfig{.headless = true, .contentDir = TAIGA_CONTENT_DIR});
  SceneObject* truck = SceneLoader(engine).InstantiatePrefab(GetParam());
  ASSERT_NE(truck, nullptr);
  engine.RunFrame(1.0f / 60);
  Transform* chassis = truck->transform().Find("Chassis");
  ASSERT_NE(chassis, nullptr);
  auto* merge = chassis->object().GetComponent<BodyMeshMerge>();
  ASSERT_NE(merge, nullptr);
  std::vector<MeshRenderer*> parts;
  int ownDraws = 0;
  for (Transform* child : chassis->children()) {
    auto* r = child->object().GetComponent<MeshRenderer>();
    if (!r || BodyMeshMerge::IsMergedMesh(*r)) continue;
    const bool merged = std::find(merge->mergedParts.begin(), merge->mergedParts.end(), child->object().name) !=
                        merge->mergedParts.end();
    if (merged) parts.push_back(r);
    if (r->enabled()) ++ownDraws;
    EXPECT_FALSE(merged && r->enabled()) << child->object().name << " draws twice";
    if (r->color.a <= 0) {
      EXPECT_FALSE(r->enabled()) << child->object().name << " is hidden";
    }
  }
  int mergedTriangles = 0;
  for (SceneObject* o : merge->merged()) mergedTriangles += o->GetComponent<MeshFilter>()->sharedMesh()->triangleCount();
  EXPECT_EQ(mergedTriangles, PartsIn(*chassis, parts).triangles);
  // A part drawn alone is one whose material no other part shares: a handful at most.
  EXPECT_LE(ownDraws, 4);
  Transform* wheel = truck->transform().Find("Chassis/SteeringWheel");
  ASSERT_NE(wheel, nullptr);
  for (MeshRenderer* r : wheel->object().GetComponentsInChildren<MeshRenderer>()) EXPECT_TRUE(r->enabled());
  Log::SetQuiet(false);
}

INSTANTIATE_TEST_SUITE_P(EveryTruck, TruckBodyMerge,
                         ::testing::Values("UAZ", "Zil", "Ural", "Kraz", "Maz", "LoggingTruck", "TimberTruck",
                                           "BarrelTruck", "TowTruck", "HarvesterTruck"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace taiga
