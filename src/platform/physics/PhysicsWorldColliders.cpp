/*
 * Adds, changes and removes the colliders of physics bodies. An edit that alters what a body is
 * built from runs between Detach and Attach, so the body is put together again from its current
 * collider list. UpdateCollider tries MoveInPlace first and the mesh path tries the shape's own
 * refit; both fall back to that rebuild. Unknown ids are ignored or answered with a default value.
 */
#include "platform/physics/PhysicsWorldImpl.h"

#include <algorithm>

namespace taiga {

using namespace physics_detail;

namespace {

bool SameGeometry(const ColliderGeometry& a, const ColliderGeometry& b) {
  return a.type == b.type && a.size == b.size && a.radius == b.radius && a.height == b.height &&
         a.direction == b.direction && a.convex == b.convex && a.mesh == b.mesh && a.heightfield == b.heightfield;
}

}  // namespace

// A collider that only moved, or changed material, is updated in place: rebuilding its body would drop
// the body's contacts and report them ending and beginning again.
bool PhysicsWorld::Impl::MoveInPlace(ColliderRec& c, const ColliderDesc& d) {
  const ColliderDesc& o = c.desc;
  // Nothing is written before this test, so after a false result the caller can still compare the
  // old desc with the new one.
  if (!c.shape || !SameGeometry(o.shape, d.shape) || o.isTrigger != d.isTrigger || o.enabled != d.enabled ||
      o.layer != d.layer)
    return false;
  BodyRec& b = *c.body;
  c.desc = d;
  c.desc.rotation = d.rotation.normalized();
  b.childEvents = std::any_of(b.children.begin(), b.children.end(), [](const ColliderRec* k) { return k->desc.contactEvents; });
  if (c.object) {
    c.object->setWorldTransform(OriginPose(b) * ColliderPose(c) * c.shape->offset());
    c.object->setFriction(d.friction);
    c.object->setRestitution(d.bounciness);
    world.updateSingleAabb(c.object.get());
  } else if (c.child >= 0 && b.compound) {
    // A compound child sits relative to the centre of mass the body was built with: with builtCom
    // (0,1,0), an unrotated collider at (0,3,0) and no shape offset, it lands at (0,2,0).
    b.compound->updateChildTransform(c.child, Translation(-b.builtCom) * ColliderPose(c) * c.shape->offset(), true);
    world.updateSingleAabb(b.rb.get());
  }
  return true;
}

ColliderId PhysicsWorld::AddCollider(BodyId bodyId, const ColliderDesc& desc) {
  BodyRec* b = impl_->bodies.Get(bodyId);
  if (!b) return {};
  auto rec = std::make_unique<ColliderRec>();
  ColliderRec* c = rec.get();
  c->body = b;
  c->desc = desc;
  c->desc.rotation = desc.rotation.normalized();
  c->shape = ColliderShape::Build(desc.shape, b->kind != BodyKind::Static);
  c->info = {b, c};
  c->id = impl_->colliders.Insert(std::move(rec));
  impl_->Detach(*b);
  b->colliders.push_back(c);
  impl_->Attach(*b);
  return c->id;
}

void PhysicsWorld::RemoveCollider(ColliderId id) {
  ColliderRec* c = impl_->colliders.Get(id);
  if (!c) return;
  BodyRec* b = c->body;
  impl_->Forget(*c);
  impl_->Detach(*b);
  // The body holds plain pointers, so this one goes before the map lets go of the record.
  std::erase(b->colliders, c);
  impl_->colliders.Remove(id);
  impl_->Attach(*b);
}

void PhysicsWorld::UpdateCollider(ColliderId id, const ColliderDesc& desc) {
  ColliderRec* c = impl_->colliders.Get(id);
  if (!c) return;
  if (impl_->MoveInPlace(*c, desc)) return;
  // Tracked contacts are dropped here only when the collider is disabled or changes between
  // trigger and solid. The test needs the old desc, so it comes before the assignment below.
  if (!desc.enabled || desc.isTrigger != c->desc.isTrigger) impl_->Forget(*c);
  BodyRec* b = c->body;
  impl_->Detach(*b);
  c->desc = desc;
  c->desc.rotation = desc.rotation.normalized();
  c->shape = ColliderShape::Build(desc.shape, b->kind != BodyKind::Static);
  impl_->Attach(*b);
}

void PhysicsWorld::RefitMesh(ColliderId id, Vector3 changedMin, Vector3 changedMax) {
  ColliderRec* c = impl_->colliders.Get(id);
  if (!c || !c->shape || !c->desc.shape.mesh) return;
  if (c->body->kind == BodyKind::Static && c->shape->RefitMesh(*c->desc.shape.mesh, changedMin, changedMax)) {
    if (c->object) impl_->world.updateSingleAabb(c->object.get());
    return;
  }
  // Moved beyond the tree's room, or a hull on a moving body: build the shape again.
  BodyRec* b = c->body;
  impl_->Detach(*b);
  c->shape = ColliderShape::Build(c->desc.shape, b->kind != BodyKind::Static);
  impl_->Attach(*b);
}

const ColliderDesc& PhysicsWorld::GetCollider(ColliderId id) const {
  // Static, so the reference returned for an unknown id stays valid after the call.
  static const ColliderDesc none;
  const ColliderRec* c = impl_->colliders.Get(id);
  return c ? c->desc : none;
}

BodyId PhysicsWorld::GetColliderBody(ColliderId id) const {
  const ColliderRec* c = impl_->colliders.Get(id);
  return c ? c->body->id : BodyId{};
}

}  // namespace taiga
