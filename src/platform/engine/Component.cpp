/*
 * Gives components short ways to reach their object and engine. Names, tags and the transform are
 * read from object_, while routines and delayed calls go to the engine with this component as
 * their owner. Most of these methods use object_ unchecked, so they need a component that is
 * already attached to an object.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"

namespace taiga {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }
const std::string& Component::name() const { return object_->name; }
const std::string& Component::tag() const { return object_->tag; }
bool Component::CompareTag(const std::string& t) const { return object_->tag == t; }

// Testing object_ before using it makes an unattached component report false.
bool Component::isActiveAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // The flag changes before the engine is told, so code run by that call sees the new state.
  enabled_ = enabled;
  object_->engine().RunEnabledChange(*this, enabled);
}

RoutineId Component::StartRoutine(Routine routine) {
  if (!object_->activeInHierarchy()) {
    Log::Error("routine not started: object '" + object_->name + "' is inactive");
    return 0;
  }
  // Started without a name, so the returned id is the handle for stopping just this routine.
  return object_->engine().routines().Start(this, std::move(routine), "");
}

RoutineId Component::StartRoutine(const std::string& name) { return StartRoutine(name, std::any{}); }

RoutineId Component::StartRoutine(const std::string& name, std::any argument) {
  const MethodInfo* m = type().FindMethod(name);
  // The method must exist and also be registered as a routine; a plain method is refused.
  if (!m || !m->routine) {
    Log::Error("routine '" + name + "' not found on " + type().name);
    return 0;
  }
  if (!object_->activeInHierarchy()) {
    Log::Error("routine '" + name + "' not started: object '" + object_->name + "' is inactive");
    return 0;
  }
  // The argument is passed by address and dies when this function returns.
  return object_->engine().routines().Start(this, m->routine(*this, &argument), name);
}

void Component::StopRoutine(RoutineId id) { object_->engine().routines().Stop(id); }
void Component::StopRoutine(const std::string& name) { object_->engine().routines().StopByName(this, name); }
void Component::StopAllRoutines() { object_->engine().routines().StopAll(this); }

void Component::Invoke(const std::string& method, float delay) {
  // The negative period marks a single call, where InvokeRepeating passes a real one.
  object_->engine().ScheduleCall(this, method, delay, -1.0f);
}

void Component::InvokeRepeating(const std::string& method, float delay, float period) {
  object_->engine().ScheduleCall(this, method, delay, period);
}

// A null name means calls to every method of this component.
void Component::CancelInvoke() { object_->engine().CancelCalls(this, nullptr); }
void Component::CancelInvoke(const std::string& method) { object_->engine().CancelCalls(this, &method); }
bool Component::IsInvoking(const std::string& method) const { return object_->engine().HasCall(this, method); }

void Component::SendMessage(const std::string& method, std::any argument, bool requireReceiver) {
  object_->SendMessage(method, &argument, requireReceiver);
}

}  // namespace taiga
