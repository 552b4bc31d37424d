#include "platform/physics/PhysicsWorldImpl.h"

#include <algorithm>

namespace taiga {

using namespace physics_detail;

namespace {

const float kMaxRayLength = 1e4f;  // m; longer rays are cut here (Bullet's boxes lose precision beyond)

}  // namespace

bool PhysicsWorld::Impl::StartsInside(const ColliderRec& c, Vector3 origin) const {
  const btTransform pose = OriginPose(*c.body) * ColliderPose(c);
  return ColliderShape::Contains(c.desc.shape, FromBt(pose.inverse() * ToBt(origin)));
}

// Everything the hit filter below would refuse and that is known before the narrow phase (the body, and
// for colliders with an object of their own the layer, trigger flag and kind) is refused here, so no
// triangle or convex test is spent on it.
bool PhysicsWorld::Impl::MayHit(const RayQuery& query, const btBroadphaseProxy* proxy) {
  const ObjectInfo* info = InfoOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
  if (!info || (query.ignoreBody && info->body->id == query.ignoreBody)) return false;
  const ColliderRec* c = info->collider;
  const bool staticSolid = info->body->kind == BodyKind::Static && c && !c->desc.isTrigger;
  if (query.targets == RayTargets::NoStaticSolids && staticSolid) return false;
  if (query.targets == RayTargets::StaticSolidsOnly && !staticSolid) return false;
  if (!c) return true;
  if (!(query.layerMask & (1u << std::clamp(c->desc.layer, 0, 31)))) return false;
  return !c->desc.isTrigger || query.queryTriggers;
}

const physics_detail::ColliderRec* PhysicsWorld::Impl::Hits(const RayQuery& query, const btCollisionObject* o, int child) {
  const ColliderRec* c = ColliderOf(o, child);
  if (!c || !(query.layerMask & (1u << std::clamp(c->desc.layer, 0, 31)))) return nullptr;
  if (c->desc.isTrigger && !query.queryTriggers) return nullptr;
  return c;
}

struct PhysicsWorld::Impl::RayCallback : btCollisionWorld::RayResultCallback {
  const Impl& impl;
  const RayQuery& query;
  float length;
  bool closest;
  std::vector<RayHit> hits;  ///< every hit (closest: unused)
  RayHit best;               ///< closest: the nearest hit so far
  bool any = false;

  RayCallback(const Impl& i, const RayQuery& q, float len, bool c) : impl(i), query(q), length(len), closest(c) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return impl.MayHit(query, proxy); }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    const ColliderRec* c = Hits(query, r.m_collisionObject, child);
    if (!c) return m_closestHitFraction;
    if (impl.StartsInside(*c, query.origin)) return m_closestHitFraction;
    const Vector3 dir = query.direction.normalized();
    float distance = r.m_hitFraction * length;
    btVector3 n = normalInWorld ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    Vector3 normal = FromBt(n).normalized();
    if (!Refine(*c, dir, distance, normal)) return m_closestHitFraction;
    if (Vector3::Dot(normal, dir) > 0) normal = -normal;
    m_collisionObject = r.m_collisionObject;
    if (!closest) {
      hits.push_back({query.origin + dir * distance, normal, distance, c->id, c->body->id});
      return m_closestHitFraction;
    }
    if (!any || distance < best.distance) best = {query.origin + dir * distance, normal, distance, c->id, c->body->id};
    any = true;
    m_closestHitFraction = std::min(m_closestHitFraction, distance / length);
    return m_closestHitFraction;
  }

  // Boxes and spheres get an exact hit in place of Bullet's approximate one.
  bool Refine(const ColliderRec& c, Vector3 dir, float& distance, Vector3& normal) const {
    const btTransform pose = impl.OriginPose(*c.body) * ColliderPose(c);
    const btTransform inv = pose.inverse();
    float exactDistance;
    Vector3 localNormal;
    bool exact;
    const Vector3 o = FromBt(inv * ToBt(query.origin));
    const Vector3 d = FromBt(inv.getBasis() * ToBt(dir));
    if (!ColliderShape::IntersectRay(c.desc.shape, o, d, exactDistance, localNormal, exact)) return false;
    if (!exact) return true;
    if (exactDistance > length) return false;
    distance = exactDistance;
    normal = FromBt(pose.getBasis() * ToBt(localNormal));
    return true;
  }
};

// The nearest hit without building a list (wheel rays, Raycast).
bool PhysicsWorld::Impl::CastClosest(const RayQuery& q, RayHit& out) const {
  const Vector3 dir = q.direction.normalized();
  const float length = std::min(q.maxDistance, kMaxRayLength);
  if (dir.sqrMagnitude() == 0 || length <= 0) return false;
  RayCallback cb(*this, q, length, true);
  world.rayTest(ToBt(q.origin), ToBt(q.origin + dir * length), cb);
  if (cb.any) out = cb.best;
  return cb.any;
}

// Every hit, once per collider (its nearest), nearest first.
std::vector<RayHit> PhysicsWorld::Impl::CastAll(const RayQuery& q) const {
  const Vector3 dir = q.direction.normalized();
  const float length = std::min(q.maxDistance, kMaxRayLength);
  if (dir.sqrMagnitude() == 0 || length <= 0) return {};
  RayCallback cb(*this, q, length, false);
  world.rayTest(ToBt(q.origin), ToBt(q.origin + dir * length), cb);
  std::sort(cb.hits.begin(), cb.hits.end(), [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
  // Bullet may report a collider several times (triangle edges, several triangles); keep its nearest.
  std::vector<RayHit> unique;
  for (const RayHit& h : cb.hits)
    if (std::none_of(unique.begin(), unique.end(), [&](const RayHit& u) { return u.collider == h.collider; }))
      unique.push_back(h);
  return unique;
}

std::optional<RayHit> PhysicsWorld::Raycast(const RayQuery& q) const {
  RayHit hit;
  if (!impl_->CastClosest(q, hit)) return std::nullopt;
  return hit;
}

std::vector<RayHit> PhysicsWorld::RaycastAll(const RayQuery& q) const { return impl_->CastAll(q); }

}  // namespace taiga
