#pragma once

#include <cstdint>

namespace taiga {

/// Small value handle to an object inside a PhysicsWorld: a slot index and a generation. A default handle is
/// null; a handle whose object was destroyed is stale and every world call treats it as absent.
template <class Tag>
struct PhysicsHandle {
  uint32_t index = 0;
  uint32_t generation = 0;  ///< 0 = null

  explicit operator bool() const { return generation != 0; }
  bool operator==(const PhysicsHandle& o) const { return index == o.index && generation == o.generation; }
  bool operator!=(const PhysicsHandle& o) const { return !(*this == o); }
  bool operator<(const PhysicsHandle& o) const {
    return index != o.index ? index < o.index : generation < o.generation;
  }
  /// One number for maps and sets.
  uint64_t key() const { return (uint64_t(generation) << 32) | index; }
};

struct BodyTag {};
struct ColliderTag {};
struct JointTag {};
struct WheelTag {};
/// A rigid body (static, dynamic or kinematic) and its colliders.
using BodyId = PhysicsHandle<BodyTag>;
/// One collision shape on a body.
using ColliderId = PhysicsHandle<ColliderTag>;
/// A configurable joint between a body and another body or the world.
using JointId = PhysicsHandle<JointTag>;
/// One ray-cast wheel on a vehicle body.
using WheelId = PhysicsHandle<WheelTag>;

}  // namespace taiga
