#pragma once

#include "core/CarType.h"
#include "platform/engine/Api.h"

namespace taiga {

/// One selectable truck of a level: its model type and the objects that show it and its cargo.
class CarView : public Component {
  TAIGA_COMPONENT(CarView)
 public:
  /// The truck model: the contract field `type`. A component's "type" key in scene content names its
  /// class, so content writes this field as "carType" (reflected under both names).
  CarType carType = CarType::UAZ;
  Ref<SceneObject> view;        ///< the truck itself (carries the truck controller)
  Ref<SceneObject> logs;        ///< log load shown for log-delivery missions
  Ref<SceneObject> barrels;     ///< barrel load shown for barrel-delivery missions

  static void Reflect(TypeBuilder<CarView>& t);
};

}  // namespace taiga
