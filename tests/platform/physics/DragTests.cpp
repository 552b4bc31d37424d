/*
 * Checks a body's drag against a closed formula: the test gives a lone box a velocity and a spin,
 * runs 50 steps and compares the result with the starting values times the per-step factor raised
 * to 50. Each case builds its own world, so no motion carries over from one to the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/PhysicsTestWorld.h"

namespace taiga {
namespace {

using test::PhysicsTestWorld;

// Without gravity or contacts only drag acts: every step divides the velocity by 1 + drag * dt, and the
// spin by 1 + angularDrag * dt.
TEST(PhysicsDrag, VelocityAndSpinDecayByTheHandCalculatedFactor) {
  struct Case {
    float drag, angularDrag;
  };
  // With both values 0 the factor is 1 and the motion must stay unchanged; the other cases differ
  // in drag and angular drag, so mixing the two up would show.
  const Case cases[] = {{0, 0}, {0.5f, 0.05f}, {3, 1}};
  constexpr int kSteps = 50;
  const Vector3 v0{10, 0, -4};
  const Vector3 w0{0, 3, 0};
  for (const Case& c : cases) {
    PhysicsTestWorld t(WorldSettings{.gravity = {0, 0, 0}});
    BodyDesc d{BodyKind::Dynamic, {0, 0, 0}, {}, {}};
    d.settings.mass = 5;
    d.settings.drag = c.drag;
    d.settings.angularDrag = c.angularDrag;
    BodyId box = t.world.CreateBody(d);
    ColliderDesc collider;
    collider.shape.size = {1, 1, 1};
    t.world.AddCollider(box, collider);
    t.world.SetVelocity(box, v0);
    t.world.SetAngularVelocity(box, w0);
    for (int i = 0; i < kSteps; ++i) t.world.Step(PhysicsTestWorld::kStep);
    const float linear = std::pow(1 + c.drag * PhysicsTestWorld::kStep, -float(kSteps));
    const float angular = std::pow(1 + c.angularDrag * PhysicsTestWorld::kStep, -float(kSteps));
    const Vector3 v = t.world.GetVelocity(box);
    const Vector3 w = t.world.GetAngularVelocity(box);
    EXPECT_NEAR(v.x, v0.x * linear, 1e-3f) << "drag " << c.drag;
    EXPECT_NEAR(v.z, v0.z * linear, 1e-3f) << "drag " << c.drag;
    EXPECT_NEAR(w.y, w0.y * angular, 1e-3f) << "angular drag " << c.angularDrag;
  }
}

}  // namespace
}  // namespace taiga
