/*
 * Joins a body's plain child parts into one mesh per material when the component is created.
 * OnCreated sorts the direct children into groups by MaterialKey, then Append adds each part of a
 * group of two or more to a new mesh in body space, with its colour multiplied into the vertices.
 * The joined parts' renderers go off and their names stay in mergedParts, which lets a copy of the
 * body recognise them and merge again.
 */
#include "vehicle/BodyMeshMerge.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

#include "platform/physics/Collider.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/components/MeshFilter.h"
#include "platform/render/components/MeshRenderer.h"

namespace taiga {

TAIGA_REGISTER(BodyMeshMerge)

namespace {
constexpr const char* kMergedName = "Merged Body ";

/// What parts must share to draw as one mesh: everything a material holds but the colour, which goes into
/// the vertices.
using MaterialKey = std::tuple<std::string, float, float, float, float, int, int, bool, float, float, int>;

// The layer belongs to the key because a merged object has a single layer, taken from the first
// part of its group.
MaterialKey KeyOf(const MeshRenderer& r) {
  return {r.materialName, r.emission.r, r.emission.g, r.emission.b, r.emission.a, int(r.shading), int(r.blend),
          r.doubleSided, r.wave, r.translucency, r.object().layer};
}

/// A direct child that draws one mesh and does nothing else (colliders aside), or nullptr.
MeshRenderer* PlainPart(SceneObject& o) {
  if (!o.activeSelf() || !o.transform().children().empty()) return nullptr;
  MeshRenderer* renderer = o.GetComponent<MeshRenderer>();
  MeshFilter* filter = o.GetComponent<MeshFilter>();
  if (!renderer || !filter) return nullptr;
  for (const auto& c : o.components()) {
    Component* comp = c.get();
    // Compares instances, not types, so a second renderer on the object also rules the part out.
    if (comp != renderer && comp != filter && !dynamic_cast<Collider*>(comp)) return nullptr;
  }
  return renderer;
}

/// Appends `part` (its mesh in its own space, drawn in `color`) to `out` in the space `toBody` maps into.
void Append(Mesh& out, const Mesh& part, const Matrix4x4& toBody, Color color, bool withUv) {
  std::vector<Vector3> vertices = out.vertices(), normals = out.normals();
  std::vector<Color> colors = out.colors();
  std::vector<Vector2> uv = out.uv();
  std::vector<int> triangles = out.triangles();
  // Part indices are shifted past the vertices already in the mesh: with 24 there, the part's
  // index 0 becomes 24.
  const int base = int(vertices.size());
  // The inverse transpose keeps normals perpendicular to their surfaces when a part is scaled
  // unevenly.
  const Matrix4x4 normalMatrix = toBody.inverse().transpose();
  // A negative triple product of the mapped axes means the transform mirrors. Scale (-1, 1, 1)
  // gives the cross product (0, 0, -1) and the dot product -1; two corners of each triangle are
  // then swapped below, or its faces would point inwards.
  const bool mirrored = Vector3::Dot(Vector3::Cross(toBody.MultiplyVector({1, 0, 0}), toBody.MultiplyVector({0, 1, 0})),
                                     toBody.MultiplyVector({0, 0, 1})) < 0;
  const auto& pv = part.vertices();
  for (size_t i = 0; i < pv.size(); ++i) {
    vertices.push_back(toBody.MultiplyPoint3x4(pv[i]));
    normals.push_back(i < part.normals().size() ? normalMatrix.MultiplyVector(part.normals()[i]).normalized()
                                                : Vector3::up());
    colors.push_back(i < part.colors().size() ? part.colors()[i] * color : color);
    // Parts without texture coordinates are padded with zeros, so that the array stays as long as
    // the vertex array.
    if (withUv) uv.push_back(i < part.uv().size() ? part.uv()[i] : Vector2{0, 0});
  }
  const auto& pt = part.triangles();
  for (size_t i = 0; i + 2 < pt.size(); i += 3) {
    if (std::max({pt[i], pt[i + 1], pt[i + 2]}) >= int(pv.size()) || std::min({pt[i], pt[i + 1], pt[i + 2]}) < 0)
      continue;  // a triangle the part would not draw either
    triangles.push_back(base + pt[i]);
    triangles.push_back(base + (mirrored ? pt[i + 2] : pt[i + 1]));
    triangles.push_back(base + (mirrored ? pt[i + 1] : pt[i + 2]));
  }
  out.SetVertices(std::move(vertices));
  out.SetNormals(std::move(normals));
  out.SetColors(std::move(colors));
  if (withUv) out.SetUV(std::move(uv));
  out.SetTriangles(std::move(triangles));
}
}  // namespace

void BodyMeshMerge::Reflect(TypeBuilder<BodyMeshMerge>& t) { TAIGA_FIELDS(t, BodyMeshMerge, mergedParts); }

bool BodyMeshMerge::IsMergedMesh(const MeshRenderer& renderer) {
  const Transform* parent = renderer.transform().parent();
  return parent && parent->object().GetComponent<BodyMeshMerge>() &&
         renderer.object().name.rfind(kMergedName, 0) == 0;
}

void BodyMeshMerge::OnCreated() {
  Engine& engine = object().engine();
  // A copy of a merged body arrives with its parts' renderers off and empty merged objects: merge again.
  const std::vector<std::string> before = std::move(mergedParts);
  mergedParts.clear();
  struct Group {
    MeshRenderer* first = nullptr;
    std::vector<MeshRenderer*> parts;
  };
  std::map<MaterialKey, Group> groups;
  // Keeps the groups in the order their first part appears among the children; walking the map
  // would number the merged objects by material key instead.
  std::vector<MaterialKey> order;
  std::vector<SceneObject*> stale;
  for (Transform* child : transform().children()) {
    MeshRenderer* r = PlainPart(child->object());
    if (!r) continue;
    if (IsMergedMesh(*r)) {
      stale.push_back(&child->object());
      continue;
    }
    // A renderer that is off normally leaves its part out, but in a copied body the earlier merge
    // switched it off. The saved names tell the two cases apart.
    const bool wasMerged = std::find(before.begin(), before.end(), child->object().name) != before.end();
    if (!r->enabled() && !wasMerged) continue;
    if (r->color.a <= 0) {  // hidden: draws nothing
      r->SetEnabled(false);
      continue;
    }
    MeshFilter* filter = r->GetComponent<MeshFilter>();
    // A part given only as a shape description gets its shared mesh here, since grouping needs a
    // mesh to copy from.
    if (!filter->sharedMesh() && !filter->shape.empty())
      filter->SetSharedMesh(engine.System<RenderSystem>().SharedShape(filter->desc()));
    if (!filter->sharedMesh()) continue;
    const MaterialKey key = KeyOf(*r);
    Group& g = groups[key];
    if (!g.first) {
      g.first = r;
      order.push_back(key);
    }
    g.parts.push_back(r);
  }
  // Old merged objects are destroyed only after the walk over the children, so the list does not
  // change while it is read.
  for (SceneObject* o : stale) engine.Destroy(o);
  merged_.clear();
  const Matrix4x4 toLocal = transform().worldToLocalMatrix();
  for (const MaterialKey& key : order) {
    Group& g = groups[key];
    if (g.parts.size() < 2) continue;  // nothing to gain
    auto mesh = std::make_shared<Mesh>();
    mesh->name = object().name + " merged";
    const bool withUv = std::any_of(g.parts.begin(), g.parts.end(), [](MeshRenderer* r) {
      return !r->GetComponent<MeshFilter>()->sharedMesh()->uv().empty();
    });
    for (MeshRenderer* r : g.parts) {
      // Maps the part's space to the world and from there into the body's space, so the merged
      // object can sit under the body without an offset of its own.
      Append(*mesh, *r->GetComponent<MeshFilter>()->sharedMesh(), toLocal * r->transform().localToWorldMatrix(),
             r->color, withUv);
      r->SetEnabled(false);
      mergedParts.push_back(r->object().name);
    }
    mesh->RecalculateBounds();
    SceneObject* o = engine.CreateObject(kMergedName + std::to_string(merged_.size()), &transform());
    o->layer = g.first->object().layer;
    o->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
    MeshRenderer* r = o->AddComponent<MeshRenderer>();
    r->materialName = g.first->materialName;
    // The part colours are already in the vertices, so the material colour stays neutral.
    r->color = Color::white();
    r->emission = g.first->emission;
    r->shading = g.first->shading;
    r->blend = g.first->blend;
    r->doubleSided = g.first->doubleSided;
    r->wave = g.first->wave;
    r->translucency = g.first->translucency;
    merged_.push_back(o);
  }
}

}  // namespace taiga
