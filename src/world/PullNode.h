#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace taiga {

/// One pooled object of a MonoPull category and whether it is handed out. The pool tracks use by this
/// flag only, not by the object's own active state.
struct PullNode {
  Ref<SceneObject> obj;  ///< the pooled scene object
  bool active = false;   ///< handed out by Pop, not yet returned
};

}  // namespace taiga
