#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace taiga {

class Engine;

/// A node of the scene tree: name, tag, layer, active flag, transform and components.
/// Create with Engine::CreateObject, remove with Engine::Destroy (deferred to the end of the frame).
class SceneObject : public Object {
 public:
  explicit SceneObject(Engine& engine, std::string name = "Object");
  ~SceneObject() override;

  std::string name;
  std::string tag = "Untagged";  ///< compared exactly
  int layer = 0;                 ///< 0..31

  Engine& engine() const { return *engine_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  bool CompareTag(const std::string& t) const { return tag == t; }

  bool activeSelf() const { return activeSelf_; }
  /// Active itself and every ancestor active.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Activating runs the components' created (first time) and enabled hooks; deactivating runs their
  /// disabled hooks and stops their routines, for the whole subtree.
  void SetActive(bool active);

  template <class T> T* AddComponent() { return static_cast<T*>(AddComponent(T::StaticType())); }
  Component* AddComponent(const TypeInfo& type);
  /// The first component that is a T (or derives from it), or nullptr.
  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  Component* GetComponent(const TypeInfo& type) const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Calls the method registered under `method` on every component of this object that has one.
  /// Logs an error when none has it and a receiver is required.
  void SendMessage(const std::string& method, const std::any* argument = nullptr, bool requireReceiver = true);

  /// Keeps this (root) object alive through scene loads.
  bool keepAcrossScenes = false;

 private:
  friend class Engine;
  friend class Transform;
  void RefreshActive(bool parentActive);

  Engine* engine_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
};

template <class T>
T* SceneObject::GetComponent() const {
  for (auto& c : components_)
    if (T* t = ComponentAs<T>(c.get()); t && !c->isDestroyRequested()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (T* t = ComponentAs<T>(c.get()); t && !c->isDestroyRequested()) out.push_back(t);
  return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : transform_.children())
    if (T* t = child->object().GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (Transform* child : transform_.children())
    for (T* t : child->object().GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T>
T* SceneObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (T* c = t->object().GetComponent<T>()) return c;
  return nullptr;
}

template <class T> T* Component::GetComponent() const { return object_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inactive) const {
  return object_->GetComponentInChildren<T>(inactive);
}
template <class T> T* Component::GetComponentInParent() const { return object_->GetComponentInParent<T>(); }
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inactive) const {
  return object_->GetComponentsInChildren<T>(inactive);
}

/// Object -> the kind a Ref<T> holds: the object itself, its transform, or its first T component.
template <class T>
T* CastReference(Object* o) {
  if (!o) return nullptr;
  SceneObject* so = dynamic_cast<SceneObject*>(o);
  if (!so) {
    if (auto* c = dynamic_cast<Component*>(o)) {
      if (T* t = ComponentAs<T>(c)) return t;
      so = &c->object();
    } else if (auto* tr = dynamic_cast<Transform*>(o)) {
      so = &tr->object();
    }
  }
  if (!so) return nullptr;
  if constexpr (std::is_same_v<T, SceneObject>) return so;
  else if constexpr (std::is_same_v<T, Transform>) return &so->transform();
  else if constexpr (std::is_same_v<T, Object>) return so;
  else return so->GetComponent<T>();
}

}  // namespace taiga
