#pragma once

#include "platform/engine/Component.h"
#include "platform/nav/NavCrowd.h"

namespace taiga {

/// A path agent on the scene's navigation mesh. At each physics step the agent starts from where its
/// object is (whoever moved it), plans and steers towards its destination, and, with updatePosition, moves
/// the object along. Content fields: radius, height, speed, acceleration, avoidancePriority, updatePosition.
class NavMeshAgent : public Component {
  TAIGA_COMPONENT(NavMeshAgent)

 public:
  float radius = 0.5f;         ///< m
  float height = 2.0f;         ///< m
  float speed = 3.5f;          ///< m/s
  float acceleration = 8.0f;   ///< m/s^2
  int avoidancePriority = 50;  ///< 0..99
  bool updatePosition = true;  ///< the agent moves its object

  /// Plans a path to the mesh point nearest `target`; false when the agent or the target is off the mesh.
  bool SetDestination(Vector3 target);
  Vector3 destination() const { return destination_; }
  /// Drops the destination; the agent stops.
  void ResetPath();
  /// The velocity the agent wants along its path (m/s); zero off the mesh or without a path.
  Vector3 desiredVelocity() const;
  Vector3 velocity() const;
  bool isOnNavMesh() const { return agent_ >= 0; }
  bool hasPath() const;
  /// Moves the agent (and its object) to a point at once.
  void Warp(Vector3 position);
  NavAgentParams Params() const;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  static void Reflect(TypeBuilder<NavMeshAgent>& t);

 private:
  friend class NavSystem;
  NavCrowd* Crowd() const;

  int agent_ = -1;
  bool hasDestination_ = false;
  Vector3 destination_;
  NavAgentParams applied_;
};

}  // namespace taiga
