/*
 * Checks the path from scene components to a rendered frame. The fixture writes a prefab and a
 * scene as content files and loads them through the engine; BuildFrame then gathers camera,
 * environment, lights and meshes into a RenderFrame that can be inspected without a window. Only
 * the screenshot test opens a headless window and looks at pixels. The expected counts depend on
 * the objects in the scene text, so a change there must be carried into the tests.
 */
#include <filesystem>

#include "platform/render/components/Camera.h"
#include "platform/render/components/MeshFilter.h"
#include "platform/render/components/MeshRenderer.h"
#include "platform/render/components/ParticleSystem.h"
#include "platform/render/components/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "support/EngineFixture.h"

namespace taiga::test {
namespace {

// A camera tagged MainCamera looking at a red box, five copies of a tree prefab behind it,
// exhaust smoke, a sunny sky and fog.
constexpr const char* kTree = R"({"name": "Tree", "components": [
  {"type": "MeshFilter", "shape": "cone", "radius": 1, "height": 4},
  {"type": "MeshRenderer", "color": [0, 0.4, 0, 1]}]})";

constexpr const char* kScene = R"({"objects": [
  {"name": "Camera", "tag": "MainCamera", "position": [0, 1, -6],
   "components": [{"type": "Camera", "fieldOfView": 60, "farClipPlane": 500}]},
  {"name": "Mood", "components": [{"type": "RenderSettings", "skybox": "Sunny2 Skybox", "fog": true,
     "fogDensity": 0.002, "ambientLight": [0.2, 0.2, 0.2, 1]}]},
  {"name": "Sun", "rotation": [20, 10, 0], "components": [{"type": "Light", "lightType": "Directional"}]},
  {"name": "Box", "position": [0, 1, 0], "components": [
     {"type": "MeshFilter", "shape": "box", "size": [2, 2, 2]},
     {"type": "MeshRenderer", "color": [1, 0, 0, 1]}]},
  {"name": "Exhaust", "position": [3, 1, 0], "rotation": [-90, 0, 0], "components": [
     {"type": "ParticleSystem", "settings": {"rateOverTime": 20, "startLifetime": 5}}]},
  {"name": "Trees", "children": [
    {"prefab": "Tree", "name": "T1", "position": [-8, 2, 20]},
    {"prefab": "Tree", "name": "T2", "position": [-4, 2, 20]},
    {"prefab": "Tree", "name": "T3", "position": [0, 2, 20]}, {"prefab": "Tree", "name": "T4", "position": [4, 2, 20]},
    {"prefab": "Tree", "name": "T5", "position": [8, 2, 20]}
  ]}
]})";

class RenderSystemTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The prefab is written before the scene that names it is loaded, because the five trees are
    // built from it.
    WriteContent("prefabs/Tree.json", kTree);
    WriteContent("scenes/sandbox.json", kScene);
    ASSERT_TRUE(engine().LoadSceneNow("sandbox"));
  }
  RenderSystem& render() { return engine().System<RenderSystem>(); }
  bool OpenHeadless() { return render().Open({160, 120, "test", true}); }
};

TEST_F(RenderSystemTest, FrameComesFromTheMainCameraAndBatchesSharedRenderers) {
  RenderFrame f = render().BuildFrame();
  EXPECT_TRUE(f.camera.position == Vector3(0, 1, -6));
  EXPECT_EQ(f.camera.farClip, 500);
  ASSERT_TRUE(f.environment.skybox);
  EXPECT_EQ(f.environment.skybox->name, "Sunny2 Skybox");
  EXPECT_TRUE(f.environment.fog);
  ASSERT_EQ(f.lights.size(), 1u);
  EXPECT_EQ(f.lights[0].type, LightType::Directional);
  // The trees share mesh and material and so collapse into one batch of five; the box has no
  // partner and stays a single draw.
  ASSERT_EQ(f.batches.size(), 1u) << "five equal trees draw as one batch";
  EXPECT_EQ(f.batches[0].models.size(), 5u);
  ASSERT_EQ(f.draws.size(), 1u);
}

TEST_F(RenderSystemTest, OwnMaterialLeavesTheBatch) {
  // Changing the colour through material() gives T3 a material of its own. Four trees stay
  // batched, and T3 joins the box among the single draws, which makes two.
  engine().Find("Trees/T3")->GetComponent<MeshRenderer>()->material().SetColor(Color::blue());
  RenderFrame f = render().BuildFrame();
  ASSERT_EQ(f.batches.size(), 1u);
  EXPECT_EQ(f.batches[0].models.size(), 4u);
  EXPECT_EQ(f.draws.size(), 2u);
}

TEST_F(RenderSystemTest, ParticlesSimulateHeadlessWithoutAWindow) {
  auto* smoke = engine().Find("Exhaust")->GetComponent<ParticleSystem>();
  // Thirty frames make half a second, so the engine steps at 60 frames per second here.
  Frames(30);
  EXPECT_TRUE(smoke->isEmitting());
  EXPECT_NEAR(smoke->particleCount(), 10, 1);  // 20 per second for half a second
  smoke->Stop();
  EXPECT_FALSE(smoke->isEmitting());
  EXPECT_TRUE(smoke->isPlaying());
}

TEST_F(RenderSystemTest, HeadlessScreenshotShowsSkyAndRedBox) {
  ASSERT_TRUE(OpenHeadless());
  EXPECT_TRUE(render().window().isHeadless());
  std::string path = (contentDir_ / "shot.png").string();
  // The request is only noted here; the picture is written while the next frame runs, so Frames(1)
  // must come before the load.
  render().RequestScreenshot(path);
  Frames(1);
  Image shot = Image::Load(path);
  ASSERT_EQ(shot.width(), 160);
  // Row 0 is the top of the picture: row 2 shows sky, and (80, 60) is the middle of 160 by 120,
  // where the box stands.
  Color top = shot.GetPixel(80, 2), centre = shot.GetPixel(80, 60);
  EXPECT_GT(top.b, top.r + 0.1f);
  EXPECT_GT(centre.r, 0.6f);
  EXPECT_LT(centre.g + centre.b, 0.2f);
  EXPECT_EQ(render().stats().drawCalls, 2) << "the box, and the trees in one batch";
}

}  // namespace
}  // namespace taiga::test
