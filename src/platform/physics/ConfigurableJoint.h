#pragma once

#include "platform/engine/Component.h"
#include "platform/physics/PhysicsWorld.h"

namespace taiga {

class RigidBody;

/// Motion of one joint axis, as content spells it.
enum class ConfigurableJointMotion { Locked, Limited, Free };
TAIGA_ENUM(ConfigurableJointMotion, Locked, Limited, Free)

/// A joint limit: limit (m or degrees); bounciness and contactDistance are kept for content.
struct SoftJointLimit {
  TAIGA_RECORD(SoftJointLimit)
  float limit = 0;
  float bounciness = 0;
  float contactDistance = 0;
  static void Reflect(TypeBuilder<SoftJointLimit>& t);
};

/// A joint drive: position spring (N/m or N m/rad) and damper; maximumForce is kept for content.
struct JointDrive {
  TAIGA_RECORD(JointDrive)
  float positionSpring = 0;
  float positionDamper = 0;
  float maximumForce = 3.402823e38f;
  static void Reflect(TypeBuilder<JointDrive>& t);
};

/// A configurable joint on an object with a rigid body (or under one), holding it to `connectedBody` or,
/// when that is absent, to the world. Every field may change at run time and is applied at the next physics
/// step; a connected body that is destroyed reads as absent. Content fields: as declared below.
class ConfigurableJoint : public Component {
  TAIGA_COMPONENT(ConfigurableJoint)

 public:
  Ref<RigidBody> connectedBody;
  Vector3 anchor;                        ///< this object's space
  Vector3 connectedAnchor;               ///< connected body's object space (world without one)
  bool autoConfigureConnectedAnchor = true;  ///< connectedAnchor follows anchor when the joint is built
  Vector3 axis{1, 0, 0};                 ///< joint X, this object's space
  Vector3 secondaryAxis{0, 1, 0};        ///< joint Y, this object's space
  ConfigurableJointMotion xMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion yMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion zMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularXMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularYMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularZMotion = ConfigurableJointMotion::Free;
  SoftJointLimit linearLimit;            ///< m
  SoftJointLimit lowAngularXLimit;       ///< degrees
  SoftJointLimit highAngularXLimit;      ///< degrees
  SoftJointLimit angularYLimit;          ///< degrees
  SoftJointLimit angularZLimit;          ///< degrees
  JointDrive xDrive, yDrive, zDrive, angularXDrive, angularYZDrive;
  Vector3 targetPosition;                ///< m, joint axes
  bool enablePreprocessing = true;

  /// The joint as the world would build it now (body-space anchors and axes); false without a body.
  bool Describe(JointDesc& out) const;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  static void Reflect(TypeBuilder<ConfigurableJoint>& t);

 private:
  friend class PhysicsSystem;
  JointId handle_;
  JointDesc built_;
};

}  // namespace taiga
