/*
 * Answers ray casts and world settings for component code by forwarding each call to the physics
 * world of the current engine; nothing is kept here between calls. A ray's arguments are packed
 * into a RayQuery, the world answers with handles, and Convert turns each hit into the components
 * that game code works with.
 */
#include "platform/physics/Physics.h"

#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RigidBody.h"

namespace taiga {
namespace {

// Looked up anew on each call, so the calls follow whichever engine is current.
PhysicsSystem& System() { return Engine::Current().System<PhysicsSystem>(); }

RayQuery Query(Vector3 origin, Vector3 direction, float maxDistance, uint32_t mask, bool triggers) {
  RayQuery q;
  q.origin = origin;
  q.direction = direction;
  q.maxDistance = maxDistance;
  q.layerMask = mask;
  q.queryTriggers = triggers;
  return q;
}

RayQuery Query(Vector3 origin, Vector3 direction, float maxDistance, const RayFilter& f) {
  RayQuery q = Query(origin, direction, maxDistance, f.layerMask, f.queryTriggers);
  // With no body to ignore, ignoreBody stays the null handle.
  if (f.ignore) q.ignoreBody = f.ignore->handle();
  q.targets = f.targets;
  return q;
}

bool Convert(const RayHit& h, RaycastHit& out) {
  Collider* c = System().ColliderOf(h.collider);
  // A handle that leads to no collider component drops the hit, and out is left untouched.
  if (!c) return false;
  out.point = h.point;
  out.normal = h.normal;
  out.distance = h.distance;
  out.collider = c;
  out.rigidbody = c->attachedRigidbody();
  out.transform = &c->transform();
  return true;
}

}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, uint32_t mask, bool triggers) {
  // The hit is thrown away, but going through the other overload keeps both answers the same: a
  // hit that Convert refuses counts as a miss here too.
  RaycastHit ignored;
  return Raycast(origin, direction, ignored, maxDistance, mask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, uint32_t mask,
                      bool triggers) {
  std::optional<RayHit> h = System().world().Raycast(Query(origin, direction, maxDistance, mask, triggers));
  // Only the nearest hit is tried: if it can't be converted the result is false, with no second
  // look farther along the ray. On false, hit keeps its old contents.
  return h && Convert(*h, hit);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, uint32_t mask,
                                            bool triggers) {
  std::vector<RaycastHit> out;
  for (const RayHit& h : System().world().RaycastAll(Query(origin, direction, maxDistance, mask, triggers))) {
    RaycastHit r;
    // Dropped hits leave no gap and the world's order is kept: of three hits with the second
    // refused, the first and third are returned.
    if (Convert(h, r)) out.push_back(r);
  }
  return out;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, const RayFilter& filter) {
  std::optional<RayHit> h = System().world().Raycast(Query(origin, direction, maxDistance, filter));
  // As in the mask overload, hit is written only when the result is true.
  return h && Convert(*h, hit);
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            const RayFilter& filter) {
  std::vector<RaycastHit> out;
  for (const RayHit& h : System().world().RaycastAll(Query(origin, direction, maxDistance, filter))) {
    RaycastHit r;
    if (Convert(h, r)) out.push_back(r);
  }
  return out;
}

Vector3 Physics::gravity() { return System().world().gravity(); }
void Physics::SetGravity(Vector3 g) { System().world().SetGravity(g); }
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { System().world().IgnoreLayerCollision(a, b, ignore); }
bool Physics::GetIgnoreLayerCollision(int a, int b) { return System().world().GetIgnoreLayerCollision(a, b); }

}  // namespace taiga
