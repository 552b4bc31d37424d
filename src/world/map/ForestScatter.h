#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace taiga {

/// One placement rule of the forest: how many copies of a model to scatter where.
struct ScatterRule {
  TAIGA_RECORD(ScatterRule)
  std::string model = "spruce";   ///< a TreeModels name
  int count = 1000;               ///< copies tried; fewer stand where the rule's limits leave no room
  int seed = 1;
  Vector3 center;                 ///< x, z of the area (with radius); radius 0: the whole map
  float radius = 0;               ///< metres
  float minRoadDistance = 5;      ///< metres from a road's edge
  float minWaterDistance = 3;     ///< metres from a river bank
  float placeMargin = 8;          ///< metres kept clear around every patch (places)
  float maxSlope = 0.6f;          ///< rise per metre
  float minHeight = -1000;        ///< metres
  float maxHeight = 1000;         ///< metres
  float clumping = 0.5f;          ///< 0: even spread; 1: only in the densest clumps
  float scaleMin = 0.8f;
  float scaleMax = 1.25f;
  float collideWithin = 45;       ///< metres from a road inside which copies are solid (0: never)
  float drawDistance = 900;       ///< metres
  float lodDistance = 140;        ///< metres where the far version takes over
  static void Reflect(TypeBuilder<ScatterRule>& t);
};

/// Scatters the forest over the map's ground when it is created (after the TerrainRecipe): trees,
/// undergrowth and rocks by rules with seeds, drawn instanced (MeshInstances, near and far versions),
/// with solid trunks near the roads as one static mesh collider. The same rules give the same forest.
class ForestScatter : public Component {
  TAIGA_COMPONENT(ForestScatter)
 public:
  std::vector<ScatterRule> rules;

  static void Reflect(TypeBuilder<ForestScatter>& t);
  void OnCreated() override;
  /// Copies placed by the last build (all rules).
  int placed() const { return placed_; }

 private:
  int placed_ = 0;
};

}  // namespace taiga
