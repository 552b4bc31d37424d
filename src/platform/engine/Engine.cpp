/*
 * Runs the world one frame at a time and owns the objects, scheduled calls and systems in it.
 * RunFrame sets the order in which systems, component hooks, routines and scheduled calls get
 * control. Destruction is split in two: Destroy marks and queues, so hook passes skip the target
 * at once, and RemoveDestroyed later runs the last hooks and frees memory. Component state changes
 * go through ActivateComponent and DeactivateComponent, which pair the enabled and disabled hooks.
 * Hooks may add objects, components, calls or systems while a pass runs, so the loops work on
 * copies or on a count taken beforehand.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "platform/engine/Assert.h"
#include "platform/engine/SceneLoader.h"
#include "platform/math/Random.h"

namespace taiga {
namespace {
// Not owned; set by the engine constructed last and cleared by that engine's destructor.
Engine* gCurrent = nullptr;
}  // namespace

// The one source of the development flag: the build option sets it for every engine, the command line
// (--development) for one run; everything reads config().development or isDevelopmentBuild().
Engine::Engine(EngineConfig config) : config_(std::move(config)) {
#ifdef TAIGA_DEVELOPMENT
  // The build option can only switch the flag on; without it the value from the caller's config
  // stands.
  config_.development = true;
#endif
  gCurrent = this;
  Time::Internal::Reset();
  Random::InitState(config_.seed);
}

Engine::~Engine() {
  routines_.Clear();
  // Destroy hooks may look things up, so the engine stays current until the objects are gone.
  for (auto& o : objects_)
    if (!o->transform().parent()) Destroy(o.get());
  // Destroy above only queued the roots, each with its subtree marked; this runs their disabled
  // and destroyed hooks and frees them while the systems still exist. Objects kept across scenes
  // go too.
  RemoveDestroyed();
  // The reverse of creation: a system made later may use one made before it until its own end.
  systemOrder_.clear();
  while (!systemCreation_.empty()) {
    const std::type_index last = systemCreation_.back();
    systemCreation_.pop_back();
    systemSlots_.clear();  // no slot may outlive its system; look-ups go through the table meanwhile
    systems_.erase(last);  // a destructor that asks for a system gets it made and destroyed next
  }
  systemSlots_.clear();
  if (gCurrent == this) gCurrent = nullptr;
}

Engine& Engine::Current() {
  TAIGA_ASSERT(gCurrent, "Engine::Current() with no engine");
  return *gCurrent;
}

// The counter is shared by all engines and numbers are not reused, so systemSlots_ can hold null
// gaps for system types that this engine has not made.
size_t Engine::NextSystemSlot() {
  static size_t next = 0;
  return next++;
}

bool Engine::isDevelopmentBuild() const { return config_.development; }
bool Engine::HasCurrent() { return gCurrent != nullptr; }

// ---- Frame loop -------------------------------------------------------------------------------

void Engine::RunFrame(float realSeconds) {
  Time::Internal::BeginFrame(realSeconds);
  // A copy, so a system created by a hook cannot disturb the loops. The render and overlay loops
  // reuse it: a system made during this frame first draws in the next one, and BeginOverlay and
  // EndOverlay reach the same systems.
  auto systems = SortedSystems();
  for (EngineSystem* s : systems) s->BeginFrame();                 // 1. input
  // Runs before the physics steps so that waiting components get their first frame before their
  // first physics step; the second pass below catches those added or activated since.
  RunFirstFrames();
  physicsAccumulator_ += Time::deltaTime();                          // 2. physics steps
  const float step = Time::fixedDeltaTime();
  // The remainder carries over to the next frame. With a step of 0.02 and 0.05 accumulated, two
  // steps run and 0.01 stays, giving an alpha of 0.5. The small tolerance keeps rounding error
  // from delaying a step that is due.
  while (physicsAccumulator_ >= step - 1e-7) {
    physicsAccumulator_ -= step;
    RunPhysicsStep();
  }
  Time::Internal::SetPhysicsAlpha(float(physicsAlpha()));
  for (EngineSystem* s : SortedSystems()) s->AfterPhysicsSteps();
  RunFirstFrames();                                                  // 3. frame hooks
  CallHook(Component::kFrameHook, &Component::OnFrame);
  routines_.ResumeFramePass();                                       // 4. routines, scheduled calls
  RunScheduledCalls();
  CallHook(Component::kAfterFrameHook, &Component::OnAfterFrame);    // 5. after frame
  for (EngineSystem* s : systems) s->Render();                       // 6. render, overlay
  for (EngineSystem* s : systems) s->BeginOverlay();
  CallHook(Component::kOverlayHook, &Component::OnOverlay);
  for (EngineSystem* s : systems) s->EndOverlay();
  RemoveDestroyed();                                                 // 7. end of frame
  if (!pendingScene_.empty()) {
    // The request is cleared before loading, so a LoadScene call made by a hook of the new scene
    // is kept for the end of the next frame. A failed load is not retried.
    std::string name = std::exchange(pendingScene_, {});
    LoadSceneNow(name);
  }
  for (EngineSystem* s : SortedSystems()) s->EndFrame();
}

// Component hooks run before the systems step, so what they change is seen by that same step;
// routines waiting for physics resume after it has ended.
void Engine::RunPhysicsStep() {
  Time::Internal::BeginPhysicsStep();
  CallHook(Component::kPhysicsStepHook, &Component::OnPhysicsStep);
  for (EngineSystem* s : SortedSystems()) s->PhysicsStep(Time::fixedDeltaTime());
  Time::Internal::EndPhysicsStep();
  routines_.ResumePhysicsPass();
}

// The lower bound on the divisor avoids dividing by zero when the fixed step is 0.
double Engine::physicsAlpha() const { return physicsAccumulator_ / std::max(double(Time::fixedDeltaTime()), 1e-6); }

// Components added during a pass wait for the next one.
namespace {
// Destroying an object marks its components too, so a hook never reaches a component of a destroyed object.
void CheckHookTarget(const Component& c) {
  TAIGA_ASSERT(!c.object().isDestroyRequested(), "a hook on a component of a destroyed object");
}
}  // namespace

// Indexes up to a saved count because a hook may add components and reallocate the vector. This
// relies on components_ not shrinking during the pass, which holds while hooks destroy through the
// deferred Destroy.
void Engine::CallHook(Component::HookBit bit, void (Component::*hook)()) {
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    // Tested just before each call, so a component disabled or destroyed by an earlier hook in the
    // pass is skipped. HasHook stays true until the base version has run and set its bit; an
    // override must therefore not call the base version, or it would stop being called.
    if (c->HasHook(bit) && c->enabled_ && c->object_->activeInHierarchy_ && !c->isDestroyRequested()) {
      CheckHookTarget(*c);
      (c->*hook)();
    }
  }
}

void Engine::RunFirstFrames() {
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    // A component that is inactive or disabled keeps its flag unset and is looked at again in
    // later passes, so its first frame comes once it is active.
    if (c->firstFrameDone_ || !c->isActiveAndEnabled() || c->isDestroyRequested()) continue;
    c->firstFrameDone_ = true;
    CheckHookTarget(*c);
    if (c->HasHook(Component::kFirstFrameHook)) c->OnFirstFrame();
  }
}

void Engine::NotifyApplicationQuit() {
  // Iterates over a copy because a hook may add components. Disabled and inactive components are
  // told as well.
  for (Component* c : std::vector<Component*>(components_))
    if (!c->isDestroyRequested()) c->OnApplicationQuit();
}

std::vector<EngineSystem*> Engine::SortedSystems() {
  // System() clears the cached order when it creates a system, so differing sizes mean the order
  // must be rebuilt.
  if (systemOrder_.size() != systems_.size()) {
    // The table's order, then the type name: never the hash map's order.
    std::vector<std::pair<std::type_index, EngineSystem*>> sorted;
    for (auto& [type, system] : systems_) sorted.emplace_back(type, system.get());
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
      const int oa = a.second->order(), ob = b.second->order();
      return oa != ob ? oa < ob : std::strcmp(a.first.name(), b.first.name()) < 0;
    });
    systemOrder_.clear();
    for (const auto& entry : sorted) systemOrder_.push_back(entry.second);
  }
  return systemOrder_;
}

// ---- Scheduled calls ----------------------------------------------------------------------------

void Engine::ScheduleCall(Component* target, const std::string& method, float delay, float period) {
  // An unregistered name is reported when the call is scheduled, not when it comes due.
  if (!target->type().FindMethod(method)) {
    Log::Error("scheduled call '" + method + "' not found on " + target->type().name);
    return;
  }
  // A negative delay counts as 0. The due time is absolute: at time 10 with a delay of 2 the call
  // is due at 12.
  calls_.push_back({Ref<Component>(target), method, double(Time::time()) + std::max(delay, 0.0f), period});
}

// Only marks the calls, since a running scheduled call may get here and erasing would shift the
// entries under RunScheduledCalls. A null method cancels every call on the target.
void Engine::CancelCalls(const Component* target, const std::string* method) {
  for (auto& call : calls_)
    if (call.target.get() == target && (!method || call.method == *method)) call.cancelled = true;
}

// A one-time call is marked cancelled before it runs, so its own method already gets false here.
bool Engine::HasCall(const Component* target, const std::string& method) const {
  for (auto& call : calls_)
    if (!call.cancelled && call.target.get() == target && call.method == method) return true;
  return false;
}

void Engine::RunScheduledCalls() {
  const double now = Time::time();
  // Calls scheduled during this pass wait for the next one, even with no delay.
  const size_t n = calls_.size();
  for (size_t i = 0; i < n; ++i) {
    if (calls_[i].cancelled || calls_[i].due > now) continue;
    Component* c = calls_[i].target.get();
    if (!c) { calls_[i].cancelled = true; continue; }
    // Copied because the called method may schedule more calls and reallocate calls_; entries are
    // reached by index for the same reason.
    std::string method = calls_[i].method;
    // The entry is settled before the call, so the method can cancel or reschedule itself.
    if (calls_[i].period < 0) calls_[i].cancelled = true;
    else calls_[i].due += std::max(calls_[i].period, 0.0001f);
    const MethodInfo* m = c->type().FindMethod(method);
    // Plain methods run even when the component is disabled or its object inactive; routines start
    // only on an active object.
    if (m && m->call) m->call(*c, nullptr);
    else if (m && m->routine && c->object().activeInHierarchy()) c->StartRoutine(method);
  }
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](auto& call) { return call.cancelled; }),
               calls_.end());
}

// ---- Objects ------------------------------------------------------------------------------------

SceneObject* Engine::CreateObject(const std::string& name, Transform* parent) {
  objects_.push_back(std::make_unique<SceneObject>(*this, name));
  // Stays valid while objects_ grows, because the vector holds owning pointers and not the objects
  // themselves.
  SceneObject* o = objects_.back().get();
  if (parent) o->transform().SetParent(parent, false);
  return o;
}

void Engine::ComponentAdded(Component& c) {
  components_.push_back(&c);
  // Outside a batch the hooks run before this returns. On an inactive object nothing runs until
  // ActivationChanged activates it, so OnCreated waits too.
  if (batchDepth_ > 0) batchPending_.push_back(&c);
  else if (c.object().activeInHierarchy()) ActivateComponent(c);
}

void Engine::BeginBatch() { ++batchDepth_; }

void Engine::EndBatch() {
  // Batches nest, and only the outermost end runs the hooks; every BeginBatch needs its EndBatch.
  if (--batchDepth_ > 0) return;
  // Taken out first, so a hook that opens a batch of its own fills a fresh list and not the one
  // being walked.
  auto pending = std::move(batchPending_);
  batchPending_.clear();
  for (Component* c : pending)
    if (!c->isDestroyRequested() && c->object().activeInHierarchy()) ActivateComponent(*c);
}

void Engine::ActivateComponent(Component& c) {
  // Does not test enabled_: a disabled component on an active object still gets OnCreated, once,
  // and OnEnabled only after it is enabled.
  if (!c.created_) {
    c.created_ = true;
    if (c.HasHook(Component::kCreatedHook)) c.OnCreated();
  }
  // Checked after OnCreated, which may itself have disabled, deactivated or destroyed the
  // component.
  if (c.enabled_ && !c.enabledNow_ && c.object().activeInHierarchy() && !c.isDestroyRequested()) {
    CheckHookTarget(c);
    c.enabledNow_ = true;
    if (c.HasHook(Component::kEnabledHook)) c.OnEnabled();
  }
}

void Engine::DeactivateComponent(Component& c) {
  // OnDisabled runs only to match an earlier OnEnabled, so repeated calls do nothing.
  if (c.enabledNow_) {
    c.enabledNow_ = false;
    if (c.HasHook(Component::kDisabledHook)) c.OnDisabled();
  }
}

void Engine::RunEnabledChange(Component& c, bool nowEnabled) {
  // On an inactive object only the flag changes; ActivateComponent reads it when the object
  // becomes active.
  if (batchDepth_ > 0 || !c.object().activeInHierarchy()) return;
  if (nowEnabled) ActivateComponent(c);
  else DeactivateComponent(c);
}

void Engine::CollectSubtree(SceneObject& root, std::vector<SceneObject*>& out) const {
  // Parents come before their children, an order DestroyNow walks backwards.
  out.push_back(&root);
  for (Transform* child : root.transform().children()) CollectSubtree(child->object(), out);
}

void Engine::ActivationChanged(SceneObject& root, bool nowActive) {
  if (batchDepth_ > 0) return;
  std::vector<SceneObject*> subtree;
  // The subtree and each component list are copied first, since hooks may add components or move
  // objects.
  CollectSubtree(root, subtree);
  for (SceneObject* o : subtree) {
    std::vector<Component*> comps;
    for (auto& c : o->components_) comps.push_back(c.get());
    for (Component* c : comps) {
      // A descendant that is switched off itself stays inactive when its ancestor is activated, so
      // it is skipped.
      if (nowActive && o->activeInHierarchy()) {
        ActivateComponent(*c);
      } else if (!nowActive) {
        DeactivateComponent(*c);
        // Stops routines even on components that were already disabled, unlike RunEnabledChange,
        // which leaves them running.
        routines_.StopAll(c);
      }
    }
  }
}

void Engine::Destroy(SceneObject* object) {
  if (!object || object->isDestroyRequested()) return;
  std::vector<SceneObject*> subtree;
  CollectSubtree(*object, subtree);
  for (SceneObject* o : subtree) {
    o->destroyRequested_ = true;
    for (auto& c : o->components_) c->destroyRequested_ = true;
  }
  // Only the top object is queued, as DestroyNow collects the subtree again. Destroying an already
  // marked descendant returns early above.
  destroyQueue_.push_back(object);
}

void Engine::Destroy(Component* component) {
  if (!component || component->isDestroyRequested()) return;
  component->destroyRequested_ = true;
  componentDestroyQueue_.push_back(component);
}

void Engine::KeepAcrossScenes(SceneObject* object) {
  // Flags the root because UnloadScene tests only roots; the whole tree is kept, whichever of its
  // objects was passed.
  if (object) object->transform().root().object().keepAcrossScenes = true;
}

void Engine::DestroyComponentNow(Component* c) {
  // OnDisabled comes first, so routines and calls it starts are stopped by the next lines.
  // OnDestroyed runs only if OnCreated did.
  DeactivateComponent(*c);
  routines_.StopAll(c);
  CancelCalls(c, nullptr);
  if (c->created_) c->OnDestroyed();
}

// Removes queued objects: disabled and destroyed hooks first (children before parents), then memory.
void Engine::RemoveDestroyed() {
  // Holds components destroyed on their own until the function returns, because components_ still
  // names them when they leave their object's list.
  std::vector<std::unique_ptr<Component>> graveyard;
  // The last hooks may destroy more, so the queues are moved out and the loop repeats until both
  // stay empty.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (Component* c : comps) {
      DestroyComponentNow(c);
      auto& list = c->object_->components_;
      auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
      graveyard.push_back(std::move(*it));
      list.erase(it);
    }
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (SceneObject* o : objects) DestroyNow(o);
    components_.erase(std::remove_if(components_.begin(), components_.end(),
                                     [](Component* c) { return c->isDestroyRequested(); }),
                      components_.end());
  }
  // Components can only be freed after the list above no longer names them.
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& o) { return o->isDestroyRequested(); }),
                 objects_.end());
}

void Engine::DestroyNow(SceneObject* object) {
  std::vector<SceneObject*> subtree;
  CollectSubtree(*object, subtree);
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it)
    for (auto& c : (*it)->components_) DestroyComponentNow(c.get());
  // Detaching keeps the parent from pointing at a freed child. If the parent is queued later in
  // the same round, its subtree no longer holds this object, so the hooks do not run twice.
  object->transform().SetParent(nullptr, true);
  // Components are freed with their objects when objects_ is compacted; keep them until then.
}

// ---- Look-ups -----------------------------------------------------------------------------------

SceneObject* Engine::FindWithTag(const std::string& tag) const {
  for (auto& o : objects_)
    if (o->tag == tag && o->activeInHierarchy() && !o->isDestroyRequested()) return o.get();
  return nullptr;
}

std::vector<SceneObject*> Engine::FindAllWithTag(const std::string& tag) const {
  std::vector<SceneObject*> out;
  for (auto& o : objects_)
    if (o->tag == tag && o->activeInHierarchy() && !o->isDestroyRequested()) out.push_back(o.get());
  return out;
}

SceneObject* Engine::FindIncludingInactive(const std::string& nameOrPath) const {
  size_t slash = nameOrPath.find('/');
  // A plain name matches at any depth, the earliest created object first.
  if (slash == std::string::npos) {
    for (auto& o : objects_)
      if (o->name == nameOrPath && !o->isDestroyRequested()) return o.get();
    return nullptr;
  }
  // "Canvas/Panel/Icon" looks for "Panel/Icon" under each root named "Canvas" until one has it.
  std::string rootName = nameOrPath.substr(0, slash);
  for (auto& o : objects_) {
    if (o->transform().parent() || o->name != rootName || o->isDestroyRequested()) continue;
    if (Transform* t = o->transform().Find(nameOrPath.substr(slash + 1))) return &t->object();
  }
  return nullptr;
}

SceneObject* Engine::Find(const std::string& nameOrPath) const {
  if (nameOrPath.find('/') == std::string::npos) {
    for (auto& o : objects_)
      if (o->name == nameOrPath && o->activeInHierarchy() && !o->isDestroyRequested()) return o.get();
    return nullptr;
  }
  SceneObject* o = FindIncludingInactive(nameOrPath);
  return o && o->activeInHierarchy() ? o : nullptr;
}

std::vector<SceneObject*> Engine::roots() const {
  std::vector<SceneObject*> out;
  for (auto& o : objects_)
    if (!o->transform().parent() && !o->isDestroyRequested()) out.push_back(o.get());
  return out;
}

// ---- Scenes -------------------------------------------------------------------------------------

void Engine::LoadScene(const std::string& name) { pendingScene_ = name; }

void Engine::UnloadScene() {
  // Systems are told while the old objects still exist.
  for (EngineSystem* s : SortedSystems()) s->SceneUnloading();
  for (SceneObject* root : roots())
    if (!root->keepAcrossScenes) Destroy(root);
  // Frees objects and shrinks components_, so unloading must happen outside the hook and
  // scheduled-call passes, as at the end of RunFrame.
  RemoveDestroyed();
  // Calls on objects kept across scenes survive.
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](auto& c) { return !c.target; }), calls_.end());
}

bool Engine::LoadSceneNow(const std::string& name) {
  const auto start = std::chrono::steady_clock::now();
  UnloadScene();
  // Set before loading, so hooks of the new scene see its name; it stays set if the load fails,
  // when the old scene is already gone.
  sceneName_ = name;
  SceneLoader loader(*this);
  bool ok = loader.LoadScene(name);
  for (const std::string& e : loader.errors()) Log::Error(e);
  if (ok) sceneLoaded.Invoke(name);
  lastSceneLoadMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return ok;
}

// ---- Copies -------------------------------------------------------------------------------------

SceneObject* Engine::Instantiate(SceneObject& original, Transform* parent) {
  SceneLoader loader(*this);
  SceneObject* copy = loader.Copy(original, parent);
  for (const std::string& e : loader.errors()) Log::Error(e);
  return copy;
}

SceneObject* Engine::Instantiate(SceneObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
  SceneLoader loader(*this);
  // Passes the pose by address; the overload above leaves both arguments at their defaults.
  SceneObject* copy = loader.Copy(original, parent, &position, &rotation);
  for (const std::string& e : loader.errors()) Log::Error(e);
  return copy;
}

}  // namespace taiga
