/*
 * Connects a component to the crowd held by NavSystem. Being enabled registers the agent, and
 * NavSystem then fills in agent_, the crowd's id, which stays negative while the agent has no
 * place in a crowd. Calls that need the crowd look it up afresh and fall back to false or a zero
 * vector without it.
 */
#include "platform/nav/NavMeshAgent.h"

#include "platform/engine/Engine.h"
#include "platform/nav/NavSystem.h"

namespace taiga {

TAIGA_REGISTER(NavMeshAgent)

void NavMeshAgent::Reflect(TypeBuilder<NavMeshAgent>& t) {
  TAIGA_FIELDS(t, NavMeshAgent, radius, height, speed, acceleration, avoidancePriority, updatePosition);
}

NavAgentParams NavMeshAgent::Params() const { return {radius, height, speed, acceleration, avoidancePriority}; }

NavCrowd* NavMeshAgent::Crowd() const {
  NavSystem* system = object().engine().FindSystem<NavSystem>();
  return system ? system->crowd() : nullptr;
}

// The target is stored before the crowd is asked, so a false result still leaves it in place:
// NavSystem::Place passes it on once the agent gets an id.
bool NavMeshAgent::SetDestination(Vector3 target) {
  destination_ = target;
  hasDestination_ = true;
  NavCrowd* crowd = Crowd();
  return crowd && agent_ >= 0 && crowd->SetDestination(agent_, target);
}

void NavMeshAgent::ResetPath() {
  hasDestination_ = false;
  if (NavCrowd* crowd = Crowd(); crowd && agent_ >= 0) crowd->Stop(agent_);
}

Vector3 NavMeshAgent::desiredVelocity() const {
  NavCrowd* crowd = Crowd();
  return crowd && agent_ >= 0 ? crowd->GetDesiredVelocity(agent_) : Vector3{};
}

Vector3 NavMeshAgent::velocity() const {
  NavCrowd* crowd = Crowd();
  return crowd && agent_ >= 0 ? crowd->GetVelocity(agent_) : Vector3{};
}

bool NavMeshAgent::hasPath() const {
  NavCrowd* crowd = Crowd();
  return crowd && agent_ >= 0 && crowd->HasPath(agent_);
}

void NavMeshAgent::Warp(Vector3 position) {
  transform().SetPosition(position);
  if (NavCrowd* crowd = Crowd(); crowd && agent_ >= 0) crowd->Warp(agent_, position);
}

void NavMeshAgent::OnEnabled() { object().engine().System<NavSystem>().Register(*this); }

void NavMeshAgent::OnDisabled() {
  // Registering uses System, but here a missing system is accepted, since there is then nothing to
  // leave.
  if (NavSystem* system = object().engine().FindSystem<NavSystem>()) system->Unregister(*this);
}

// May follow OnDisabled: the second Unregister finds agent_ at -1 and nothing to erase.
void NavMeshAgent::OnDestroyed() { OnDisabled(); }

}  // namespace taiga
