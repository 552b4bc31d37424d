/*
 * Checks how far objects are drawn: by per-layer distances on the main camera, which two
 * components both write, and by the hiding of traffic cars. Drawn works from the camera's present
 * state and renders nothing. A test therefore adds its components, runs frames so that they start,
 * and only then asks what is visible.
 */
#include <gtest/gtest.h>

#include "platform/render/components/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/gl/ViewState.h"
#include "support/EngineFixture.h"
#include "platform/render/components/MeshRenderer.h"
#include "world/CarAI.h"
#include "world/CarOptimizer.h"
#include "world/CullDistances.h"
#include "world/setupVertexLitShaderV2.h"

namespace taiga {
namespace {

/// The main camera at the origin looking along +Z, far plane 1000 m.
class PerformanceAidsTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    cameraObject = engine().CreateObject("Main Camera");
    cameraObject->tag = "MainCamera";
    camera = cameraObject->AddComponent<Camera>();
  }
  /// Whether a 1 m object on `layer` at `z` metres ahead is drawn.
  bool Drawn(int layer, float z) {
    RenderFrame frame;
    frame.camera = camera->ToView();
    Matrix4x4 vp = frame.camera.ProjectionMatrix(16.0f / 9) * frame.camera.ViewMatrix();
    ViewState view{frame, vp, Frustum(vp), 16.0f / 9, nullptr};
    // The second triple holds half sizes, so an object at z = 50 spans 49.5 to 50.5 m.
    return view.IsVisible(Bounds{{0, 0, z}, {0.5f, 0.5f, 0.5f}}, layer);
  }
  SceneObject* cameraObject = nullptr;
  Camera* camera = nullptr;
};

TEST_F(PerformanceAidsTest, DetailLayerIsNotDrawnBeyondSixtyMetresWithTheDefaults) {
  engine().CreateObject("Shader Setup")->AddComponent<setupVertexLitShaderV2>();
  Frames(1);
  // 50 and 70 lie 10 m either side of the limit, so the object's own half metre cannot decide the
  // result.
  EXPECT_TRUE(Drawn(9, 50));
  EXPECT_FALSE(Drawn(9, 70));
  EXPECT_TRUE(Drawn(0, 900)) << "other layers reach the far plane";
  ShaderProperties& globals = engine().System<RenderSystem>().globals();
  EXPECT_FLOAT_EQ(globals.GetFloat("_VertexLitWaveScale"), 2);
  EXPECT_FLOAT_EQ(globals.GetColor("_VertexLitTranslucencyColor").g, 0.85f);
}

TEST_F(PerformanceAidsTest, WhicheverStartsLaterDecidesTheMainCameraDistances) {
  auto* cull = cameraObject->AddComponent<CullDistances>();
  // Both values are chosen so that the probes flip with the last writer. Layer 9 at 70 m is drawn
  // under 200 but not under the shader set-up's 60; layer 4 at 40 m is hidden under 30 but drawn
  // once that entry is replaced.
  cull->distances[9] = 200;
  cull->distances[4] = 30;
  engine().CreateObject("Shader Setup")->AddComponent<setupVertexLitShaderV2>();
  Frames(1);
  EXPECT_FALSE(Drawn(9, 70)) << "the shader set-up started last";
  EXPECT_TRUE(Drawn(4, 40)) << "and replaced every distance";

  // The other order: the culling distances start after the shader set-up.
  auto* again = cameraObject->AddComponent<CullDistances>();
  // The list is the same as before, so only the starting order differs between the two halves.
  again->distances = cull->distances;
  Frames(1);
  EXPECT_TRUE(Drawn(9, 70));
  EXPECT_FALSE(Drawn(4, 40));
}

TEST_F(PerformanceAidsTest, ShortDistanceListsLeaveTheOtherLayersAtTheFarPlane) {
  auto* cull = cameraObject->AddComponent<CullDistances>();
  // Entries exist for layers 0 and 1 only. Layer 1 ends at 15 m, so 20 m is hidden, while layer 31
  // has no entry and must keep the camera's full range.
  cull->distances = {0, 15};
  Frames(1);
  EXPECT_FALSE(Drawn(1, 20));
  EXPECT_TRUE(Drawn(31, 900));
}

TEST_F(PerformanceAidsTest, CarOptimizerHidesTrafficCarsBeyondTheDrawDistanceAndShowsThemAgain) {
  camera->farClipPlane = 500;
  SceneObject* traffic = engine().CreateObject("Traffic");
  auto* optimizer = traffic->AddComponent<CarOptimizer>();
  SceneObject* car = engine().CreateObject("Car", &traffic->transform());
  // The optimizer finds the car by this component even while it is disabled; with the driving off,
  // the test alone places the car.
  car->AddComponent<CarAI>()->SetEnabled(false);
  SceneObject* body = engine().CreateObject("Body", &car->transform());
  auto* renderer = body->AddComponent<MeshRenderer>();
  car->transform().SetPosition({0, 0, 600});
  Frames(1);
  ASSERT_EQ(optimizer->carAI.size(), 1u);
  EXPECT_FALSE(renderer->enabled()) << "600 m away, beyond the 500 m far plane";
  car->transform().SetPosition({0, 0, 100});
  // The optimizer need not look at every car in every frame, so it gets 31 frames, about half a
  // second, to notice the move.
  Frames(31);
  EXPECT_TRUE(renderer->enabled());
}

}  // namespace
}  // namespace taiga
