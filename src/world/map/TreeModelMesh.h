#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace taiga {

/// One of the forest's models (TreeModels) drawn on a scene object of its own, for the few trees that are
/// objects rather than instances of the forest (the spruces of a felling area): when created it gives
/// the object's MeshFilter the model's near mesh with its foot at `foot` (object space), so a tree can
/// stand with its origin up its trunk. Objects with the same model, variant and foot share one mesh.
class TreeModelMesh : public Component {
  TAIGA_COMPONENT(TreeModelMesh)
 public:
  std::string model = "spruce";  ///< a TreeModels name
  int variant = 0;               ///< colour variant, 0 .. TreeModels::kVariants - 1
  Vector3 foot;                  ///< where the model's foot goes, object space

  static void Reflect(TypeBuilder<TreeModelMesh>& t);
  void OnCreated() override;
};

}  // namespace taiga
