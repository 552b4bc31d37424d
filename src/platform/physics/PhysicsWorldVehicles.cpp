#include "platform/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace taiga {

using namespace physics_detail;

WheelGround PhysicsWorld::Impl::CastWheel(const BodyRec& b, const VehicleBody& vb, WheelRec& w) const {
  const WheelDesc& d = w.wheel.desc;
  Vector3 top;
  Quaternion frame;
  WheelSolver::WheelFrame(vb, d, top, frame);
  const Vector3 up = frame * Vector3::up();
  RayQuery q;
  q.origin = top + up * d.radius;
  q.direction = -up;
  q.maxDistance = d.suspensionDistance + 2 * d.radius;
  q.layerMask = uint32_t(d.layerMask) & CollidesWithMask(b.settings.layer);
  q.queryTriggers = false;
  q.ignoreBody = b.id;
  RayHit hit;
  if (!(d.contactQuery == WheelContactQuery::Tyre ? CastTyre(q, w, frame, hit) : CastClosest(q, hit))) return {};
  WheelGround g{true, hit.point, hit.normal, {}, hit.collider};
  if (const BodyRec* ground = bodies.Get(hit.body); ground && ground->rb)
    g.groundVelocity = FromBt(ground->rb->getVelocityInLocalPoint(ToBt(g.point) - ground->rb->getCenterOfMassPosition()));
  return g;
}

// Under the tread the tyre meets the ground where its circle first touches it: rays down the strut at
// points along the tread's length (out to 45 degrees of the rim each way) and across its width. A ray
// `ahead` m in front of the centre that hits `t` m down would touch the circle with the centre
// sqrt(r^2 - ahead^2) above the hit; the highest such centre wins (`rise`, above the strut's lowest
// reach). Its contact normal runs from the hit to that centre, with the point set so the strut formula
// of the solver gives that centre exactly. `q` is the centre ray.
bool PhysicsWorld::Impl::CastTread(const RayQuery& q, const WheelDesc& d, Quaternion frame, RayHit& out,
                                   float& rise) const {
  static constexpr float kAlong[] = {0, -0.259f, 0.259f, -0.5f, 0.5f, -0.707f, 0.707f};  // sin 0, 15, 30, 45 deg
  const Vector3 up = -q.direction, forward = frame * Vector3::forward(), right = frame * Vector3::right();
  const float r = d.radius;
  // Another sample must lift the tyre this much more than the centre line to take over, so flat
  // ground keeps the plain ray's contact (no sideways or fore-and-aft push from rounding).
  constexpr float kMargin = 0.002f;
  bool any = false, rounded = false;
  Vector3 bestCentre;
  auto probe = [&](Vector3 offset, float ahead) {
    RayQuery p = q;
    p.origin += offset;
    RayHit hit;
    if (!CastClosest(p, hit)) return;
    const float lift = std::sqrt(std::max(r * r - ahead * ahead, 0.0f));
    const float touch = q.maxDistance - hit.distance + lift;
    if (any && touch <= rise + kMargin) return;
    any = true;
    rise = touch;
    out = hit;
    rounded = ahead != 0;
    bestCentre = hit.point - offset + up * lift;  // the centre on the strut when the tyre touches there
  };
  for (float s : kAlong) probe(forward * (s * r), s * r);
  // Across the tread the tyre is flat: ground under its side keeps the surface's own normal.
  for (float side : {-0.4f, 0.4f}) probe(right * (side * d.width), 0);
  if (!any || !rounded) return any;
  Vector3 n = bestCentre - out.point;
  if (n.sqrMagnitude() < 1e-8f || Vector3::Dot(n, up) <= 0) return true;  // keep the surface's own normal
  n = n.normalized();
  const float cosine = Vector3::Dot(n, up);
  out.normal = n;
  out.point += n * (r * (1 - cosine));
  return true;
}

// The tread's rays reach an edge ahead (a log, a kerb) late: only once a ray lies over it, by which time
// the tyre has sunk into it, and never beyond 45 degrees up the tyre's front. So the tyre's cylinder is
// swept down its travel too. Where it touches higher than the rays say, its contact takes over, its
// normal (forward and up against a log) turning in over the first millimetres: drive torque climbs the
// edge, and the wheel rises with the tyre's shape instead of jumping when a ray reaches the log. A ray as
// far behind the centre as the edge is ahead checks for support as high there (the far edge of a gap
// wider than the rays' spacing), which then shares the push so the tyre rests level.
bool PhysicsWorld::Impl::CastTyre(const RayQuery& q, WheelRec& w, Quaternion frame, RayHit& out) const {
  // The sweep must lift the tyre this much above the rays to take over (flat ground and slopes keep the
  // rays' contact), and its normal is all its own this much further up.
  constexpr float kTakeOver = 0.008f, kBlend = 0.004f;
  // A push steeper than this (a wall-like edge) is held to it, so the tyre keeps its footing.
  constexpr float kMinCosine = 0.3f;
  const WheelDesc& d = w.wheel.desc;
  float rise = 0;
  const bool tread = CastTread(q, d, frame, out, rise);
  float swept = 0;
  Vector3 sweptPoint, sweptNormal;
  ColliderId sweptCollider;
  BodyId sweptBody;
  if (!SweepTyre(q, w, frame, swept, sweptPoint, sweptNormal, sweptCollider, sweptBody) ||
      (tread && swept <= rise + kTakeOver))
    return tread;
  const Vector3 up = -q.direction, forward = frame * Vector3::forward();
  const float r = d.radius;
  const float ahead = std::clamp(Vector3::Dot(sweptPoint - q.origin, forward), -0.97f * r, 0.97f * r);
  if (std::fabs(ahead) > 0.05f * r) {
    RayQuery p = q;
    p.origin -= forward * ahead;
    RayHit far;
    const float lift = std::sqrt(std::max(r * r - ahead * ahead, 0.0f));
    if (CastClosest(p, far) && q.maxDistance - far.distance + lift >= swept - kTakeOver)
      sweptNormal = (sweptNormal + (up * lift + forward * ahead) / r).normalized();
  }
  const float weight = tread ? Mathf::Clamp01((swept - rise - kTakeOver) / kBlend) : 1.0f;
  Vector3 normal = tread ? Vector3::Lerp(out.normal, sweptNormal, weight).normalized() : sweptNormal;
  rise = tread ? swept - kTakeOver : swept;
  if (weight >= 0.5f) {
    out.collider = sweptCollider;
    out.body = sweptBody;
  }
  float cosine = Vector3::Dot(normal, up);
  if (cosine < kMinCosine) {
    const Vector3 along = (normal - up * cosine).normalized();
    normal = up * kMinCosine + along * std::sqrt(1 - kMinCosine * kMinCosine);
    cosine = kMinCosine;
  }
  const Vector3 centre = q.origin + q.direction * q.maxDistance + up * rise;
  out.normal = normal;
  out.point = centre - normal * (r * cosine);
  out.distance = Vector3::Dot(q.origin - out.point, up);
  return true;
}

bool PhysicsWorld::Impl::SweepTyre(const RayQuery& q, WheelRec& w, Quaternion frame, float& rise, Vector3& point,
                                   Vector3& normal, ColliderId& collider, BodyId& body) const {
  const WheelDesc& d = w.wheel.desc;
  const float r = std::max(d.radius, 0.02f), half = std::max(0.5f * d.width, 0.01f);
  if (!w.tyre || w.tyreRadius != r || w.tyreHalfWidth != half) {
    w.tyre = std::make_unique<btCylinderShapeX>(btVector3(half, r, r));  // the axle along the wheel's right
    w.tyre->setMargin(std::min(0.02f, 0.5f * std::min(half, r)));
    w.tyreRadius = r;
    w.tyreHalfWidth = half;
  }
  struct Callback : btCollisionWorld::ClosestConvexResultCallback {
    const RayQuery& query;
    ColliderId collider;
    BodyId body;
    Callback(const RayQuery& q, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), query(q) {}
    // The terrain is left to the tread's rays: its slopes are smooth at the tyre's scale (the rays'
    // contact stands within the take-over margin), and sweeping its triangles is what the sweep would
    // cost most.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
      const ObjectInfo* info = InfoOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
      if (info && info->collider && info->collider->desc.shape.type == ShapeType::Heightfield) return false;
      return MayHit(query, proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
      const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
      const ColliderRec* c = Hits(query, r.m_hitCollisionObject, child);
      if (!c) return m_closestHitFraction;
      collider = c->id;
      body = c->body->id;
      return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
    }
  };
  // The wheel's own travel: from fully compressed (its centre at the suspension top, a radius under the
  // centre ray's start) to fully extended (its bottom at the ray's end). Above that lies the truck (a
  // load on its bed, a trailer's drawbar), which is not ground.
  const float travel = q.maxDistance - 2 * r;
  if (travel <= 0) return false;
  const Vector3 up = -q.direction;
  const Vector3 from = q.origin - up * r, to = from + q.direction * travel;
  Callback cb(q, ToBt(from), ToBt(to));
  world.convexSweepTest(w.tyre.get(), btTransform(ToBt(frame), ToBt(from)), btTransform(ToBt(frame), ToBt(to)), cb);
  if (!cb.hasHit() || cb.m_closestHitFraction <= 0) return false;
  normal = FromBt(cb.m_hitNormalWorld).normalized();
  if (Vector3::Dot(normal, up) < 0) normal = -normal;
  if (Vector3::Dot(normal, up) < 0.05f) return false;  // grazing a wall on the way down: not a support
  rise = r + travel * (1 - float(cb.m_closestHitFraction));
  point = FromBt(cb.m_hitPointWorld);
  collider = cb.collider;
  body = cb.body;
  return true;
}

VehicleBody PhysicsWorld::Impl::VehicleOf(const BodyRec& b) const {
  VehicleBody vb;
  vb.mass = 1.0f / b.rb->getInvMass();
  const btMatrix3x3& inv = b.rb->getInvInertiaTensorWorld();
  for (int r = 0; r < 3; ++r) vb.inverseInertiaWorld.row[r] = FromBt(inv.getRow(r));
  const btTransform origin = OriginPose(b);
  vb.centerOfMass = FromBt(b.rb->getCenterOfMassPosition());
  vb.originPosition = FromBt(origin.getOrigin());
  vb.rotation = FromBt(origin.getRotation());
  vb.velocity = FromBt(b.rb->getLinearVelocity());
  vb.angularVelocity = FromBt(b.rb->getAngularVelocity());
  vb.gravity = FromBt(b.rb->getGravity());
  return vb;
}

// The wheels see what the body's joints (a trailer's hitch) pushed it with in the last step, as the
// joints will push again after them: tyres that hold the body at rest then hold against the hitch too,
// instead of the hitch's push being left over after the wheels each step (a parked rig would creep).
VehicleBody PhysicsWorld::Impl::WithJointPush(const BodyRec& b, VehicleBody vb, float dt) const {
  for (JointId id : b.joints) {
    const JointRec* j = joints.Get(id);
    if (!j || !j->constraint) continue;
    const bool isA = j->desc.body == b.id;
    const btJointFeedback& f = j->feedback;
    vb.velocity += FromBt(isA ? f.m_appliedForceBodyA : f.m_appliedForceBodyB) * (dt / vb.mass);
    vb.angularVelocity += vb.inverseInertiaWorld * FromBt(isA ? f.m_appliedTorqueBodyA : f.m_appliedTorqueBodyB) * dt;
  }
  return vb;
}

// What lies on a vehicle (contacts that push it down, from bodies that move: a load on its bed, a log it
// stands on) pushed it with over the step, summed for the wheels of the next step (StepVehicle takes it):
// called after each solve of the step with `perSecond` = 1 / the step's time. A pair with a sleeping body
// was not solved: its points keep old impulses.
void PhysicsWorld::Impl::GatherLoads(float perSecond) {
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
    if (!m.getBody0()->isActive() || !m.getBody1()->isActive()) continue;
    for (int side = 0; side < 2; ++side) {
      const ObjectInfo* info = InfoOf(side == 0 ? m.getBody0() : m.getBody1());
      const ObjectInfo* other = InfoOf(side == 0 ? m.getBody1() : m.getBody0());
      BodyRec* vehicle = info ? info->body : nullptr;
      if (!vehicle || vehicle->wheels.empty() || !vehicle->rb || !other || !other->body ||
          other->body->kind != BodyKind::Dynamic)
        continue;
      const float sign = side == 0 ? 1.0f : -1.0f;  // Bullet gives body 0 the impulse along the normal
      // Only what lies on it: a side push (a crash, a barrel against the headboard) is no load to carry.
      if (m.getNumContacts() == 0 || (m.getContactPoint(0).m_normalWorldOnB * sign).y() > -0.5f) continue;
      const btVector3 com = vehicle->rb->getCenterOfMassPosition();
      for (int p = 0; p < m.getNumContacts(); ++p) {
        const btManifoldPoint& cp = m.getContactPoint(p);
        const btVector3 j = (cp.m_normalWorldOnB * cp.m_appliedImpulse + cp.m_lateralFrictionDir1 * cp.m_appliedImpulseLateral1 +
                             cp.m_lateralFrictionDir2 * cp.m_appliedImpulseLateral2) * (sign * perSecond);
        const btVector3 at = side == 0 ? cp.getPositionWorldOnA() : cp.getPositionWorldOnB();
        vehicle->loadForce += FromBt(j);
        vehicle->loadTorque += FromBt((at - com).cross(j));
      }
    }
  }
}

// A parked vehicle may sleep; any new input wakes it.
bool PhysicsWorld::Impl::WheelInputsChanged(const BodyRec& b) {
  bool changed = false;
  for (WheelId id : b.wheels) {
    WheelRec* w = wheels.Get(id);
    const WheelDesc& d = w->wheel.desc;
    if (d.motorTorque != 0 || d.motorTorque != w->lastMotor || d.brakeTorque != w->lastBrake || d.steerAngle != w->lastSteer)
      changed = true;
    w->lastMotor = d.motorTorque;
    w->lastBrake = d.brakeTorque;
    w->lastSteer = d.steerAngle;
  }
  return changed;
}

void PhysicsWorld::Impl::StepVehicle(BodyRec& b, float dt) {
  if (b.wheels.empty() || !b.rb || b.kind != BodyKind::Dynamic) return;
  if (WheelInputsChanged(b)) b.rb->activate(true);
  if (!b.rb->isActive()) return;
  VehicleBody vb = WithJointPush(b, VehicleOf(b), dt);
  vb.loadForce = std::exchange(b.loadForce, {});
  vb.loadTorque = std::exchange(b.loadTorque, {});
  std::vector<Wheel*>& ws = scratchWheels;  // kept between vehicles and steps: no allocation per step
  std::vector<WheelGround>& ground = scratchGround;
  ws.clear();
  ground.clear();
  for (WheelId id : b.wheels) {
    WheelRec* w = wheels.Get(id);
    ws.push_back(&w->wheel);
    ground.push_back(CastWheel(b, vb, *w));
  }
  const int steps = vb.velocity.magnitude() < b.substeps.speedThreshold ? b.substeps.stepsBelow : b.substeps.stepsAbove;
  const VehicleImpulse impulse = WheelSolver::Step(vb, ws, ground, dt, steps);
  b.rb->applyCentralImpulse(ToBt(impulse.linear));
  b.rb->applyTorqueImpulse(ToBt(impulse.angular));
  for (size_t i = 0; i < ws.size(); ++i) PushGround(ground[i], ws[i]->state);
}

// The ground under a wheel feels the opposite of what it gave the wheel (logs, trailers, platforms).
void PhysicsWorld::Impl::PushGround(const WheelGround& g, const WheelState& s) {
  if (!g.hit || !s.isGrounded) return;
  BodyRec* ground = bodies.Get(GetColliderBody(g.collider));
  if (!ground || !ground->rb || ground->kind != BodyKind::Dynamic) return;
  ground->rb->activate(true);
  ground->rb->applyImpulse(ToBt(-s.impulse), ToBt(s.point) - ground->rb->getCenterOfMassPosition());
}

WheelId PhysicsWorld::AddWheel(BodyId bodyId, const WheelDesc& desc) {
  BodyRec* b = impl_->bodies.Get(bodyId);
  if (!b) return {};
  auto rec = std::make_unique<WheelRec>();
  rec->body = bodyId;
  rec->wheel.desc = desc;
  rec->wheel.state.suspensionPosition = desc.suspensionDistance;
  WheelId id = impl_->wheels.Insert(std::move(rec));
  b->wheels.push_back(id);
  return id;
}

void PhysicsWorld::RemoveWheel(WheelId id) {
  WheelRec* w = impl_->wheels.Get(id);
  if (!w) return;
  if (BodyRec* b = impl_->bodies.Get(w->body)) std::erase(b->wheels, id);
  impl_->wheels.Remove(id);
}

void PhysicsWorld::SetWheel(WheelId id, const WheelDesc& desc) {
  if (WheelRec* w = impl_->wheels.Get(id)) w->wheel.desc = desc;
}

const WheelDesc& PhysicsWorld::GetWheel(WheelId id) const {
  static const WheelDesc none;
  const WheelRec* w = impl_->wheels.Get(id);
  return w ? w->wheel.desc : none;
}

const WheelState& PhysicsWorld::GetWheelState(WheelId id) const {
  static const WheelState none;
  const WheelRec* w = impl_->wheels.Get(id);
  return w ? w->wheel.state : none;
}

void PhysicsWorld::SetVehicleSubsteps(BodyId id, const VehicleSubsteps& s) {
  if (BodyRec* b = impl_->bodies.Get(id)) b->substeps = s;
}

}  // namespace taiga
