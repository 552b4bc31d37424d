/*
 * Turns the scene's colliders into a navigation mesh and runs the agents on it. Rebuild, also
 * triggered by the sceneLoaded event, collects the geometry, gets the mesh through NavMeshCache,
 * makes a new crowd and places the registered agents in it. PhysicsStep then copies object
 * positions into the crowd, updates it and copies the results back. agents_ holds plain pointers,
 * so an agent has to unregister before it is destroyed.
 */
#include "platform/nav/NavSystem.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TerrainCollider.h"

namespace taiga {
namespace {

constexpr int kMaxTerrainSamples = 257;  // a side; larger terrains are sampled more coarsely

// Box extents (object space) standing in for a collider's shape.
bool BoxFor(const Collider& c, Vector3 scale, Vector3& center, Vector3& size) {
  const ColliderGeometry s = c.Shape(scale);
  center = Vector3::Scale(c.ShapeCenter(), scale);
  if (s.type == ShapeType::Box) size = s.size;
  else if (s.type == ShapeType::Sphere) size = Vector3::one() * (2 * s.radius);
  else if (s.type == ShapeType::Capsule) {
    size = Vector3::one() * (2 * s.radius);
    // The side along the capsule's axis becomes its height: radius 0.5, height 2 and direction 1
    // give a box of 1 x 2 x 1.
    size[s.direction] = s.height;
  } else {
    return false;
  }
  return true;
}

void AddCollider(NavGeometry& g, const Collider& c) {
  const Transform& t = c.transform();
  if (const auto* terrain = dynamic_cast<const TerrainCollider*>(&c)) {
    const int n = terrain->data().resolution();
    // A resolution of 1025 gives 1024 / 256 = 4; one of 129 gives 0, which max raises to 1.
    g.AddHeightfield(*terrain->data().shape(), t.position(), std::max(1, (n - 1) / (kMaxTerrainSamples - 1)));
    return;
  }
  if (const auto* mesh = dynamic_cast<const MeshCollider*>(&c)) {
    if (mesh->mesh()) g.AddMesh(*mesh->mesh(), t.position(), t.rotation(), t.lossyScale());
    return;
  }
  Vector3 center, size;
  // The centre is already scaled, so rotation and translation are enough to bring it into world
  // space.
  if (BoxFor(c, t.lossyScale(), center, size)) g.AddBox(t.position() + t.rotation() * center, size, t.rotation());
}

}  // namespace

NavSystem::NavSystem(Engine& engine) : engine_(engine) {
  subscription_ = engine.sceneLoaded.Add([this](const std::string&) { Rebuild(); });
}

// The handler captures this, so it must not outlive the system.
NavSystem::~NavSystem() { engine_.sceneLoaded.Remove(subscription_); }

NavGeometry NavSystem::CollectGeometry() const {
  NavGeometry g;
  // Triggers do not block, and a collider on a rigidbody may move, which would leave its shape in
  // the mesh at an old place.
  for (Collider* c : engine_.FindObjectsOfType<Collider>())
    if (!c->isTrigger && !c->attachedRigidbody()) AddCollider(g, *c);
  return g;
}

bool NavSystem::Rebuild(const NavMeshSettings& settings) {
  // Ids belong to the crowd about to be dropped. The crowd in turn was made from the mesh that is
  // about to be replaced, so it goes before the build.
  for (NavMeshAgent* a : agents_) a->agent_ = -1;
  crowd_.reset();
  const bool ok = NavMeshCache::Build(mesh_, CollectGeometry(), settings, "agents") != NavMeshCache::Outcome::Failed;
  crowd_ = std::make_unique<NavCrowd>(mesh_);
  for (NavMeshAgent* a : agents_) Place(*a);
  return ok;
}

// Before the first Rebuild there is no crowd; the agent merely stays in agents_ until Rebuild
// places it. A remembered destination is given again, so agents resume their way after a rebuild.
void NavSystem::Place(NavMeshAgent& a) {
  if (!crowd_) return;
  a.applied_ = a.Params();
  a.agent_ = crowd_->AddAgent(a.transform().position(), a.applied_);
  if (a.agent_ >= 0 && a.hasDestination_) crowd_->SetDestination(a.agent_, a.destination_);
}

void NavSystem::Register(NavMeshAgent& a) {
  // A second entry would add a second crowd agent and lose the id of the first.
  if (std::find(agents_.begin(), agents_.end(), &a) != agents_.end()) return;
  agents_.push_back(&a);
  Place(a);
}

void NavSystem::Unregister(NavMeshAgent& a) {
  if (crowd_ && a.agent_ >= 0) crowd_->RemoveAgent(a.agent_);
  a.agent_ = -1;
  std::erase(agents_, &a);
}

// Agents start each step where their objects are; the crowd then steers them and, with updatePosition,
// they carry their objects along.
void NavSystem::PhysicsStep(float dt) {
  if (!crowd_) return;
  for (NavMeshAgent* a : agents_) {
    if (a->agent_ < 0) continue;
    const NavAgentParams p = a->Params();
    // applied_ is what the crowd was last told, which spares it a SetParams call when these values
    // are unchanged.
    if (p.radius != a->applied_.radius || p.height != a->applied_.height || p.speed != a->applied_.speed ||
        p.acceleration != a->applied_.acceleration)
      crowd_->SetParams(a->agent_, a->applied_ = p);
    crowd_->Warp(a->agent_, a->transform().position());
  }
  // Runs once, after the loop above has put the agents in place, so that they steer by one
  // another's current positions.
  crowd_->Update(dt);
  for (NavMeshAgent* a : agents_)
    if (a->agent_ >= 0 && a->updatePosition) a->transform().SetPosition(crowd_->GetPosition(a->agent_));
}

}  // namespace taiga
