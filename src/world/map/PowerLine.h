#pragma once

#include <string>

#include "platform/engine/Api.h"

namespace taiga {

/// A power line along one of the map's roads, built at the first frame: wooden poles with a cross arm
/// and three insulators every `spacing` metres, `offset` metres to the side of the road (positive: to the
/// right of the road's direction), standing on the ground, and three sagging wires between each pair.
/// Poles that would stand in a dip deeper than `maxDip` below the road (a river) are left out and the
/// wires span across. Drawn instanced (poles) and in chunks of spans (wires); nothing collides.
class PowerLine : public Component {
  TAIGA_COMPONENT(PowerLine)
 public:
  std::string road;           ///< TerrainRecipe road name
  float spacing = 45;         ///< metres between poles along the road
  float offset = 9;           ///< metres from the road's centre line
  float poleHeight = 8.5f;    ///< metres
  float sag = 0.9f;           ///< metres the wires hang down in the middle of a span
  float maxDip = 3;           ///< metres below the road where no pole is set
  float startDistance = 0;    ///< metres along the road where the line begins
  float endDistance = 1e9f;   ///< metres along the road where it ends
  Color wood{0.36f, 0.27f, 0.19f, 1};
  Color wire{0.12f, 0.12f, 0.13f, 1};
  Color insulator{0.78f, 0.8f, 0.78f, 1};

  static void Reflect(TypeBuilder<PowerLine>& t);
  void OnFirstFrame() override;
  int poleCount() const { return poles_; }

 private:
  int poles_ = 0;
};

}  // namespace taiga
