/*
 * Names three physics layers during static initialisation and, when Apply() is called, fills in
 * which of them collide.
 */
#include "equipment/EquipmentLayers.h"

#include "platform/engine/Layers.h"
#include "platform/physics/Physics.h"

namespace taiga::EquipmentLayers {
namespace {

// Content names the layers, so they are known before any scene loads.
[[maybe_unused]] const bool kNamed = (Layers::SetName(kCrane, "Crane"), Layers::SetName(kCargo, "Cargo"),
                                      Layers::SetName(kHeldCargo, "HeldCargo"), true);

}  // namespace

void Apply() {
  Physics::IgnoreLayerCollision(kCrane, Layers::kDefault);
  Physics::IgnoreLayerCollision(kCrane, kCrane);
  // Held cargo copies loose cargo's row, so the lines below must follow: the copy would otherwise
  // overwrite the crane exception.
  for (int layer = 0; layer < 32; ++layer)
    if (layer != kCargo && layer != kHeldCargo)
      Physics::IgnoreLayerCollision(kHeldCargo, layer, Physics::GetIgnoreLayerCollision(kCargo, layer));
  // The loop skipped both cargo layers, so their pairs are set here.
  Physics::IgnoreLayerCollision(kHeldCargo, kCargo, false);
  Physics::IgnoreLayerCollision(kHeldCargo, kHeldCargo, false);
  Physics::IgnoreLayerCollision(kHeldCargo, kCrane);
}

}  // namespace taiga::EquipmentLayers
