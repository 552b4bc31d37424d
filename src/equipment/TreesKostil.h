#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// Prepares the standing trees of a felling area for the harvester: on its first frame every object of
/// its hierarchy (itself first, then every descendant, listed before any change) loses its colliders and
/// moves, with an upright copy of the `log` template beside it, into a new container "Tree i" under
/// `treesContainer`. Only the trees under this object take part; the rest of the forest stays as it is.
class TreesKostil : public Component {
  TAIGA_COMPONENT(TreesKostil)
 public:
  Ref<Transform> treesContainer;  ///< parent of the per-tree containers
  Ref<SceneObject> log;           ///< the grabbable log template (tag "Tree", a name with "Log", no body)

  static void Reflect(TypeBuilder<TreesKostil>& t);
  void OnFirstFrame() override;
};

}  // namespace taiga
