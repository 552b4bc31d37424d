#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace taiga {

struct RoutineState;

/// A timed routine: a coroutine started on a component with StartRoutine. Inside, `co_await` one of the
/// waits below, or another Routine (which runs to its end before this one goes on).
///
///   Routine Flash() { for (int i = 0; i < 3; ++i) { Blink(); co_await Wait::Seconds(0.5f); } }
class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<promise_type> child;  ///< a nested routine this one waits for

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) { Destroy(); handle_ = std::exchange(o.handle_, {}); }
    return *this;
  }
  ~Routine() { Destroy(); }

  /// Hands the coroutine frame to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }
  bool valid() const { return bool(handle_); }

  // Awaiting a routine from inside another runs it first.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  void await_suspend(Handle parent) noexcept { parent.promise().child = Release(); }
  void await_resume() const noexcept {}

 private:
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

/// What a suspended routine waits for.
enum class WaitKind : uint8_t { None, NextFrame, PhysicsStep, ScaledSeconds, UnscaledSeconds };

/// Identifies a started routine for StopRoutine; 0 means none.
using RoutineId = uint64_t;

namespace Wait {

/// Common part of the waits: tells the scheduler what to wait for.
struct Awaiter {
  WaitKind kind;
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

/// Resumes after the frame hooks of the next frame.
inline Awaiter NextFrame() { return {WaitKind::NextFrame, 0.0f}; }
/// Resumes once this many scaled seconds have passed (stands still while the time scale is 0).
inline Awaiter Seconds(float seconds) { return {WaitKind::ScaledSeconds, seconds}; }
/// Resumes once this many real seconds have passed, paused or not.
inline Awaiter SecondsUnscaled(float seconds) { return {WaitKind::UnscaledSeconds, seconds}; }
/// Resumes right after the next physics step.
inline Awaiter PhysicsStep() { return {WaitKind::PhysicsStep, 0.0f}; }

}  // namespace Wait
}  // namespace taiga
