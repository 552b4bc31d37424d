#pragma once

#include <cstdint>
#include <string>

#include "core/CarType.h"
#include "core/ItemType.h"
#include "platform/engine/Api.h"
#include "progression/level/ObjectSet.h"

namespace taiga {

/// One mission, edited in scene content: the mission controller's `story` and `career` arrays hold one
/// per level number.
struct Task {
  TAIGA_RECORD(Task)
  Ref<Transform> position;       ///< where the target zone goes at the start; may be absent
  float radius = 0;              ///< target zone radius, m; 0 = no zone and no guidance arrow
  int32_t reward = 0;            ///< money paid on completion
  std::string special_name;      ///< content text, not read
  std::string description;       ///< mission text; backslash + n stands for a line break
  Ref<Transform> startPosition;  ///< where the truck is placed when the level starts; may be absent
  CarType carType = CarType::UAZ;  ///< the truck of the mission in Story mode
  /// The work truck of the level: the scene-object name of one of the level's `CarView`s (an equipment
  /// variant, e.g. "LoggingTruck"). Story: the variant of `carType` played (empty, or a name of another
  /// type: the first truck of `carType`). Career: the truck lent for the job, whatever the player owns
  /// (empty: the player's own truck).
  std::string carVariant;
  ItemType actionRequired = ItemType::Default;  ///< kind of work
  int32_t quantityActionRequired = 0;  ///< content value, not read
  bool rain = false;             ///< rain mission (wheel grip)
  bool night = false;            ///< night mission (headlights on, night lighting)
  ObjectSet setObjectsActiveForTask;    ///< content object sets, not applied by the logic
  ObjectSet setObjectsInactiveForTask;
  ObjectSet setObjectsInactiveAfterTask;
  ObjectSet setObjectsActiveAfterTask;

  static void Reflect(TypeBuilder<Task>& t);
  /// What the player must do: "reach", "logs", "barrels", "crane", "felling" or "tow". Content names the
  /// work in `special_name` (which the mission logic does not read); otherwise the cargo missions are
  /// "logs" and "barrels" and every other mission "reach".
  std::string Kind() const;
  /// `description` with every backslash + n pair turned into a line break.
  std::string DisplayDescription() const;
};

}  // namespace taiga
