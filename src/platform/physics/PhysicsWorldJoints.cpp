/*
 * Builds joints as Bullet six-degree-of-freedom spring constraints between two bodies, or between
 * a body and the world. The joints map owns each record, while the bodies list its id, so
 * RebuildJoints can remake the constraints of a given body. CreateJoint and UpdateJoint also go
 * through BuildJoint, which replaces an earlier constraint.
 */
#include "platform/physics/PhysicsWorldImpl.h"

#include <algorithm>

#include "platform/physics/JointBuilder.h"

namespace taiga {

using namespace physics_detail;

void PhysicsWorld::Impl::BuildJoint(JointRec& j) {
  if (j.constraint) {
    world.removeConstraint(j.constraint.get());
    j.constraint.reset();
  }
  JointDesc& d = j.desc;
  BodyRec* a = bodies.Get(d.body);
  BodyRec* b = bodies.Get(d.connectedBody);
  if (!a || !a->rb) return;
  const btTransform aPose = OriginPose(*a);
  const btTransform bPose = b ? OriginPose(*b) : btTransform::getIdentity();
  const Quaternion frame = JointBuilder::Frame(d);
  // The anchor's present world point as seen from the connected body, or from the world without
  // one: body at (0,5,0), anchor (0,1,0), connected body at (2,0,0), none rotated, gives (-2,6,0).
  // The result is stored in the desc and worked out again at each build.
  if (d.autoConfigureConnectedAnchor) d.connectedAnchor = FromBt(bPose.inverse() * (aPose * ToBt(d.anchor)));
  const btQuaternion worldFrame = aPose.getRotation() * ToBt(frame);
  btTransform frameA = Translation(-a->com) * ToBt(d.anchor, frame);
  // Its rotation matches frame A in the world at build time, so the present relative rotation
  // counts as zero angle.
  btTransform frameB(bPose.getRotation().inverse() * worldFrame, ToBt(d.connectedAnchor));
  btRigidBody* other = b && b->rb ? b->rb.get() : &btTypedConstraint::getFixedBody();
  if (b && b->rb) frameB = Translation(-b->com) * frameB;
  else if (b) frameB = bPose * frameB;  // a static connected body: its frame in world space
  // Bullet keeps the middle axis of the order within 90 degrees either way, so a free Y gives up
  // the middle place to a Z that is not free.
  const RotateOrder order = d.angularYMotion == JointMotion::Free && d.angularZMotion != JointMotion::Free ? RO_XZY : RO_XYZ;
  auto c = std::make_unique<btGeneric6DofSpring2Constraint>(*a->rb, *other, frameA, frameB, order);
  JointBuilder::Configure(*c, d);
  ClearFeedback(j.feedback);
  c->setJointFeedback(&j.feedback);
  c->enableFeedback(true);
  world.addConstraint(c.get(), true);
  a->rb->activate(true);
  j.constraint = std::move(c);
}

void PhysicsWorld::Impl::RebuildJoints(BodyRec& b) {
  // Ids whose joint no longer exists drop out of the body's list here.
  std::vector<JointId> live;
  for (JointId id : b.joints)
    if (JointRec* j = joints.Get(id)) {
      BuildJoint(*j);
      live.push_back(id);
    }
  b.joints = std::move(live);
}

void PhysicsWorld::Impl::RemoveJoint(JointId id) {
  // Holding the record here keeps the constraint alive until the world has let go of it.
  std::unique_ptr<JointRec> j = joints.Remove(id);
  if (!j) return;
  if (j->constraint) world.removeConstraint(j->constraint.get());
  for (BodyId bid : {j->desc.body, j->desc.connectedBody})
    if (BodyRec* b = bodies.Get(bid)) std::erase(b->joints, id);
}

JointId PhysicsWorld::CreateJoint(const JointDesc& desc) {
  BodyRec* a = impl_->bodies.Get(desc.body);
  if (!a || !a->rb) return {};
  auto rec = std::make_unique<JointRec>();
  rec->desc = desc;
  JointRec* j = rec.get();
  JointId id = impl_->joints.Insert(std::move(rec));
  a->joints.push_back(id);
  if (BodyRec* b = impl_->bodies.Get(desc.connectedBody)) b->joints.push_back(id);
  impl_->BuildJoint(*j);
  return id;
}

void PhysicsWorld::DestroyJoint(JointId id) { impl_->RemoveJoint(id); }

void PhysicsWorld::UpdateJoint(JointId id, const JointDesc& desc) {
  JointRec* j = impl_->joints.Get(id);
  if (!j) return;
  if (desc.body != j->desc.body || desc.connectedBody != j->desc.connectedBody) {
    impl_->RemoveJoint(id);
    return;  // a joint between other bodies is a new joint
  }
  j->desc = desc;
  impl_->BuildJoint(*j);
}

const JointDesc& PhysicsWorld::GetJoint(JointId id) const {
  static const JointDesc none;
  const JointRec* j = impl_->joints.Get(id);
  return j ? j->desc : none;
}

}  // namespace taiga
