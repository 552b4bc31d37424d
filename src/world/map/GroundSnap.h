#pragma once

#include "platform/engine/Component.h"

namespace taiga {

/// Puts the direct children of its object on the map's ground when created (after the TerrainRecipe):
/// each child's height in content is read as metres above the ground at its x and z. Places, mission
/// targets and start points are written this way, so that they follow the ground the recipe makes (on a
/// bridge the ground is the deck).
class GroundSnap : public Component {
  TAIGA_COMPONENT(GroundSnap)
 public:
  void OnCreated() override;
};

}  // namespace taiga
