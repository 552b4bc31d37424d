#pragma once

#include <functional>

#include "platform/physics/PhysicsWorld.h"

namespace taiga::test {

/// A world with one-line builders for the physics tests: floors, boxes, vehicles, and a stepping loop.
struct PhysicsTestWorld {
  PhysicsWorld world;
  static constexpr float kStep = 0.02f;

  explicit PhysicsTestWorld(WorldSettings settings = {}) : world(settings) {}

  BodyId StaticBox(Vector3 center, Vector3 size, Quaternion rotation = {}) {
    BodyId b = world.CreateBody({BodyKind::Static, center, rotation, {}});
    ColliderDesc c;
    c.shape.size = size;
    world.AddCollider(b, c);
    return b;
  }
  /// A 200 x 1 x 200 m slab whose top is at y = 0.
  BodyId Floor() { return StaticBox({0, -0.5f, 0}, {200, 1, 200}); }

  BodyId DynamicBox(Vector3 center, Vector3 size, float mass) {
    BodyDesc d{BodyKind::Dynamic, center, {}, {}};
    d.settings.mass = mass;
    BodyId b = world.CreateBody(d);
    ColliderDesc c;
    c.shape.size = size;
    world.AddCollider(b, c);
    return b;
  }

  ColliderId Trigger(BodyId body, Vector3 size) {
    ColliderDesc c;
    c.shape.size = size;
    c.isTrigger = true;
    return world.AddCollider(body, c);
  }

  /// Steps for `seconds`, calling `before` ahead of every step.
  void Simulate(float seconds, const std::function<void()>& before = {}) {
    const int steps = int(seconds / kStep + 0.5f);
    for (int i = 0; i < steps; ++i) {
      if (before) before();
      world.Step(kStep);
    }
  }
};

}  // namespace taiga::test
