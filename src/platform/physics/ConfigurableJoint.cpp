#include "platform/physics/ConfigurableJoint.h"

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RigidBody.h"

namespace taiga {

TAIGA_REGISTER(ConfigurableJoint)

void SoftJointLimit::Reflect(TypeBuilder<SoftJointLimit>& t) {
  t.Field("limit", &SoftJointLimit::limit)
      .Field("bounciness", &SoftJointLimit::bounciness)
      .Field("contactDistance", &SoftJointLimit::contactDistance);
}

void JointDrive::Reflect(TypeBuilder<JointDrive>& t) {
  t.Field("positionSpring", &JointDrive::positionSpring)
      .Field("positionDamper", &JointDrive::positionDamper)
      .Field("maximumForce", &JointDrive::maximumForce);
}

void ConfigurableJoint::Reflect(TypeBuilder<ConfigurableJoint>& t) {
  using J = ConfigurableJoint;
  t.Field("connectedBody", &J::connectedBody)
      .Field("anchor", &J::anchor)
      .Field("connectedAnchor", &J::connectedAnchor)
      .Field("autoConfigureConnectedAnchor", &J::autoConfigureConnectedAnchor)
      .Field("axis", &J::axis)
      .Field("secondaryAxis", &J::secondaryAxis)
      .Field("xMotion", &J::xMotion)
      .Field("yMotion", &J::yMotion)
      .Field("zMotion", &J::zMotion)
      .Field("angularXMotion", &J::angularXMotion)
      .Field("angularYMotion", &J::angularYMotion)
      .Field("angularZMotion", &J::angularZMotion)
      .Field("linearLimit", &J::linearLimit)
      .Field("lowAngularXLimit", &J::lowAngularXLimit)
      .Field("highAngularXLimit", &J::highAngularXLimit)
      .Field("angularYLimit", &J::angularYLimit)
      .Field("angularZLimit", &J::angularZLimit)
      .Field("xDrive", &J::xDrive)
      .Field("yDrive", &J::yDrive)
      .Field("zDrive", &J::zDrive)
      .Field("angularXDrive", &J::angularXDrive)
      .Field("angularYZDrive", &J::angularYZDrive)
      .Field("targetPosition", &J::targetPosition)
      .Field("enablePreprocessing", &J::enablePreprocessing);
}

namespace {

JointMotion ToMotion(ConfigurableJointMotion m) {
  return m == ConfigurableJointMotion::Locked ? JointMotion::Locked
         : m == ConfigurableJointMotion::Limited ? JointMotion::Limited : JointMotion::Free;
}

SpringDrive ToDrive(const JointDrive& d) { return {d.positionSpring, d.positionDamper}; }

}  // namespace

bool ConfigurableJoint::Describe(JointDesc& d) const {
  PhysicsSystem* system = object().engine().FindSystem<PhysicsSystem>();
  RigidBody* body = GetComponentInParent<RigidBody>();
  if (!system || !body || !body->handle()) return false;
  // Anchor and axes go from this object's space into the body's (scaled) space.
  const Transform& self = transform();
  const Transform& bodyT = body->transform();
  d.body = body->handle();
  d.anchor = Vector3::Scale(bodyT.InverseTransformPoint(self.TransformPoint(anchor)), bodyT.lossyScale());
  d.axis = bodyT.InverseTransformDirection(self.TransformDirection(axis));
  d.secondaryAxis = bodyT.InverseTransformDirection(self.TransformDirection(secondaryAxis));
  RigidBody* other = connectedBody.get();
  d.connectedBody = other && other->isActiveAndEnabled() ? other->handle() : BodyId{};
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
  if (PhysicsSystem* system = object().engine().FindSystem<PhysicsSystem>()) system->Unregister(*this);
}

void ConfigurableJoint::OnDestroyed() { OnDisabled(); }

}  // namespace taiga
