#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"

namespace taiga {

class Component;

/// One started routine: its stack of coroutine frames (nested routines on top) and what it waits for.
struct RoutineState {
  RoutineId id = 0;
  Component* owner = nullptr;
  std::string name;  ///< the quoted name it was started by, empty when started by method
  std::vector<Routine::Handle> stack;
  WaitKind wait = WaitKind::None;
  double wakeTime = 0;     ///< for the seconds waits, on the matching clock
  uint64_t wakeFrame = 0;  ///< NextFrame: the frame whose routine pass resumes it
  uint64_t wakeStep = 0;   ///< PhysicsStep: the step after which it resumes
  bool stopped = false;
};

/// Runs every timed routine of the engine: resumes them at the frame and physics-step points of the frame
/// order and drops them when they end or are stopped.
class RoutineScheduler {
 public:
  ~RoutineScheduler();

  /// Runs the routine at once up to its first wait; returns 0 when it finished without waiting.
  RoutineId Start(Component* owner, Routine routine, std::string name);
  void Stop(RoutineId id);
  void StopByName(const Component* owner, const std::string& name);
  void StopAll(const Component* owner);
  /// Resumes the routines whose NextFrame or seconds wait is due.
  void ResumeFramePass();
  /// Resumes the routines waiting for the physics step that just ended.
  void ResumePhysicsPass();
  /// Number of routines still running.
  int count() const;
  bool IsRunning(RoutineId id) const;
  void Clear();

 private:
  void Drive(RoutineState& state);
  void Sweep();
  static void DestroyFrames(RoutineState& state);

  std::vector<std::unique_ptr<RoutineState>> states_;
  RoutineId nextId_ = 1;
  int driving_ = 0;
};

}  // namespace taiga
