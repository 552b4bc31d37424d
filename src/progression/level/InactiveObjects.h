#pragma once

#include <vector>

#include "platform/engine/Api.h"

namespace taiga {

/// The objects one level switches off (an entry of SetObjActiveOnLevel).
struct InactiveObjects {
  TAIGA_RECORD(InactiveObjects)
  std::vector<Ref<SceneObject>> objects;

  static void Reflect(TypeBuilder<InactiveObjects>& t) { t.Field("objects", &InactiveObjects::objects); }
};

}  // namespace taiga
