#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneObject.h"

namespace taiga {

/// How the engine was started (the command line).
struct EngineConfig {
  bool headless = false;     ///< no window, no audio device, fixed frame time
  bool development = false;  ///< development build: unlocks, cheat labels, inert ads
  std::string contentDir;    ///< folder with scenes/, prefabs/, input.json
  uint64_t seed = 1;
  std::string truck;         ///< --truck: the truck a test scene places as the player's (empty: its default)
  bool autopilot = false;    ///< --autopilot: an AI driver drives the player's truck to the mission target
  int windowWidth = 1280;
  int windowHeight = 720;
  std::string quality;       ///< --quality: graphics preset of this run ("low", "medium", "high"; empty: saved)
};

/// The world: owns every scene object, runs the frame loop, the routines and scheduled calls, the scene
/// loads and the platform systems. One engine is current at a time (Engine::Current()).
class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool HasCurrent();
  const EngineConfig& config() const { return config_; }
  /// Development build: the --development flag or a build configured with TAIGA_DEVELOPMENT (which sets
  /// config().development for every engine, so both read the same).
  bool isDevelopmentBuild() const;

  // ---- The frame loop --------------------------------------------------------------------------
  /// Runs one frame of `realSeconds` in the fixed order: input, physics steps, first frames and frame
  /// hooks, routines and scheduled calls, after-frame hooks, render and overlay, then removal of
  /// destroyed objects and any requested scene load.
  void RunFrame(float realSeconds);
  /// Asks the main loop to end (the application quits after this frame).
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  /// Calls every component's application-quit hook.
  void NotifyApplicationQuit();

  // ---- Objects ---------------------------------------------------------------------------------
  SceneObject* CreateObject(const std::string& name = "Object", Transform* parent = nullptr);
  /// Deferred: the object (and its children) or component is removed at the end of the frame.
  void Destroy(SceneObject* object);
  void Destroy(Component* component);
  /// Deep copy of a template object: children, components and their field values; references inside the
  /// copy point at the copy. The copy's hooks run before this returns.
  SceneObject* Instantiate(SceneObject& original, Transform* parent = nullptr);
  SceneObject* Instantiate(SceneObject& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
  /// Keeps a root object through scene loads.
  void KeepAcrossScenes(SceneObject* object);

  // ---- Look-ups (active objects only unless said otherwise) ------------------------------------
  SceneObject* FindWithTag(const std::string& tag) const;
  std::vector<SceneObject*> FindAllWithTag(const std::string& tag) const;
  /// An active object by name, or by path "Canvas/PauseButton" from a root.
  SceneObject* Find(const std::string& nameOrPath) const;
  /// As Find, inactive objects included.
  SceneObject* FindIncludingInactive(const std::string& nameOrPath) const;
  template <class T> T* FindObjectOfType(bool includeInactive = false) const;
  template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  std::vector<SceneObject*> roots() const;
  int objectCount() const { return int(objects_.size()); }

  // ---- Scenes ------------------------------------------------------------------------------------
  /// Requests loading content/scenes/NAME.json at the end of the frame.
  void LoadScene(const std::string& name);
  /// Loads a scene now (used at start-up and by tests); returns false and logs on errors.
  bool LoadSceneNow(const std::string& name);
  const std::string& sceneName() const { return sceneName_; }
  /// Wall-clock milliseconds the last scene load took, its loaded handlers included.
  double lastSceneLoadMs() const { return lastSceneLoadMs_; }
  /// Raised after a scene has loaded and its objects' created and enabled hooks ran.
  Event<const std::string&> sceneLoaded;

  // ---- Systems -----------------------------------------------------------------------------------
  /// The system of type T, created on first use with T(Engine&).
  template <class T> T& System();
  template <class T> T* FindSystem() const;

  // ---- Routines and scheduled calls --------------------------------------------------------------
  RoutineScheduler& routines() { return routines_; }
  void ScheduleCall(Component* target, const std::string& method, float delay, float period);
  void CancelCalls(const Component* target, const std::string* method);
  bool HasCall(const Component* target, const std::string& method) const;

  // ---- Used by the scene loader and components ---------------------------------------------------
  /// Suspends hooks while a batch of objects is built; Flush runs created/enabled hooks in order.
  void BeginBatch();
  void EndBatch();
  void ComponentAdded(Component& c);
  void ActivationChanged(SceneObject& root, bool nowActive);
  void RunEnabledChange(Component& c, bool nowEnabled);

 private:
  struct ScheduledCall {
    Ref<Component> target;
    std::string method;
    double due;
    float period;  ///< < 0: once
    bool cancelled = false;
  };

  void RunPhysicsStep();
  double physicsAlpha() const;
  void RunFirstFrames();
  void RunScheduledCalls();
  void CallHook(Component::HookBit bit, void (Component::*hook)());
  void RemoveDestroyed();
  void DestroyNow(SceneObject* object);
  void DestroyComponentNow(Component* c);
  void ActivateComponent(Component& c);
  void DeactivateComponent(Component& c);
  void CollectSubtree(SceneObject& root, std::vector<SceneObject*>& out) const;
  void UnloadScene();
  std::vector<EngineSystem*> SortedSystems();

  EngineConfig config_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  std::vector<Component*> components_;  ///< every live component, in creation order
  std::vector<SceneObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  std::vector<ScheduledCall> calls_;
  RoutineScheduler routines_;
  std::unordered_map<std::type_index, std::unique_ptr<EngineSystem>> systems_;
  std::vector<std::type_index> systemCreation_;  ///< systems in creation order; destroyed in reverse
  std::vector<EngineSystem*> systemOrder_;
  /// Each system type gets a small number, the same in every engine, so finding a system that exists is
  /// an index into this table rather than a hash of its type.
  static size_t NextSystemSlot();
  template <class T> static size_t SystemSlot() {
    static const size_t slot = NextSystemSlot();
    return slot;
  }
  std::vector<EngineSystem*> systemSlots_;
  double physicsAccumulator_ = 0;
  std::string sceneName_;
  std::string pendingScene_;
  double lastSceneLoadMs_ = 0;
  bool quitRequested_ = false;
  int batchDepth_ = 0;
  std::vector<Component*> batchPending_;
};

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
  for (Component* c : components_)
    if (T* t = ComponentAs<T>(c); t && !c->isDestroyRequested() && (includeInactive || c->isActiveAndEnabled()))
      return t;
  return nullptr;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (Component* c : components_)
    if (T* t = ComponentAs<T>(c); t && !c->isDestroyRequested() && (includeInactive || c->isActiveAndEnabled()))
      out.push_back(t);
  return out;
}

template <class T>
T& Engine::System() {
  const size_t slot = SystemSlot<T>();
  if (slot < systemSlots_.size() && systemSlots_[slot]) return static_cast<T&>(*systemSlots_[slot]);
  T* found;
  if (auto it = systems_.find(typeid(T)); it != systems_.end()) {
    found = static_cast<T*>(it->second.get());
  } else {
    auto system = std::make_unique<T>(*this);
    found = system.get();
    systems_[typeid(T)] = std::move(system);
    systemCreation_.push_back(typeid(T));
    systemOrder_.clear();
  }
  if (systemSlots_.size() <= slot) systemSlots_.resize(slot + 1, nullptr);
  systemSlots_[slot] = found;
  return *found;
}

template <class T>
T* Engine::FindSystem() const {
  const size_t slot = SystemSlot<T>();
  if (slot < systemSlots_.size() && systemSlots_[slot]) return static_cast<T*>(systemSlots_[slot]);
  auto it = systems_.find(typeid(T));
  return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
}

/// Shorthands for the current engine, as component code uses them everywhere.
inline SceneObject* FindWithTag(const std::string& tag) { return Engine::Current().FindWithTag(tag); }
template <class T> T* FindObjectOfType() { return Engine::Current().FindObjectOfType<T>(); }
template <class T> std::vector<T*> FindObjectsOfType() { return Engine::Current().FindObjectsOfType<T>(); }
inline void Destroy(SceneObject* o) { if (o) Engine::Current().Destroy(o); }
inline void Destroy(Component* c) { if (c) Engine::Current().Destroy(c); }

}  // namespace taiga
