#pragma once

#include <any>
#include <typeinfo>
#include <unordered_map>
#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"

namespace taiga {

class SceneObject;
class Transform;
class Collider;
struct Collision;

/// Base of every component: game logic attached to a scene object. The engine calls the hooks in the order
/// of the frame loop (Engine::RunFrame); a hook a class does not override costs nothing after its first call.
///
/// Write a component as:
///   class Timer : public Component {
///     TAIGA_COMPONENT(Timer)
///    public:
///     float time = 60;  ///< seconds left
///     static void Reflect(TypeBuilder<Timer>& t) { TAIGA_FIELDS(t, Timer, time); }
///     void OnFrame() override;
///   };
/// and TAIGA_REGISTER(Timer) in Timer.cpp.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  virtual const TypeInfo& type() const = 0;

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  /// The object's name, tag and tag test, for brevity.
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& tag) const;

  bool enabled() const { return enabled_; }
  /// Enabling calls OnEnabled, disabling OnDisabled, when the object is active; routines keep running.
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Hooks, in frame order (see shared frame order): created, enabled, first frame, physics step, frame,
  // after frame, overlay; disabled, destroyed; collisions and triggers after each physics step.
  virtual void OnCreated() { missingHooks_ |= kCreatedHook; }
  virtual void OnEnabled() { missingHooks_ |= kEnabledHook; }
  virtual void OnDisabled() { missingHooks_ |= kDisabledHook; }
  virtual void OnFirstFrame() { missingHooks_ |= kFirstFrameHook; }
  virtual void OnFrame() { missingHooks_ |= kFrameHook; }
  virtual void OnPhysicsStep() { missingHooks_ |= kPhysicsStepHook; }
  virtual void OnAfterFrame() { missingHooks_ |= kAfterFrameHook; }
  virtual void OnOverlay() { missingHooks_ |= kOverlayHook; }
  virtual void OnApplicationQuit() {}
  virtual void OnDestroyed() {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerLeave(Collider&) {}

  // Timed routines. A routine is stopped when its object is deactivated or destroyed.
  RoutineId StartRoutine(Routine routine);
  /// Starts the method registered under this name (Reflect: t.Method("StartEngine", ...)).
  RoutineId StartRoutine(const std::string& name);
  RoutineId StartRoutine(const std::string& name, std::any argument);
  void StopRoutine(RoutineId id);
  /// Stops the routines this component started by this name.
  void StopRoutine(const std::string& name);
  void StopAllRoutines();

  // Scheduled calls of registered methods, on scaled time; they end when the object is destroyed.
  void Invoke(const std::string& method, float delay);
  void InvokeRepeating(const std::string& method, float delay, float period);
  void CancelInvoke();
  void CancelInvoke(const std::string& method);
  bool IsInvoking(const std::string& method) const;

  /// Calls a registered method by name on every component of this object.
  void SendMessage(const std::string& method, std::any argument = {}, bool requireReceiver = true);

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Engine bookkeeping.
  enum HookBit : uint16_t {
    kCreatedHook = 1, kEnabledHook = 2, kDisabledHook = 4, kFirstFrameHook = 8, kFrameHook = 16,
    kPhysicsStepHook = 32, kAfterFrameHook = 64, kOverlayHook = 128
  };
  bool HasHook(HookBit bit) const { return (missingHooks_ & bit) == 0; }

 private:
  friend class SceneObject;
  friend class Engine;

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;     ///< OnCreated has run
  bool enabledNow_ = false;  ///< OnEnabled ran more recently than OnDisabled
  bool firstFrameDone_ = false;
  uint16_t missingHooks_ = 0;
};

/// `dynamic_cast<T*>(c)` for the component look-ups, which run every frame: whether a component's
/// dynamic type is a T is worked out once per type and remembered, so a look-up costs a table probe
/// instead of a walk of the class hierarchy.
template <class T>
T* ComponentAs(Component* c) {
  if constexpr (std::is_base_of_v<Component, T>) {
    static std::unordered_map<const std::type_info*, bool> isA;
    const std::type_info* dynamicType = &typeid(*c);
    auto it = isA.find(dynamicType);
    if (it == isA.end()) it = isA.emplace(dynamicType, dynamic_cast<T*>(c) != nullptr).first;
    return it->second ? static_cast<T*>(c) : nullptr;
  } else {
    return dynamic_cast<T*>(c);
  }
}

}  // namespace taiga
