/*
 * Builds a collision shape from the drawn mesh once, at creation; later changes of the mesh are
 * not followed.
 */
#include "equipment/CargoHull.h"

#include "platform/physics/MeshCollider.h"
#include "platform/render/Mesh.h"
#include "platform/render/components/MeshFilter.h"

namespace taiga {

TAIGA_REGISTER(CargoHull)

void CargoHull::Reflect(TypeBuilder<CargoHull>&) {}

void CargoHull::OnCreated() {
  auto* filter = GetComponent<MeshFilter>();
  auto* collider = GetComponent<MeshCollider>();
  // With any of the three missing, the collider keeps the shape and convex setting it had.
  if (!filter || !collider || !filter->sharedMesh()) return;
  auto shape = std::make_shared<MeshShape>();
  shape->vertices = filter->sharedMesh()->vertices();
  shape->triangles = filter->sharedMesh()->triangles();
  collider->convex = true;
  collider->SetMesh(std::move(shape));
}

}  // namespace taiga
