/*
 * Presses mesh vertices near the vehicle's deformers and lets them recover. Init copies the mesh's
 * rest state and sets ready_, without which no pass runs. A pass refreshes the shared deformer
 * list, has LocalizeHeatSources turn it into local positions and squared ranges, then takes each
 * vertex through NearestDeformer, UpdateAlpha and one of two displacement rules. Positions are
 * rebuilt from the rest copy, so the alpha is what carries deformation from frame to frame. Moved
 * collects the changed region, and Write passes the result to mesh and collider.
 */
#include "damage/Deformable.h"

#include <cmath>
#include <limits>

#include "cameras/VdxCarCamera.h"
#include "core/LevelState.h"
#include "damage/Deformer.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/components/MeshFilter.h"

namespace taiga {

TAIGA_REGISTER(Deformable)

namespace {
/// Room the collider's triangle tree keeps beyond the full displacement, m.
constexpr float kColliderRoom = 0.1f;
}  // namespace

void Deformable::Reflect(TypeBuilder<Deformable>& t) {
  using C = Deformable;
  TAIGA_FIELDS(t, C, _restore, _updateCollider, _useDynamicNormal, _dynamicNormal, _fixedNormalDir,
               _deformMagnifier, _effectRange, _deformerMinDistance, fadeSpeed, darkening);
}

float Deformable::Remap(float val, float inLowerEnd, float inUpperEnd, float outLowerEnd, float outUpperEnd) {
  // Linear and not clamped: 3 on the range 0..2 mapped to 0..1 gives 1.5. UpdateAlpha needs
  // results above 1 to make ground recover.
  return (val - inLowerEnd) * (outUpperEnd - outLowerEnd) / (inUpperEnd - inLowerEnd) + outLowerEnd;
}

Transform* Deformable::PlayerVehicle() {
  // A running level decides alone, even when it has no truck; the camera is asked only when there
  // is no level.
  if (const LevelState* level = LevelState::Current()) return level->PlayerTruck();
  VdxCarCamera* chase = FindObjectOfType<VdxCarCamera>();
  return chase ? chase->playerCar.get() : nullptr;
}

void Deformable::GatherDeformers() {
  Transform* vehicle = PlayerVehicle();
  // An empty list counts as stale, so a vehicle without deformers is searched again on every call.
  bool stale = _deformers.empty() || gatheredFor_.get() != vehicle;
  for (const auto& d : _deformers) stale = stale || !d;
  if (!stale) return;
  _deformers.clear();
  gatheredFor_ = vehicle;
  if (!vehicle) return;
  for (Deformer* d : vehicle->object().GetComponentsInChildren<Deformer>(true)) _deformers.push_back(d);
}

void Deformable::OnFirstFrame() { Init(); }

void Deformable::Init() {
  GatherDeformers();
  _meshFilter = GetComponent<MeshFilter>();
  _meshCollider = GetComponent<MeshCollider>();
  // Leaves ready_ false, which turns OnFrame and Deform into no-ops.
  if (!_meshFilter || !_meshFilter->sharedMesh()) return;
  // Always this object's own copy: content shapes are shared by every object with the same description.
  Mesh& mesh = _meshFilter->mesh();
  _bVertices = mesh.vertices();
  _bNormals = mesh.normals();
  if (_bNormals.size() != _bVertices.size()) {
    _bNormals.clear();
    _useDynamicNormal = true;
  }
  // The alpha starts untouched; the colours the ground is drawn with stay.
  _bColors = mesh.colors();
  // Vertices without a colour get white, so that the colour arrays match the vertices index for
  // index.
  _bColors.resize(_bVertices.size(), Color::white());
  for (Color& c : _bColors) c.a = 1;
  colors_ = _bColors;
  verts_ = _bVertices;
  mesh.SetColors(colors_);
  if (_updateCollider && _meshCollider) {
    auto shape = std::make_shared<MeshShape>();
    shape->vertices = _bVertices;
    shape->triangles = mesh.triangles();
    // Uses the magnitude because the magnifier may be negative; the default of 1 gives 1.1 m.
    shape->refitMargin = std::fabs(_deformMagnifier) + kColliderRoom;
    _meshCollider->SetMesh(std::move(shape));
  }
  ready_ = true;
}

void Deformable::OnFrame() {
  Transform* player = PlayerVehicle();
  if (!ready_ || !player) return;
  // Measured between the two origins, not to the nearest vertex, so a mesh reaching far from its
  // origin can be skipped while the vehicle is on it.
  if (Vector3::Distance(transform().position(), player->position()) > kProcessDistance) return;
  Deform();
}

bool Deformable::Deform() {
  if (!ready_) return false;
  GatherDeformers();
  const bool modified = _useDynamicNormal ? DeformByDynamicNormal() : DisplaceByMeshNormal();
  if (modified) Write();
  return modified;
}

void Deformable::LocalizeHeatSources() {
  const Transform& self = transform();
  // These arrays share their index with _deformers. Entries that are gone or not pressing keep
  // acting_ at 0, which makes NearestDeformer pass over them.
  _localDeformerPosition.resize(_deformers.size());
  spacing_.assign(_deformers.size(), 0);
  acting_.assign(_deformers.size(), 0);
  reach2_.assign(_deformers.size(), -1);
  near2_.assign(_deformers.size(), -1);
  fadeStep_ = Time::deltaTime() * fadeSpeed;
  bool any = false;
  for (size_t j = 0; j < _deformers.size(); ++j) {
    Deformer* d = _deformers[j].get();
    if (!d) continue;
    _localDeformerPosition[j] = self.InverseTransformPoint(d->transform().position());
    if (!d->Acts()) continue;
    acting_[j] = 1;
    spacing_[j] = d->Spacing();
    // With a spacing of 0.5 and the default ranges, reach is 4.5 and near is 1.5, stored as 20.25
    // and 2.25 so that most comparisons need no square root.
    const float reach = d->Spacing() + _deformerMinDistance, near = d->Spacing() + _effectRange;
    // A negative reach can never be met (distances are not negative); -1 keeps every square above it.
    reach2_[j] = reach >= 0 ? reach * reach : -1;
    near2_[j] = near > 0 ? near * near : 0;
    if (reach < 0) continue;
    const Vector3 r{reach, reach, reach}, p = _localDeformerPosition[j];
    reachMin_ = any ? Vector3::Min(reachMin_, p - r) : p - r;
    reachMax_ = any ? Vector3::Max(reachMax_, p + r) : p + r;
    any = true;
  }
  // Any x is either below 1 or above -1, so the box test in NearestDeformer rejects every vertex.
  if (!any) reachMin_ = Vector3{1, 1, 1}, reachMax_ = Vector3{-1, -1, -1};  // an empty box
}

Deformable::Reach Deformable::NearestDeformer(size_t i, float& minDist, int& closest) const {
  const Vector3 v = verts_[i];
  // Outside the box no deformer can come within reach: the same result without the distances.
  if (v.x < reachMin_.x || v.y < reachMin_.y || v.z < reachMin_.z || v.x > reachMax_.x || v.y > reachMax_.y ||
      v.z > reachMax_.z)
    return Reach::None;
  // An untouched vertex changes only with a deformer nearer than the effect range (any other one gives a
  // remapped distance of 1 or more, which leaves alpha at 1), so only those need the exact distance.
  const bool untouched = colors_[i].a >= 1 && _effectRange > 0;
  bool qualified = false;
  minDist = std::numeric_limits<float>::max();
  closest = -1;
  for (size_t j = 0; j < spacing_.size(); ++j) {
    if (!acting_[j]) continue;
    const Vector3 e = v - _localDeformerPosition[j];
    const float d2 = e.x * e.x + e.y * e.y + e.z * e.z;
    if (d2 > reach2_[j]) continue;  // farther than its spacing plus the minimum distance
    // Set before the skip below, so a vertex that is reached but cannot change reports Unchanged
    // instead of None.
    qualified = true;
    if (untouched && d2 >= near2_[j]) continue;
    // Negative when the vertex lies inside the spacing; the remapped distance then drops below 0
    // and the ground is pressed faster.
    const float d = std::sqrt(d2) - spacing_[j];
    if (d <= _deformerMinDistance && d < minDist) {
      minDist = d;
      closest = int(j);
    }
  }
  if (closest >= 0) return Reach::Found;
  return qualified ? Reach::Unchanged : Reach::None;
}

void Deformable::UpdateAlpha(size_t i, float minDist) {
  const float r = Remap(minDist, 0, _effectRange, 0, 1);
  float& a = colors_[i].a;
  // The sign decides the direction. At distance 0.25, range 1 and a fade step of 0.04, k is 0.03
  // and alpha falls from 1 to 0.97; at distance 2, k is -0.04 and alpha rises.
  const float k = (viewDistance - r) * fadeStep_;
  // Without _restore the minimum discards any rise, so pressed ground stays pressed.
  a = _restore ? Mathf::Clamp01(a - k) : std::min(a, Mathf::Clamp01(a - k));
  // Shading starts from the rest colours, so it does not build up over frames: alpha 0.5 with
  // darkening 0.4 gives a factor of 0.8.
  const float shade = 1 - darkening * (1 - a);
  colors_[i].r = _bColors[i].r * shade;
  colors_[i].g = _bColors[i].g * shade;
  colors_[i].b = _bColors[i].b * shade;
}

bool Deformable::DisplaceByMeshNormal() {
  bool modified = false;
  // Values between -1 and 1 also scale the depth: -0.5 presses in half as far.
  const float orient = Mathf::Clamp(_fixedNormalDir, -1.0f, 1.0f);
  LocalizeHeatSources();
  for (size_t i = 0; i < verts_.size(); ++i) {
    float minDist;
    int closest;
    const Reach reach = NearestDeformer(i, minDist, closest);
    if (reach == Reach::None) continue;
    // Being in reach already makes Deform write the mesh, even if the vertex keeps its place; the
    // collider depends on Moved instead.
    modified = true;
    if (reach == Reach::Unchanged) continue;
    const Vector3 before = verts_[i];
    UpdateAlpha(i, minDist);
    verts_[i] = _bVertices[i] + _bNormals[i] * ((1 - colors_[i].a) * orient * _deformMagnifier);
    Moved(before, verts_[i]);
  }
  return modified;
}

bool Deformable::DeformByDynamicNormal() {
  bool modified = false;
  LocalizeHeatSources();
  // Vertices are in mesh space, so the world direction has to be converted once before the loop.
  const Vector3 fixedDirection = transform().InverseTransformDirection(_dynamicNormal);
  const bool away = _dynamicNormal == Vector3::zero();
  for (size_t i = 0; i < verts_.size(); ++i) {
    float minDist;
    int closest;
    const Reach reach = NearestDeformer(i, minDist, closest);
    if (reach == Reach::None) continue;
    modified = true;
    if (reach == Reach::Unchanged) continue;
    const Vector3 before = verts_[i];
    UpdateAlpha(i, minDist);
    // Taken from the rest position, so earlier displacement does not turn the direction.
    const Vector3 direction = away ? (_bVertices[i] - _localDeformerPosition[size_t(closest)]).normalized() : fixedDirection;
    verts_[i] = _bVertices[i] + direction * ((1 - colors_[i].a) * _deformMagnifier);
    Moved(before, verts_[i]);
  }
  return modified;
}

void Deformable::Moved(Vector3 before, Vector3 after) {
  // Vertices that kept their place (recovered ones at rest) leave the collider's tree alone.
  if (before.x == after.x && before.y == after.y && before.z == after.z) return;
  // Both the old and the new place are included, since the collider's tree must be updated where
  // the surface was as well as where it is now.
  const Vector3 lo = Vector3::Min(before, after), hi = Vector3::Max(before, after);
  changedMin_ = changed_ ? Vector3::Min(changedMin_, lo) : lo;
  changedMax_ = changed_ ? Vector3::Max(changedMax_, hi) : hi;
  changed_ = true;
}

void Deformable::Write() {
  if (!_meshFilter) return;
  Mesh& mesh = _meshFilter->mesh();
  mesh.SetVertices(verts_);
  mesh.SetColors(colors_);
  mesh.RecalculateBounds();
  if (_updateCollider && _meshCollider && mesh.triangles().size() >= 4 && changed_)
    _meshCollider->MoveVertices(verts_, changedMin_, changedMax_);
  // Clearing the flag is enough to start a new region, because the next Moved call then overwrites
  // both corners.
  changed_ = false;
}

}  // namespace taiga
