#pragma once

#include <vector>

#include "platform/engine/Api.h"

namespace taiga {

/// A list of scene objects edited in content (a mission's object sets).
struct ObjectSet {
  TAIGA_RECORD(ObjectSet)
  std::vector<Ref<SceneObject>> objects;

  static void Reflect(TypeBuilder<ObjectSet>& t) { TAIGA_FIELDS(t, ObjectSet, objects); }
};

}  // namespace taiga
