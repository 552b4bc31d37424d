/*
 * Looks up a tree mesh by model, variant and foot in a cache common to all components, building it
 * on a miss.
 */
#include "world/map/TreeModelMesh.h"

#include <map>
#include <memory>
#include <tuple>

#include "platform/engine/Api.h"
#include "platform/render/components/MeshFilter.h"
#include "world/map/TreeModels.h"

namespace taiga {

TAIGA_REGISTER(TreeModelMesh)

void TreeModelMesh::Reflect(TypeBuilder<TreeModelMesh>& t) { TAIGA_FIELDS(t, TreeModelMesh, model, variant, foot); }

void TreeModelMesh::OnCreated() {
  // Checked first, so an unknown name adds neither a MeshFilter nor a cache entry.
  if (!TreeModels::Known(model)) {
    Log::Error("TreeModelMesh on '" + object().name + "': unknown model '" + model + "'");
    return;
  }
  MeshFilter* filter = GetComponent<MeshFilter>();
  if (!filter) filter = object().AddComponent<MeshFilter>();
  using Key = std::tuple<std::string, int, float, float, float>;
  // Weak pointers, so the cache alone keeps no mesh alive.
  static std::map<Key, std::weak_ptr<Mesh>> shared;
  const Key key{model, variant, foot.x, foot.y, foot.z};
  // A new key and an expired mesh both give null here, so either leads to a build.
  std::shared_ptr<Mesh> mesh = shared[key].lock();
  if (!mesh) {
    FlatMesh moved;
    moved.Append(TreeModels::Near(model, variant), foot);
    mesh = std::make_shared<Mesh>(moved.Build(model));
    shared[key] = mesh;
  }
  filter->SetSharedMesh(mesh);
}

}  // namespace taiga
