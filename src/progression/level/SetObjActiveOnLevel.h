#pragma once

#include <vector>

#include "platform/engine/Api.h"
#include "progression/level/ObjectSet.h"

namespace taiga {

/// Switches level-specific objects on its first frame: entry n (n = level number) of `setActiveObj` on,
/// the objects of entry n of `setInactiveObj` off, in the mode it is made for.
class SetObjActiveOnLevel : public Component {
  TAIGA_COMPONENT(SetObjActiveOnLevel)
 public:
  std::vector<Ref<SceneObject>> setActiveObj;   ///< index = level number; entries may be absent
  std::vector<ObjectSet> setInactiveObj;  ///< the objects each level switches off; index = level number
  bool story = false;  ///< true: acts in Story mode; false: in Career mode

  static void Reflect(TypeBuilder<SetObjActiveOnLevel>& t);
  void OnFirstFrame() override;
};

}  // namespace taiga
