#pragma once

#include <string>
#include <vector>

#include "platform/engine/Api.h"

namespace taiga {

class MeshRenderer;

/// Draws the fixed parts of a truck body as one mesh per kind of material, so a cab of sixty panels costs
/// a handful of draw calls. Sits on the body object (the trucks' "Chassis"); when it is created it takes
/// every direct child that is a plain part (no children, a MeshFilter and a MeshRenderer, nothing else
/// but colliders), bakes each part's colour into its vertex colours, joins the parts whose materials
/// differ only in colour (opaque and see-through apart, each emission apart) into a new child
/// "Merged Body N" in the body's own space, and switches the parts' renderers off. The parts themselves
/// stay, with their names, meshes and colliders. A part with a fully transparent colour (a variant hides
/// a part that way) is hidden: it is left out and its renderer switched off. Parts with children (the
/// steering wheel), parts on other objects (wheels, doors that open, cranes, the driver) and inactive
/// parts keep drawing on their own.
class BodyMeshMerge : public Component {
  TAIGA_COMPONENT(BodyMeshMerge)
 public:
  std::vector<std::string> mergedParts;  ///< names of the parts drawn by the merged meshes (set when created)

  static void Reflect(TypeBuilder<BodyMeshMerge>& t);
  void OnCreated() override;

  /// The merged objects this body drew its parts into, one per material.
  const std::vector<SceneObject*>& merged() const { return merged_; }
  /// Whether `renderer` is one of the merged meshes (not a part of the truck).
  static bool IsMergedMesh(const MeshRenderer& renderer);

 private:
  std::vector<SceneObject*> merged_;
};

}  // namespace taiga
