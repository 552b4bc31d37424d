/*
 * Checks the particle simulation on the CPU, with no window or renderer. Each test sets the
 * emitter's settings, starts it with Play or a direct Emit, steps time in fixed slices and then
 * counts the particles or reads their state. Long lifetimes keep deaths out of the tests that
 * measure emission.
 */
#include <gtest/gtest.h>

#include "platform/render/ParticleEmitter.h"

namespace taiga {
namespace {

const Matrix4x4 kAtOrigin = Matrix4x4::identity();

void Simulate(ParticleEmitter& e, float seconds, float dt = 0.02f) {
  // The small margin keeps rounding in t from adding a step: 1 s at 0.02 s is 50 steps, not 51.
  for (float t = 0; t < seconds - 1e-4f; t += dt) e.Simulate(dt, kAtOrigin);
}

TEST(ParticleEmitter, EmitsAtItsRateWhilePlaying) {
  ParticleEmitter e;
  e.settings.rateOverTime = 50;
  e.settings.startLifetime = 10;
  Simulate(e, 1);
  EXPECT_EQ(e.particleCount(), 0) << "nothing before Play";
  e.Play();
  EXPECT_TRUE(e.isEmitting());
  Simulate(e, 1);
  EXPECT_NEAR(e.particleCount(), 50, 1);
}

TEST(ParticleEmitter, EmissionSwitchStopsNewParticlesOnly) {
  ParticleEmitter e;
  e.settings.rateOverTime = 100;
  e.settings.startLifetime = 10;
  e.Play();
  Simulate(e, 0.5f);
  int before = e.particleCount();
  e.settings.emissionEnabled = false;
  EXPECT_FALSE(e.isEmitting());
  Simulate(e, 0.5f);
  EXPECT_EQ(e.particleCount(), before);
  EXPECT_TRUE(e.isPlaying());
}

TEST(ParticleEmitter, StopLetsLiveParticlesRunOut) {
  ParticleEmitter e;
  e.settings.rateOverTime = 100;
  e.settings.startLifetime = 0.5f;
  e.Play();
  Simulate(e, 0.3f);
  e.Stop();
  EXPECT_FALSE(e.isEmitting());
  EXPECT_TRUE(e.isPlaying()) << "still playing while particles live";
  // 0.6 s outlasts the 0.5 s lifetime, so even a particle born just before Stop is gone.
  Simulate(e, 0.6f);
  EXPECT_EQ(e.particleCount(), 0);
  EXPECT_FALSE(e.isPlaying());
}

TEST(ParticleEmitter, ParticlesLeaveAlongPlusZWithStartSpeedAndFall) {
  ParticleEmitter e;
  e.settings.coneAngle = 0;
  e.settings.startSpeed = 4;
  e.settings.gravityModifier = 1;
  e.Emit(1, kAtOrigin);
  // The finer step matters: semi-implicit Euler falls about 4.95 m here against the exact 4.905,
  // inside the 0.1 tolerance.
  Simulate(e, 1.0f, 0.01f);
  ASSERT_EQ(e.particleCount(), 1);
  Vector3 p = e.particles()[0].position;
  EXPECT_NEAR(p.z, 4.0f, 0.05f);
  EXPECT_NEAR(p.y, -0.5f * 9.81f, 0.1f);  // s = g t^2 / 2, semi-implicit Euler
}

TEST(ParticleEmitter, NeverExceedsMaxParticles) {
  ParticleEmitter e;
  e.settings.rateOverTime = 5000;
  e.settings.maxParticles = 30;
  e.Play();
  // At this rate 1000 particles would be due in 0.2 s, far above the cap.
  Simulate(e, 0.2f);
  EXPECT_EQ(e.particleCount(), 30);
  EXPECT_EQ(e.BuildSprites(Quaternion::identity()).vertices.size(), 30u * 6u);
}

}  // namespace
}  // namespace taiga
