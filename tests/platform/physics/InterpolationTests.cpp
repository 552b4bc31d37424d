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

// A kinematic part on an interpolated moving body (a crane's grapple on a truck) with a crate resting
// against its back, all weightless and at 11 m/s: the part moves with its carrier through each step, so
// the crate stays where it was on the carrier instead of being shoved back by a part trailing the body.
TEST(PhysicsInterpolation, KinematicPartOnAMovingBodyLeavesWhatItTouchesInPlace) {
  Engine engine(EngineConfig{true});
  SceneObject* truck = engine.CreateObject("Truck");
  truck->AddComponent<BoxCollider>()->size = {2, 0.2f, 6};
  auto* body = truck->AddComponent<RigidBody>();
  body->mass = 8000;
  body->useGravity = false;
  body->interpolation = RigidbodyInterpolation::Interpolate;
  SceneObject* part = engine.CreateObject("Grapple");
  part->transform().SetParent(&truck->transform(), false);
  part->transform().SetLocalPosition({0, 1, 0});
  part->AddComponent<BoxCollider>()->size = {1, 1, 0.2f};
  auto* kinematic = part->AddComponent<RigidBody>();
  kinematic->isKinematic = true;
  SceneObject* crate = engine.CreateObject("Crate");
  crate->transform().SetPosition({0, 1, -0.61f});
  crate->AddComponent<BoxCollider>()->size = {1, 1, 1};
  auto* cargo = crate->AddComponent<RigidBody>();
  cargo->mass = 400;
  cargo->useGravity = false;
  cargo->interpolation = RigidbodyInterpolation::Interpolate;
  engine.RunFrame(1.0f / 60.0f);
  body->SetVelocity({0, 0, 11});
  cargo->SetVelocity({0, 0, 11});
  for (int frame = 0; frame < 180; ++frame) engine.RunFrame(1.0f / 60.0f);
  EXPECT_GT(body->position().z, 25) << "the truck drove on";
  const float z = cargo->position().z - body->position().z;
  EXPECT_NEAR(z, -0.61f, 0.02f) << "the crate stays behind the grapple";
}

}  // namespace
}  // namespace taiga
