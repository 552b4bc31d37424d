#pragma once

#include <vector>

#include "platform/engine/Api.h"

namespace taiga {

class Deformer;
class Mesh;
class MeshCollider;
class MeshFilter;

/// Ground the player's vehicle presses in (mud patches, soft verges): every vertex within reach of one
/// of the vehicle's Deformer points gets a deformation amount, kept in the alpha of its vertex colour
/// (1 untouched, 0 fully pressed), which grows while a deformer is close and, with `_restore`, shrinks
/// again when it is a little farther. Each vertex sits at its undisplaced position plus (1 - alpha) times
/// `_deformMagnifier` along its normal (or a dynamic direction). Pressed ground is drawn darker, like
/// wet, packed mud. Only meshes within 10 m of the player are processed, the mesh is rewritten only in
/// frames that touched it, and the mesh collider follows by refitting its triangles in place.
///
/// The deformers are gathered from the player's vehicle and shared by every deformable; they are
/// gathered again when the player's vehicle changes or one of them is gone (a new level, the vehicle
/// switcher), so no deformable ever reads a deformer of a vehicle that no longer exists.
class Deformable : public Component {
  TAIGA_COMPONENT(Deformable)
 public:
  static inline std::vector<Ref<Deformer>> _deformers;  ///< the player vehicle's deformers, shared

  bool _restore = true;             ///< deformation may recover
  bool _updateCollider = true;      ///< the mesh collider follows
  bool _useDynamicNormal = false;   ///< press along the dynamic direction (set for meshes without normals)
  Vector3 _dynamicNormal;           ///< world direction for dynamic mode; zero: away from the nearest deformer
  float _fixedNormalDir = -1;       ///< sign on the mesh normals: -1 presses in, +1 pushes out
  float _deformMagnifier = 1;       ///< displacement at full deformation, mesh units
  float _effectRange = 1;           ///< surface distance that maps to 1
  float _deformerMinDistance = 4;   ///< a deformer farther than this from a vertex leaves it alone
  float fadeSpeed = 2;              ///< rate of the alpha update
  float darkening = 0.4f;           ///< how much darker fully pressed ground is drawn (0 none)

  /// Meshes farther than this from the player are not processed.
  static constexpr float kProcessDistance = 10;

  static void Reflect(TypeBuilder<Deformable>& t);
  void OnFirstFrame() override;
  void OnFrame() override;

  static float Remap(float val, float inLowerEnd, float inUpperEnd, float outLowerEnd, float outUpperEnd);
  /// The player's vehicle: the level controller's, or (in scenes without one) the chase camera's.
  static Transform* PlayerVehicle();
  /// Gathers `_deformers` anew when it is empty, stale or belongs to another vehicle.
  static void GatherDeformers();
  /// Runs the pass now; true when a vertex was affected (the mesh and collider were written).
  bool Deform();

  float alpha(int vertex) const { return colors_[size_t(vertex)].a; }
  const std::vector<Vector3>& vertices() const { return verts_; }

 private:
  void Init();
  void LocalizeHeatSources();
  bool DisplaceByMeshNormal();
  bool DeformByDynamicNormal();
  enum class Reach { None, Unchanged, Found };
  /// The nearest acting deformer's surface distance to vertex i (Found); Unchanged when one is within
  /// reach but the vertex cannot change this frame; None when no deformer reaches it.
  Reach NearestDeformer(size_t i, float& minDist, int& closest) const;
  /// The new alpha of vertex i for a nearest surface distance.
  void UpdateAlpha(size_t i, float minDist);
  /// Widens the moved region for the collider by one vertex's old and new position.
  void Moved(Vector3 before, Vector3 after);
  void Write();

  static inline Ref<Transform> gatheredFor_;
  bool ready_ = false;
  float viewDistance = 1;
  Ref<MeshFilter> _meshFilter;
  Ref<MeshCollider> _meshCollider;
  std::vector<Vector3> _bVertices, _bNormals, verts_;
  std::vector<Color> _bColors, colors_;
  std::vector<Vector3> _localDeformerPosition;
  std::vector<float> spacing_;     ///< per entry of _deformers, this frame
  std::vector<char> acting_;       ///< per entry of _deformers: it presses this frame
  std::vector<float> reach2_, near2_;  ///< squares of spacing + minimum distance, spacing + effect range
  float fadeStep_ = 0;             ///< frame time x fadeSpeed
  Vector3 reachMin_, reachMax_;    ///< local box outside which no deformer reaches
  Vector3 changedMin_, changedMax_;
  bool changed_ = false;
};

}  // namespace taiga
