/*
 * Stores each node's pose relative to its parent and works out the world pose only when it is
 * read. Setters convert world values to local ones, then call Changed, which marks the node and
 * its whole subtree dirty; the next read rebuilds the matrix and rotation through the parents.
 * Changed also hands out stamps from a shared counter, by which a change can be noticed. SetParent
 * relinks the tree and passes the new parent's active state down.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace taiga {
namespace {
uint64_t gNextStamp = 1;
}  // namespace

// Reading the parent through its accessors refreshes it first, so a dirty chain is rebuilt from
// the top down.
void Transform::UpdateWorld() const {
  if (!worldDirty_) return;
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  if (parent_) {
    world_ = parent_->localToWorldMatrix() * local;
    // World rotation is composed from quaternions instead of being taken out of the matrix, which
    // also contains scale. Normalizing stops rounding errors from building up along the chain.
    worldRotation_ = (parent_->rotation() * localRotation_).normalized();
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
  }
  worldDirty_ = false;
}

// Every descendant's world pose depends on this one: mark them all and give them a new stamp.
void Transform::Changed(bool stampSelf) {
  uint64_t stamp = gNextStamp++;
  worldDirty_ = true;
  if (stampSelf) changeStamp_ = stamp;
  if (children_.empty()) return;  // most writes: physics write-back and leaf parts
  std::vector<Transform*> stack(children_.begin(), children_.end());
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    // The walk doesn't stop at nodes that are already dirty, because they still need the new
    // stamp.
    t->worldDirty_ = true;
    t->changeStamp_ = stamp;
    stack.insert(stack.end(), t->children_.begin(), t->children_.end());
  }
}

const Matrix4x4& Transform::localToWorldMatrix() const {
  UpdateWorld();
  return world_;
}

Vector3 Transform::position() const {
  const Matrix4x4& m = localToWorldMatrix();
  // The matrix is stored by columns, so elements 12 to 14 hold the translation.
  return {m.m[12], m.m[13], m.m[14]};
}

Quaternion Transform::rotation() const {
  UpdateWorld();
  return worldRotation_;
}

void Transform::SetPosition(Vector3 p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  Changed();
}

void Transform::SetRotation(Quaternion q) {
  // World rotation is parent times local, so the parent's inverse goes on the left.
  localRotation_ = parent_ ? (Quaternion::Inverse(parent_->rotation()) * q).normalized() : q.normalized();
  Changed();
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  localRotation_ = parent_ ? (Quaternion::Inverse(parent_->rotation()) * q).normalized() : q.normalized();
  // One call covers both values, so the subtree is walked once and gets a single stamp.
  Changed();
}

// Differs from SetPositionAndRotation only in leaving this node's own stamp alone, so a pose
// written by physics doesn't look like a move made by other code. Descendants are still stamped.
void Transform::SetWorldPoseFromPhysics(Vector3 p, Quaternion q) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  localRotation_ = parent_ ? (Quaternion::Inverse(parent_->rotation()) * q).normalized() : q.normalized();
  Changed(false);
}

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  Changed();
}

void Transform::SetLocalRotation(Quaternion q) {
  localRotation_ = q.normalized();
  Changed();
}

void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  Changed();
}

Vector3 Transform::lossyScale() const {
  const Matrix4x4& m = localToWorldMatrix();
  // Each scale is the length of a matrix column, so it is never negative: a scale of -2 reads as
  // 2.
  return {Vector3{m.m[0], m.m[1], m.m[2]}.magnitude(), Vector3{m.m[4], m.m[5], m.m[6]}.magnitude(),
          Vector3{m.m[8], m.m[9], m.m[10]}.magnitude()};
}

void Transform::SetForward(Vector3 forward) { SetRotation(Quaternion::LookRotation(forward)); }

// Uses rotation alone, so length is kept; the Vector variants below go through the matrix and
// include scale.
Vector3 Transform::InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
Vector3 Transform::TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
Vector3 Transform::InverseTransformVector(Vector3 v) const {
  return localToWorldMatrix().inverse().MultiplyVector(v);
}
Vector3 Transform::TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::InverseTransformPoint(Vector3 p) const {
  return localToWorldMatrix().inverse().MultiplyPoint3x4(p);
}

void Transform::Translate(Vector3 delta, bool local) {
  SetPosition(position() + (local ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 euler, bool local) {
  Quaternion q = Quaternion::Euler(euler);
  // Multiplying on the right turns about the object's own axes, on the left about the world axes.
  if (local) SetLocalRotation(localRotation_ * q);
  else SetRotation(q * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
  Quaternion q = Quaternion::AngleAxis(degrees, axis);
  // Turns the offset from the point, then adds the point back. With the point at x = 1 and the
  // object at x = 3, 180 degrees about y takes the offset from 2 to -2 and the object to x = -1.
  SetPositionAndRotation(point + q * (position() - point), q * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 up) { SetRotation(Quaternion::LookRotation(target - position(), up)); }

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  // Refusing this node and its descendants as parent keeps the tree free of cycles, on which the
  // upward loops here would never end.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
  // Read while the old parent is still linked; a dirty pose would otherwise be worked out against
  // the new one.
  Vector3 p = position();
  Quaternion q = rotation();
  Vector3 s = lossyScale();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorldPose) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    localRotation_ = parent_ ? (Quaternion::Inverse(parent_->rotation()) * q).normalized() : q;
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
    // Divides per axis: world scale 6 under a parent scale of 2 becomes local 3. An axis where the
    // parent's scale is 0 keeps the world value, avoiding a division by zero.
    localScale_ = {ps.x != 0 ? s.x / ps.x : s.x, ps.y != 0 ? s.y / ps.y : s.y, ps.z != 0 ? s.z / ps.z : s.z};
  }
  // Needed even when the local values are kept, since the new parent alone changes the world pose.
  Changed();
  bool wasActive = object_->activeInHierarchy();
  // A root counts as having an active parent. Moving an active object under an inactive one
  // switches it off, and the engine is told only if the result changed.
  object_->RefreshActive(parent_ ? parent_->object().activeInHierarchy() : true);
  if (wasActive != object_->activeInHierarchy())
    object_->engine().ActivationChanged(*object_, object_->activeInHierarchy());
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::GetChild(int index) const {
  return index >= 0 && index < int(children_.size()) ? children_[index] : nullptr;
}

// Walks one name per step, taking the first child that matches and isn't being destroyed. It
// doesn't go back: if two children are called "A" and only the second has "B", "A/B" gives null.
Transform* Transform::Find(const std::string& path) const {
  const Transform* current = this;
  size_t start = 0;
  while (current && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Transform* next = nullptr;
    for (Transform* c : current->children_)
      if (c->object().name == part && !c->object().isDestroyRequested()) { next = c; break; }
    current = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return int(std::find(s.begin(), s.end(), this) - s.begin());
}

// The walk starts at this node, so a transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

std::string Transform::path() const {
  std::string p = object_->name;
  for (const Transform* t = parent_; t; t = t->parent_) p = t->object().name + "/" + p;
  return p;
}

}  // namespace taiga
