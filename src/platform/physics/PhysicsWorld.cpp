#include "platform/physics/PhysicsWorldImpl.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/physics/TerrainContact.h"

namespace taiga {

namespace physics_detail {

// Contacts combine both sides' friction and bounciness as their average, child collider by child collider.
bool CombineMaterials(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                      const btCollisionObjectWrapper* w1, int, int index1) {
  const ColliderRec* c0 = ColliderOf(w0->getCollisionObject(), index0);
  const ColliderRec* c1 = ColliderOf(w1->getCollisionObject(), index1);
  if (!c0 || !c1) return false;
  cp.m_combinedFriction = 0.5f * (c0->desc.friction + c1->desc.friction);
  cp.m_combinedRestitution = 0.5f * (c0->desc.bounciness + c1->desc.bounciness);
  return true;
}

bool ChildShapesMayTouch(const btCollisionShape* shape0, const btCollisionShape* shape1) {
  const auto* a = static_cast<const ColliderRec*>(shape0->getUserPointer());
  const auto* b = static_cast<const ColliderRec*>(shape1->getUserPointer());
  if (!a || !b || !a->ignoredLayers) return true;
  return !(a->ignoredLayers[std::clamp(a->desc.layer, 0, 31)] & (1u << std::clamp(b->desc.layer, 0, 31)));
}

}  // namespace physics_detail

using namespace physics_detail;

PhysicsWorld::Impl::Impl(WorldSettings s) : settings(s) {
  filter.impl = this;
  world.getPairCache()->setOverlapFilterCallback(&filter);
  world.setGravity(ToBt(settings.gravity));
  world.getSolverInfo().m_numIterations = settings.solverIterations;
  gContactAddedCallback = &CombineMaterials;
  gCompoundChildShapePairCallback = &ChildShapesMayTouch;
  gCompoundCompoundChildShapePairCallback = &ChildShapesMayTouch;
  RegisterTerrainContacts(dispatcher);
}

PhysicsWorld::Impl::~Impl() {
  joints.ForEach([&](JointId, JointRec& j) { if (j.constraint) world.removeConstraint(j.constraint.get()); });
  bodies.ForEach([&](BodyId, BodyRec& b) { Detach(b); });
}

// ---- Stepping --------------------------------------------------------------------------------

void PhysicsWorld::Impl::SyncTriggers(BodyRec& b) {
  if (!b.rb) return;
  const btTransform origin = OriginPose(b);
  for (ColliderRec* c : b.colliders)
    if (c->object) c->object->setWorldTransform(origin * ColliderPose(*c) * c->shape->offset());
}

void PhysicsWorld::Impl::BeginStep(BodyRec& b, float dt) {
  const btTransform origin = OriginPose(b);
  b.previousPosition = FromBt(origin.getOrigin());
  b.previousRotation = FromBt(origin.getRotation());
  if (!b.rb) return;
  b.velocityBefore = FromBt(b.rb->getLinearVelocity());
  if (b.hasTarget) {
    b.hasTarget = false;
    b.rb->setWorldTransform(ToBt(b.targetPosition, b.targetRotation) * Translation(b.com));
  }
  if (b.kind == BodyKind::Dynamic && b.rb->isActive()) {
    b.rb->setLinearVelocity(b.rb->getLinearVelocity() / (1.0f + std::max(b.settings.drag, 0.0f) * dt));
    b.rb->setAngularVelocity(b.rb->getAngularVelocity() / (1.0f + std::max(b.settings.angularDrag, 0.0f) * dt));
  }
  SyncTriggers(b);
}

// A carried kinematic part stands on its carrier's pose at the start of the step, where the bodies it
// touches are, and is given the carrier's motion through the step (its velocity after the wheels' push
// plus gravity and the forces gathered for the step) plus its own move since it was last placed. Bullet
// takes a kinematic body's velocity from its last two poses, so the pose it came from is set to give it.
// Placed where the scene drew the carrier it would trail a moving truck by up to a step (22 cm at
// 40 km/h); placed where the carrier ends the step it would stand ahead of what it touches. Either way
// it shoves what lies on the truck.
void PhysicsWorld::Impl::PlaceCarried(BodyRec& b, float dt) {
  if (!b.carrier || b.kind != BodyKind::Kinematic || !b.rb) return;
  const BodyRec* c = bodies.Get(b.carrier);
  if (!c || !c->rb) return;
  const float h = dt / float(std::max(settings.solverSubSteps, 1));
  btTransform carrierNext = c->rb->getWorldTransform();
  if (c->kind == BodyKind::Dynamic && c->rb->isActive()) {
    const btRigidBody& r = *c->rb;
    const btVector3 v = r.getLinearVelocity() + (r.getTotalForce() * r.getInvMass() + r.getGravity()) * h;
    const btVector3 w = r.getAngularVelocity() + r.getInvInertiaTensorWorld() * r.getTotalTorque() * h;
    btTransformUtil::integrateTransform(r.getWorldTransform(), v, w, h, carrierNext);
  }
  const btTransform carrierNow = OriginPose(*c), com = Translation(b.com);
  carrierNext = carrierNext * Translation(-c->builtCom);
  const btTransform local = ToBt(b.carriedPosition, b.carriedRotation);
  const btTransform here = carrierNow * local * com;
  btVector3 v, w;
  btTransformUtil::calculateVelocity(carrierNow * ToBt(b.placedPosition, b.placedRotation) * com, carrierNext * local * com, h, v, w);
  btTransform before;
  btTransformUtil::integrateTransform(here, -v, -w, h, before);
  b.rb->setInterpolationWorldTransform(before);
  b.rb->setWorldTransform(here);
  b.placedPosition = b.carriedPosition;
  b.placedRotation = b.carriedRotation;
  SyncTriggers(b);
}

void PhysicsWorld::Impl::EndStep(BodyRec& b) {
  if (!b.rb) return;
  if (b.kind == BodyKind::Dynamic) {
    const btVector3 w = b.rb->getAngularVelocity();
    const float max = std::max(b.settings.maxAngularVelocity, 0.0f);
    if (w.length() > max) b.rb->setAngularVelocity(w * (max / w.length()));
  }
  SyncTriggers(b);
}

void PhysicsWorld::Impl::Step(float dt) {
  if (dt <= 0) return;
  triggerEvents.clear();  // untaken events of the previous step are dropped
  collisionEvents.clear();
  bodies.ForEach([&](BodyId, BodyRec& b) { BeginStep(b, dt); });
  bodies.ForEach([&](BodyId, BodyRec& b) { StepVehicle(b, dt); });
  bodies.ForEach([&](BodyId, BodyRec& b) { PlaceCarried(b, dt); });
  // Joints of sleeping bodies are not solved: they must not keep an old push.
  joints.ForEach([](JointId, JointRec& j) { ClearFeedback(j.feedback); });
  const int n = std::max(settings.solverSubSteps, 1);
  for (int i = 0; i < n; ++i) {
    world.stepSimulation(dt / float(n), 0, dt / float(n));
    ReactOnCarriers(dispatcher, bodies, dt / float(n));
    GatherLoads(1.0f / dt);
  }
  bodies.ForEach([&](BodyId, BodyRec& b) { EndStep(b); });
  tracker.Update(
      dispatcher, MayReport,
      [](const btCollisionObject* o, int child) {
        const ColliderRec* c = ColliderOf(o, child);
        if (!c) return ContactTracker::Side{};
        return ContactTracker::Side{c->id, c->body->id, c->desc.isTrigger, c->desc.contactEvents};
      },
      [&](BodyId id) { const BodyRec* b = bodies.Get(id); return b ? b->velocityBefore : Vector3{}; },
      triggerEvents, collisionEvents);
}

void PhysicsWorld::Impl::ReaddAll() {
  bodies.ForEach([&](BodyId, BodyRec& b) { Rebuild(b); });
}

// ---- PhysicsWorld --------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(WorldSettings settings) : impl_(std::make_unique<Impl>(settings)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(float dt) { impl_->Step(dt); }
Vector3 PhysicsWorld::gravity() const { return impl_->settings.gravity; }

void PhysicsWorld::SetGravity(Vector3 g) {
  impl_->settings.gravity = g;
  impl_->world.setGravity(ToBt(g));
  impl_->bodies.ForEach([&](BodyId, BodyRec& b) { impl_->ApplySettings(b); });
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  a = std::clamp(a, 0, 31);
  b = std::clamp(b, 0, 31);
  const bool was = GetIgnoreLayerCollision(a, b);
  impl_->ignored[a] = ignore ? impl_->ignored[a] | (1u << b) : impl_->ignored[a] & ~(1u << b);
  impl_->ignored[b] = ignore ? impl_->ignored[b] | (1u << a) : impl_->ignored[b] & ~(1u << a);
  if (was != ignore) impl_->ReaddAll();  // Bullet caches pairs: re-add so the filter sees every pair again
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  return impl_->ignored[std::clamp(a, 0, 31)] & (1u << std::clamp(b, 0, 31));
}

std::vector<TriggerEvent> PhysicsWorld::TakeTriggerEvents() { return std::exchange(impl_->triggerEvents, {}); }
std::vector<CollisionEvent> PhysicsWorld::TakeCollisionEvents() { return std::exchange(impl_->collisionEvents, {}); }

}  // namespace taiga
