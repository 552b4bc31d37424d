#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"

namespace taiga {
namespace {

// A body falls freely; frames of 1/60 s against steps of 1/50 s. With interpolation on, the transform
// shown in a frame lies between the body's last two step poses, never ahead of the simulation.
TEST(PhysicsInterpolation, FramesBetweenStepsShowABlendedPose) {
  Engine engine(EngineConfig{true});
  SceneObject* box = engine.CreateObject("Crate");
  box->transform().SetPosition({0, 100, 0});
  box->AddComponent<BoxCollider>();
  auto* rb = box->AddComponent<RigidBody>();
  rb->interpolation = RigidbodyInterpolation::Interpolate;
  float lastY = 100;
  int blended = 0;
  for (int frame = 0; frame < 60; ++frame) {
    engine.RunFrame(1.0f / 60.0f);
    float shown = box->transform().position().y;
    EXPECT_LE(shown, lastY + 1e-4f) << "frame " << frame;  // falling: never back up
    lastY = shown;
    // Falling, the shown pose lags the body's own (true) pose while the frame is between steps.
    if (Time::physicsAlpha() > 0.05f && Time::physicsAlpha() < 0.95f && frame > 5) {
      EXPECT_GT(shown, rb->position().y + 1e-4f) << "frame " << frame;
      ++blended;
    }
  }
  EXPECT_GT(blended, 20);
  // The world keeps the true pose: a frame without interpolation shows it again.
  rb->interpolation = RigidbodyInterpolation::None;
  engine.RunFrame(1.0f / 50.0f);
  EXPECT_LT(box->transform().position().y, lastY);
  float fallen = 100 - box->transform().position().y;
  EXPECT_NEAR(fallen, 0.5f * 9.81f * 1.02f * 1.02f, 0.3f);  // 1.02 s of free fall, within a step
}

}  // namespace
}  // namespace taiga
