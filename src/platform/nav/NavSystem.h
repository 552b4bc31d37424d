#pragma once

#include <memory>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/SystemOrder.h"
#include "platform/nav/NavCrowd.h"

namespace taiga {

class Engine;
class NavMeshAgent;

/// The navigation of an engine: when a scene has loaded it builds the navigation mesh from the static,
/// solid colliders (boxes, spheres and capsules as boxes, meshes, terrain), and at each physics step it moves
/// the path agents.
class NavSystem : public EngineSystem {
 public:
  /// Created by Engine::System<NavSystem>(); rebuilds the mesh after every scene load.
  explicit NavSystem(Engine& engine);
  ~NavSystem() override;

  int order() const override { return SystemOrder::kNav; }
  void PhysicsStep(float dt) override;

  /// Builds the mesh from the scene as it is now and puts the agents on it.
  bool Rebuild(const NavMeshSettings& settings = {});
  const NavMesh& mesh() const { return mesh_; }
  NavCrowd* crowd() const { return crowd_.get(); }
  /// Called by the agents' enabled and disabled hooks.
  void Register(NavMeshAgent& agent);
  void Unregister(NavMeshAgent& agent);
  /// The static, solid colliders of the scene as it is now, as navigation geometry (what Rebuild uses).
  NavGeometry CollectGeometry() const;

 private:
  void Place(NavMeshAgent& agent);

  Engine& engine_;
  NavMesh mesh_;
  std::unique_ptr<NavCrowd> crowd_;
  std::vector<NavMeshAgent*> agents_;
  int subscription_ = 0;
};

}  // namespace taiga
