#pragma once

#include <string>
#include <vector>

#include "platform/engine/Api.h"

namespace taiga {

/// The bot kinds that may appear on one kind of ground: the ground is told by the layer of
/// `objectWithAllowedLayer`; `keys` are pool categories. Edited in scene content.
struct BotSet {
  TAIGA_RECORD(BotSet)
  Ref<SceneObject> objectWithAllowedLayer;  ///< its layer is the ground layer of the set
  std::vector<std::string> keys;            ///< pool keys of the bot kinds
  int32_t density = 0;                      ///< content value, not read

  static void Reflect(TypeBuilder<BotSet>& t) {
    TAIGA_FIELDS(t, BotSet, objectWithAllowedLayer, keys, density);
  }
};

}  // namespace taiga
