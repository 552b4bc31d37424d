/*
 * Drives coroutines by hand, keeping one stack of frames for each started routine. Start runs a
 * routine at once, and the wait it reaches records a wake condition in the shared RoutineState;
 * the frame and physics passes compare that condition with Time and call Drive again. Stopping
 * only marks a state, and Sweep frees marked states once no routine body is executing. Both passes
 * end with a Sweep, which also picks up routines that were stopped from inside a running body.
 */
#include "platform/engine/RoutineScheduler.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace taiga {

// After this returns, the coroutine reaches its final suspend and counts as done, so Drive pops it
// and a waiting parent goes on as if the nested routine had ended normally.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine ended by an exception: ") + e.what());
  } catch (...) {
    Log::Error("routine ended by an unknown exception");
  }
}

void Wait::Awaiter::await_suspend(Routine::Handle h) const noexcept {
  RoutineState* s = h.promise().state;
  if (!s) return;
  s->wait = kind;
  switch (kind) {
    case WaitKind::NextFrame: s->wakeFrame = Time::frameCount() + 1; break;
    case WaitKind::PhysicsStep: s->wakeStep = Time::physicsStepCount() + 1; break;
    // At time 2.0 a wait of 0.5 resumes in the first frame pass whose clock reads 2.5 or more.
    case WaitKind::ScaledSeconds: s->wakeTime = double(Time::time()) + seconds; break;
    case WaitKind::UnscaledSeconds: s->wakeTime = double(Time::unscaledTime()) + seconds; break;
    case WaitKind::None: break;
  }
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineId RoutineScheduler::Start(Component* owner, Routine routine, std::string name) {
  if (!routine.valid()) return 0;
  auto state = std::make_unique<RoutineState>();
  state->id = nextId_++;
  state->owner = owner;
  state->name = std::move(name);
  Routine::Handle h = routine.Release();
  // Must be set before the first resume: the waits find the RoutineState through the promise and
  // record nothing without it.
  h.promise().state = state.get();
  state->stack.push_back(h);
  RoutineState& ref = *state;
  states_.push_back(std::move(state));
  Drive(ref);
  return ref.stack.empty() ? 0 : ref.id;
}

// Resumes the top frame; a frame that awaited a nested routine pushes it and runs it at once; a finished
// frame pops and resumes its parent at once. Stops at the first real wait.
void RoutineScheduler::Drive(RoutineState& state) {
  // A counter rather than a flag, because a routine body may start another routine and so nest
  // Drive calls.
  ++driving_;
  state.wait = WaitKind::None;
  while (!state.stack.empty() && !state.stopped) {
    Routine::Handle top = state.stack.back();
    top.resume();
    // Leaves the frames on the stack for Sweep to destroy, even if the top one has just finished.
    if (state.stopped) break;
    if (top.done()) {
      top.destroy();
      state.stack.pop_back();
      continue;
    }
    if (Routine::Handle child = std::exchange(top.promise().child, {})) {
      child.promise().state = &state;
      state.stack.push_back(child);
      continue;
    }
    break;
  }
  --driving_;
  if (state.stack.empty()) state.stopped = true;
}

void RoutineScheduler::ResumeFramePass() {
  const uint64_t frame = Time::frameCount();
  const double now = Time::time();
  const double realNow = Time::unscaledTime();
  const size_t n = states_.size();  // routines started during the pass wait for the next one
  for (size_t i = 0; i < n; ++i) {
    // Looked up by index each time, because a body that starts a routine can make states_
    // reallocate. The state itself stays put behind its unique_ptr.
    RoutineState& s = *states_[i];
    if (s.stopped) continue;
    bool due = (s.wait == WaitKind::NextFrame && frame >= s.wakeFrame) ||
               (s.wait == WaitKind::ScaledSeconds && now >= s.wakeTime) ||
               (s.wait == WaitKind::UnscaledSeconds && realNow >= s.wakeTime);
    if (due) Drive(s);
  }
  Sweep();
}

void RoutineScheduler::ResumePhysicsPass() {
  const uint64_t step = Time::physicsStepCount();
  const size_t n = states_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineState& s = *states_[i];
    if (!s.stopped && s.wait == WaitKind::PhysicsStep && step >= s.wakeStep) Drive(s);
  }
  Sweep();
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& s : states_)
    if (s->id == id) s->stopped = true;
  Sweep();
}

void RoutineScheduler::StopByName(const Component* owner, const std::string& name) {
  for (auto& s : states_)
    if (s->owner == owner && s->name == name) s->stopped = true;
  Sweep();
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (auto& s : states_)
    if (s->owner == owner) s->stopped = true;
  Sweep();
}

int RoutineScheduler::count() const {
  return int(std::count_if(states_.begin(), states_.end(), [](auto& s) { return !s->stopped; }));
}

// A stopped state can stay in the list until the next Sweep, so finding the id is not enough.
bool RoutineScheduler::IsRunning(RoutineId id) const {
  for (auto& s : states_)
    if (s->id == id) return !s->stopped;
  return false;
}

void RoutineScheduler::DestroyFrames(RoutineState& state) {
  while (!state.stack.empty()) {
    state.stack.back().destroy();
    state.stack.pop_back();
  }
}

// Frames of a stopped routine are destroyed only when no routine is executing: a routine may stop
// itself (or its owner may be disabled) from inside its own body.
void RoutineScheduler::Sweep() {
  if (driving_ > 0) return;
  auto dead = std::stable_partition(states_.begin(), states_.end(), [](auto& s) { return !s->stopped; });
  if (dead == states_.end()) return;
  std::vector<std::unique_ptr<RoutineState>> doomed;
  std::move(dead, states_.end(), std::back_inserter(doomed));
  states_.erase(dead, states_.end());
  // Destructors of locals in these frames may call back into the scheduler; the doomed states have
  // already left states_, so such calls see a consistent list.
  for (auto& s : doomed) DestroyFrames(*s);
}

void RoutineScheduler::Clear() {
  for (auto& s : states_) s->stopped = true;
  Sweep();
}

}  // namespace taiga
