/*
 * Keeps an object's components, its active state and its message delivery. A new component is
 * linked to its object and stored before the engine hears of it. Activity is cached per object and
 * pushed down the transform tree, and the engine is told just once, for the object where the
 * change began.
 */
#include "platform/engine/SceneObject.h"

#include "platform/engine/Engine.h"

namespace taiga {

SceneObject::SceneObject(Engine& engine, std::string n) : name(std::move(n)), engine_(&engine), transform_(*this) {}

SceneObject::~SceneObject() = default;

Component* SceneObject::AddComponent(const TypeInfo& type) {
  if (!type.create) {
    Log::Error("cannot add abstract component " + type.name);
    return nullptr;
  }
  std::unique_ptr<Component> c = type.create();
  c->object_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  engine_->ComponentAdded(*raw);
  return raw;
}

// A component waiting to be destroyed is passed over, though it is still in the list.
Component* SceneObject::GetComponent(const TypeInfo& type) const {
  for (auto& c : components_)
    if (c->type().IsA(type) && !c->isDestroyRequested()) return c.get();
  return nullptr;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool was = activeInHierarchy_;
  activeSelf_ = active;
  RefreshActive(transform_.parent() ? transform_.parent()->object().activeInHierarchy() : true);
  // Under an inactive parent, SetActive(true) changes only the object's own flag, so nothing is
  // reported.
  if (was != activeInHierarchy_) engine_->ActivationChanged(*this, activeInHierarchy_);
}

void SceneObject::RefreshActive(bool parentActive) {
  activeInHierarchy_ = activeSelf_ && parentActive;
  for (Transform* child : transform_.children()) child->object().RefreshActive(activeInHierarchy_);
}

void SceneObject::SendMessage(const std::string& method, const std::any* argument, bool requireReceiver) {
  bool received = false;
  // Copy: a receiver may add or remove components.
  std::vector<Ref<Component>> targets;
  for (auto& c : components_) targets.emplace_back(c.get());
  for (auto& ref : targets) {
    Component* c = ref.get();
    // A target that an earlier receiver destroyed reads as null here and is skipped.
    if (!c) continue;
    const MethodInfo* m = c->type().FindMethod(method);
    if (!m) continue;
    received = true;
    if (m->call) m->call(*c, argument);
    else if (m->routine) c->StartRoutine(method, argument ? *argument : std::any{});
  }
  if (!received && requireReceiver)
    Log::Error("message '" + method + "' has no receiver on object '" + name + "'");
}

}  // namespace taiga
