/*
 * Feeds the joint's content fields to the physics system. Enabling registers the component there,
 * disabling or destroying withdraws it, and Describe turns the current fields into a JointDesc in
 * the body's space. Nothing here touches Bullet; limits stay in degrees until JointBuilder
 * converts them.
 */
#include "platform/physics/ConfigurableJoint.h"

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RigidBody.h"

namespace taiga {

TAIGA_REGISTER(ConfigurableJoint)

void SoftJointLimit::Reflect(TypeBuilder<SoftJointLimit>& t) {
  TAIGA_FIELDS(t, SoftJointLimit, limit, bounciness, contactDistance);
}

void JointDrive::Reflect(TypeBuilder<JointDrive>& t) {
  TAIGA_FIELDS(t, JointDrive, positionSpring, positionDamper, maximumForce);
}

void ConfigurableJoint::Reflect(TypeBuilder<ConfigurableJoint>& t) {
  using J = ConfigurableJoint;
  TAIGA_FIELDS(t, J, connectedBody, anchor, connectedAnchor, autoConfigureConnectedAnchor, axis,
               secondaryAxis, xMotion, yMotion, zMotion, angularXMotion, angularYMotion, angularZMotion,
               linearLimit, lowAngularXLimit, highAngularXLimit, angularYLimit, angularZLimit, xDrive, yDrive,
               zDrive, angularXDrive, angularYZDrive, targetPosition, enablePreprocessing);
}

namespace {

// Anything neither Locked nor Limited counts as Free.
JointMotion ToMotion(ConfigurableJointMotion m) {
  return m == ConfigurableJointMotion::Locked ? JointMotion::Locked
         : m == ConfigurableJointMotion::Limited ? JointMotion::Limited : JointMotion::Free;
}

// Spring and damper go on alone; maximumForce is left behind, so it does not cap the drive.
SpringDrive ToDrive(const JointDrive& d) { return {d.positionSpring, d.positionDamper}; }

}  // namespace

bool ConfigurableJoint::Describe(JointDesc& d) const {
  PhysicsSystem* system = object().engine().FindSystem<PhysicsSystem>();
  RigidBody* body = GetComponentInParent<RigidBody>();
  // Nothing has been written to `d` yet, so on false the caller's description is as it was.
  if (!system || !body || !body->handle()) return false;
  // Anchor and axes go from this object's space into the body's (scaled) space.
  const Transform& self = transform();
  const Transform& bodyT = body->transform();
  d.body = body->handle();
  // Multiplying by lossyScale turns the body's object coordinates into scaled lengths: 0.5 on a
  // body scaled by 2 becomes 1. The axes below are directions and need no such step.
  d.anchor = Vector3::Scale(bodyT.InverseTransformPoint(self.TransformPoint(anchor)), bodyT.lossyScale());
  d.axis = bodyT.InverseTransformDirection(self.TransformDirection(axis));
  d.secondaryAxis = bodyT.InverseTransformDirection(self.TransformDirection(secondaryAxis));
  RigidBody* other = connectedBody.get();
  // A connected body that is absent or inactive gives an empty id, which ties the joint to the
  // world.
  d.connectedBody = other && other->isActiveAndEnabled() ? other->handle() : BodyId{};
  // Needs the id set just above: with one, the anchor is scaled like the body's own; without one,
  // it is passed on unchanged as a world point.
  d.connectedAnchor = d.connectedBody ? Vector3::Scale(connectedAnchor, other->transform().lossyScale()) : connectedAnchor;
  d.autoConfigureConnectedAnchor = autoConfigureConnectedAnchor;
  d.xMotion = ToMotion(xMotion);
  d.yMotion = ToMotion(yMotion);
  d.zMotion = ToMotion(zMotion);
  d.angularXMotion = ToMotion(angularXMotion);
  d.angularYMotion = ToMotion(angularYMotion);
  d.angularZMotion = ToMotion(angularZMotion);
  d.linearLimit = linearLimit.limit;
  d.lowAngularXLimit = lowAngularXLimit.limit;
  d.highAngularXLimit = highAngularXLimit.limit;
  d.angularYLimit = angularYLimit.limit;
  d.angularZLimit = angularZLimit.limit;
  d.xDrive = ToDrive(xDrive);
  d.yDrive = ToDrive(yDrive);
  d.zDrive = ToDrive(zDrive);
  d.angularXDrive = ToDrive(angularXDrive);
  d.angularYZDrive = ToDrive(angularYZDrive);
  d.targetPosition = targetPosition;
  d.enablePreprocessing = enablePreprocessing;
  return true;
}

void ConfigurableJoint::OnEnabled() { object().engine().System<PhysicsSystem>().Register(*this); }

void ConfigurableJoint::OnDisabled() {
  // FindSystem may return null, and then there is nothing to withdraw from.
  if (PhysicsSystem* system = object().engine().FindSystem<PhysicsSystem>()) system->Unregister(*this);
}

// Register handed the system a reference to this object, so destruction takes the same way out as
// disabling.
void ConfigurableJoint::OnDestroyed() { OnDisabled(); }

}  // namespace taiga
