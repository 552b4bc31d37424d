#include "platform/render/components/MeshFilter.h"

#include "platform/engine/Engine.h"
#include "platform/render/RenderSystem.h"

namespace taiga {

TAIGA_REGISTER(MeshFilter)

void MeshFilter::Reflect(TypeBuilder<MeshFilter>& t) {
  t.Field("shape", &MeshFilter::shape)
      .Field("size", &MeshFilter::size)
      .Field("radius", &MeshFilter::radius)
      .Field("height", &MeshFilter::height)
      .Field("segments", &MeshFilter::segments)
      .Field("subdivisions", &MeshFilter::subdivisions);
}

ShapeDesc MeshFilter::desc() const {
  return {shape, size, radius, height, segments, subdivisions};
}

void MeshFilter::OnCreated() {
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
