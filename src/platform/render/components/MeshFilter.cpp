/*
 * Takes a shared mesh for the described shape at creation and replaces it with a private copy once
 * a caller asks to write.
 */
#include "platform/render/components/MeshFilter.h"

#include "platform/engine/Engine.h"
#include "platform/render/RenderSystem.h"

namespace taiga {

TAIGA_REGISTER(MeshFilter)

void MeshFilter::Reflect(TypeBuilder<MeshFilter>& t) {
  TAIGA_FIELDS(t, MeshFilter, shape, size, radius, height, segments, subdivisions);
}

ShapeDesc MeshFilter::desc() const {
  return {shape, size, radius, height, segments, subdivisions};
}

void MeshFilter::OnCreated() {
  // A mesh set before creation wins over the described shape.
  if (!mesh_ && !shape.empty()) mesh_ = object().engine().System<RenderSystem>().SharedShape(desc());
}

Mesh& MeshFilter::mesh() {
  if (!unique_) {
    mesh_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
    unique_ = true;
  }
  return *mesh_;
}

}  // namespace taiga
