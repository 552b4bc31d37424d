#include "equipment/EquipmentLayers.h"

#include "platform/engine/Layers.h"
#include "platform/physics/Physics.h"

namespace taiga::EquipmentLayers {
namespace {

// Content names the layers, so they are known before any scene loads.
[[maybe_unused]] const bool kNamed = (Layers::SetName(kCrane, "Crane"), Layers::SetName(kCargo, "Cargo"), true);

}  // namespace

void Apply() {
  Physics::IgnoreLayerCollision(kCrane, Layers::kDefault);
  Physics::IgnoreLayerCollision(kCrane, kCrane);
}

}  // namespace taiga::EquipmentLayers
