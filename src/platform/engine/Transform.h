#pragma once

#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/math/Matrix4x4.h"

namespace taiga {

class SceneObject;

/// Position, rotation and scale of a scene object relative to its parent; world = parent world x local.
/// Angles are degrees. Every write stamps this transform and its descendants with a new change number,
/// which the physics layer reads to move bodies whose transforms the logic wrote.
class Transform : public Object {
 public:
  explicit Transform(SceneObject& owner) : object_(&owner) {}

  SceneObject& object() const { return *object_; }

  Vector3 position() const;
  void SetPosition(Vector3 position);
  Quaternion rotation() const;
  void SetRotation(Quaternion rotation);
  void SetPositionAndRotation(Vector3 position, Quaternion rotation);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 position);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion rotation);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale);
  /// World scale, ignoring shear.
  Vector3 lossyScale() const;

  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 forward() const { return rotation() * Vector3::forward(); }
  void SetForward(Vector3 forward);

  /// Rotates only.
  Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
  Vector3 InverseTransformDirection(Vector3 direction) const;
  /// Scales and rotates, no translation.
  Vector3 TransformVector(Vector3 vector) const;
  Vector3 InverseTransformVector(Vector3 vector) const;
  Vector3 TransformPoint(Vector3 point) const;
  /// Undoes position, rotation and scale.
  Vector3 InverseTransformPoint(Vector3 point) const;
  const Matrix4x4& localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

  /// Moves by a distance in world space (or in local axes when `local`).
  void Translate(Vector3 delta, bool local = false);
  /// Rotates by Euler angles in local axes (or world axes when `local` is false).
  void Rotate(Vector3 eulerDegrees, bool local = true);
  void RotateAround(Vector3 point, Vector3 axis, float degrees);
  void LookAt(Vector3 target, Vector3 up = Vector3::up());

  Transform* parent() const { return parent_; }
  /// Re-parents; keeps the world pose unless `keepWorldPose` is false. nullptr makes it a root.
  void SetParent(Transform* parent, bool keepWorldPose = true);
  Transform& root();
  int childCount() const { return int(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  /// A child by name, or a path of names "Cab/Door"; nullptr when absent.
  Transform* Find(const std::string& path) const;
  int GetSiblingIndex() const;
  bool IsChildOf(const Transform& ancestor) const;
  /// Scene path from the root, "Canvas/PauseButton".
  std::string path() const;

  /// Change number of the last write to this transform or an ancestor.
  uint64_t changeStamp() const { return changeStamp_; }
  /// Writes a world pose without stamping this transform (the physics write-back); children are stamped.
  void SetWorldPoseFromPhysics(Vector3 position, Quaternion rotation);

 private:
  void Changed(bool stampSelf = true);
  void UpdateWorld() const;

  SceneObject* object_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  mutable Matrix4x4 world_;
  mutable Quaternion worldRotation_;
  mutable bool worldDirty_ = true;
  uint64_t changeStamp_ = 0;
};

}  // namespace taiga
