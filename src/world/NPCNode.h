#pragma once

#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace taiga {

class CarAI;

/// One bot the spawner has handed out at least once: its object, the pool key it came under, whether
/// the spawner has subscribed to its notifications, and its driver. Its position is the object's.
struct NPCNode {
  Ref<SceneObject> obj;
  std::string pull_key;
  bool inited = false;
  Ref<CarAI> npc;
};

}  // namespace taiga
