/*
 * Wraps one Detour crowd that moves agents over a NavMesh. An agent is first snapped to the mesh
 * by AddAgent, then given a target by SetDestination; Update advances the simulation, and the
 * getters read its results back. Warp pulls an agent back to a position decided elsewhere. Without
 * a valid mesh crowd_ stays null, and the methods then do nothing or return -1, false or a zero
 * vector.
 */
#include "platform/nav/NavCrowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

namespace taiga {
namespace {

constexpr float kWarpDistance = 3.0f;  // m; farther jumps re-place the agent instead of sliding it

// Ranges scale with the agent's size: radius 0.5 looks 6 m around for neighbours and walls and 15
// m ahead for path shortcuts. avoidancePriority is not passed on.
dtCrowdAgentParams ToDetour(const NavAgentParams& p) {
  dtCrowdAgentParams d{};
  d.radius = p.radius;
  d.height = p.height;
  d.maxAcceleration = p.acceleration;
  d.maxSpeed = p.speed;
  d.collisionQueryRange = p.radius * 12;
  d.pathOptimizationRange = p.radius * 30;
  d.separationWeight = 2;
  d.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                  DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
  d.obstacleAvoidanceType = 3;
  d.queryFilterType = 0;
  return d;
}

}  // namespace

NavCrowd::NavCrowd(const NavMesh& mesh, float maxAgentRadius) : mesh_(mesh) {
  if (!mesh.valid()) return;
  crowd_ = dtAllocCrowd();
  // A crowd that failed to initialise is dropped, so a null crowd_ is the one sign of failure the
  // other methods have to test.
  if (!crowd_->init(kMaxAgents, maxAgentRadius, mesh.detourMesh())) {
    dtFreeCrowd(crowd_);
    crowd_ = nullptr;
  }
}

NavCrowd::~NavCrowd() { dtFreeCrowd(crowd_); }

int NavCrowd::AddAgent(Vector3 position, const NavAgentParams& params) {
  if (!crowd_) return -1;
  std::optional<Vector3> on = mesh_.ClosestPoint(position);
  if (!on) return -1;
  // The agent starts from the snapped point rather than the caller's, because it needs a polygon
  // to stand on.
  const dtCrowdAgentParams p = ToDetour(params);
  return crowd_->addAgent(&on->x, &p);
}

void NavCrowd::RemoveAgent(int agent) {
  if (crowd_ && agent >= 0) crowd_->removeAgent(agent);
}

void NavCrowd::SetParams(int agent, const NavAgentParams& params) {
  if (!crowd_ || agent < 0) return;
  const dtCrowdAgentParams p = ToDetour(params);
  crowd_->updateAgentParameters(agent, &p);
}

bool NavCrowd::SetDestination(int agent, Vector3 destination) {
  if (!crowd_ || agent < 0) return false;
  dtQueryFilter filter;
  // Half-extents of the search box: the destination may lie up to 4 m sideways and 8 m vertically
  // off the mesh.
  const Vector3 extents{4, 8, 4};
  dtPolyRef ref = 0;
  Vector3 target;
  mesh_.detourQuery()->findNearestPoly(&destination.x, &extents.x, &filter, &ref, &target.x);
  return ref && crowd_->requestMoveTarget(agent, ref, &target.x);
}

void NavCrowd::Stop(int agent) {
  if (crowd_ && agent >= 0) crowd_->resetMoveTarget(agent);
}

void NavCrowd::Warp(int agent, Vector3 position) {
  if (!crowd_ || agent < 0) return;
  dtCrowdAgent* a = crowd_->getEditableAgent(agent);
  if (!a || !a->active) return;
  // Height is ignored here, so a purely vertical move counts as near.
  const float dx = position.x - a->npos[0], dz = position.z - a->npos[2];
  if (dx * dx + dz * dz < kWarpDistance * kWarpDistance) {
    // Sliding keeps the corridor and its path, and stops at the mesh's edges; the agent therefore
    // takes the corridor's position, which may differ from the one asked for.
    a->corridor.movePosition(&position.x, mesh_.detourQuery(), crowd_->getFilter(0));
    dtVcopy(a->npos, a->corridor.getPos());
    return;
  }
  std::optional<Vector3> on = mesh_.ClosestPoint(position);
  if (!on) return;
  dtQueryFilter filter;
  const Vector3 extents{2, 4, 2};
  dtPolyRef ref = 0;
  Vector3 nearest;
  mesh_.detourQuery()->findNearestPoly(&on->x, &extents.x, &filter, &ref, &nearest.x);
  if (!ref) return;
  // The reset cuts the corridor down to the new polygon and discards the old route, so a target
  // that was valid is requested again below.
  a->corridor.reset(ref, &nearest.x);
  dtVcopy(a->npos, &nearest.x);
  if (a->targetState == DT_CROWDAGENT_TARGET_VALID) crowd_->requestMoveTarget(agent, a->targetRef, a->targetPos);
}

void NavCrowd::Update(float dt) {
  if (crowd_ && dt > 0) crowd_->update(dt, nullptr);
}

Vector3 NavCrowd::GetPosition(int agent) const {
  const dtCrowdAgent* a = crowd_ && agent >= 0 ? crowd_->getAgent(agent) : nullptr;
  // An unknown or inactive agent reads as the origin, which a caller cannot tell from an agent
  // standing there.
  return a && a->active ? Vector3{a->npos[0], a->npos[1], a->npos[2]} : Vector3{};
}

Vector3 NavCrowd::GetDesiredVelocity(int agent) const {
  const dtCrowdAgent* a = crowd_ && agent >= 0 ? crowd_->getAgent(agent) : nullptr;
  return a && a->active ? Vector3{a->dvel[0], a->dvel[1], a->dvel[2]} : Vector3{};
}

Vector3 NavCrowd::GetVelocity(int agent) const {
  const dtCrowdAgent* a = crowd_ && agent >= 0 ? crowd_->getAgent(agent) : nullptr;
  return a && a->active ? Vector3{a->vel[0], a->vel[1], a->vel[2]} : Vector3{};
}

bool NavCrowd::HasPath(int agent) const {
  const dtCrowdAgent* a = crowd_ && agent >= 0 ? crowd_->getAgent(agent) : nullptr;
  return a && a->active && a->targetState == DT_CROWDAGENT_TARGET_VALID;
}

}  // namespace taiga
