#pragma once

#include <memory>

#include "platform/nav/NavMesh.h"

class dtCrowd;

namespace taiga {

/// Parameters of one path agent (metres, m/s).
struct NavAgentParams {
  float radius = 0.5f;
  float height = 2.0f;
  float speed = 3.5f;           ///< top speed
  float acceleration = 8.0f;    ///< m/s^2
  int avoidancePriority = 50;   ///< 0 (most important) .. 99; kept for content, Detour weighs agents alike
};

/// Path agents on a NavMesh (Detour's crowd): each steers along its path to a destination, avoiding the
/// others. Ids are small integers, -1 for none.
class NavCrowd {
 public:
  static constexpr int kMaxAgents = 128;

  /// A crowd on `mesh` (which must outlive it); empty when the mesh is not valid.
  explicit NavCrowd(const NavMesh& mesh, float maxAgentRadius = 2.0f);
  ~NavCrowd();
  NavCrowd(const NavCrowd&) = delete;
  NavCrowd& operator=(const NavCrowd&) = delete;

  /// Places an agent on the mesh near `position`; -1 when the mesh is missing there or the crowd is full.
  int AddAgent(Vector3 position, const NavAgentParams& params);
  /// Removes an agent; SetParams changes its radius, height, speed and acceleration.
  void RemoveAgent(int agent);
  void SetParams(int agent, const NavAgentParams& params);
  /// Plans to the mesh point nearest `destination`; false when there is none.
  bool SetDestination(int agent, Vector3 destination);
  /// Drops the destination.
  void Stop(int agent);
  /// Moves the agent to where its scene object is (along the mesh, or placed anew when far).
  void Warp(int agent, Vector3 position);
  /// Advances every agent by dt seconds.
  void Update(float dt);
  Vector3 GetPosition(int agent) const;
  /// Velocity the agent wants along its path this step (m/s), zero when it has arrived or has no path.
  Vector3 GetDesiredVelocity(int agent) const;
  Vector3 GetVelocity(int agent) const;
  /// Whether the agent has a destination it is planning or moving to.
  bool HasPath(int agent) const;

 private:
  const NavMesh& mesh_;
  dtCrowd* crowd_ = nullptr;
};

}  // namespace taiga
