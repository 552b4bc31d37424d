#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Api.h"
#include "platform/services/Easing.h"

namespace taiga {

/// A by-name call at a moment of an animation state: "AE_ShowMoney" at 0.5 s.
struct AnimationEvent {
  TAIGA_RECORD(AnimationEvent)
  float time = 0;      ///< seconds into the state
  std::string method;  ///< registered method of a component on the animator's object

  static void Reflect(TypeBuilder<AnimationEvent>& t) {
    TAIGA_FIELDS(t, AnimationEvent, time, method);
  }
};

/// What a state does to its object while it plays.
enum class AnimationMotion { None, PopIn, FadeIn, Pulse };
TAIGA_ENUM(AnimationMotion, None, PopIn, FadeIn, Pulse)

/// One state of an animator: a length, whether it loops, a simple procedural motion and its events.
struct AnimatorState {
  TAIGA_RECORD(AnimatorState)
  std::string name;
  float duration = 1;  ///< seconds
  bool loop = false;
  AnimationMotion motion = AnimationMotion::None;
  std::vector<AnimationEvent> events;

  static void Reflect(TypeBuilder<AnimatorState>& t) {
    TAIGA_FIELDS(t, AnimatorState, name, duration, loop, motion, events);
  }
};

/// When a transition fires.
enum class TransitionCondition { Trigger, IsTrue, IsFalse, Greater, Less, Equals, AtEnd };
TAIGA_ENUM(TransitionCondition, Trigger, IsTrue, IsFalse, Greater, Less, Equals, AtEnd)

/// A change of state: from `from` ("Any" for every state) to `to` when the condition on `parameter`
/// holds (AtEnd: when `from` has played to its end). A trigger is used up by the transition it fires.
struct AnimatorTransition {
  TAIGA_RECORD(AnimatorTransition)
  std::string from = "Any";
  std::string to;
  TransitionCondition condition = TransitionCondition::Trigger;
  std::string parameter;
  float threshold = 0;  ///< for Greater, Less and Equals

  static void Reflect(TypeBuilder<AnimatorTransition>& t) {
    TAIGA_FIELDS(t, AnimatorTransition, from, to, condition, parameter, threshold);
  }
};

/// The animation controller: named bool, float, int and trigger parameters, states played by name or
/// reached through transitions, animation events that call named methods on the object's components,
/// and procedural motions (the win screen's pop-in scales the object from 0 through a small overshoot
/// to its own scale). Steps in the frame hook, on unscaled time when `unscaledTime` (the win screen runs
/// while the game is paused).
class Animator : public Component {
  TAIGA_COMPONENT(Animator)
 public:
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;  ///< played when enabled; empty: none
  bool unscaledTime = false;
  float speed = 1;           ///< playback rate

  static void Reflect(TypeBuilder<Animator>& t);

  void SetBool(const std::string& name, bool value) { parameters_[name] = value ? 1.0f : 0.0f; }
  bool GetBool(const std::string& name) const { return Parameter(name) != 0.0f; }
  void SetFloat(const std::string& name, float value) { parameters_[name] = value; }
  float GetFloat(const std::string& name) const { return Parameter(name); }
  void SetInteger(const std::string& name, int value) { parameters_[name] = float(value); }
  int GetInteger(const std::string& name) const { return int(Parameter(name)); }
  void SetTrigger(const std::string& name) { triggers_[name] = true; }
  void ResetTrigger(const std::string& name) { triggers_.erase(name); }

  /// Starts a state from its beginning; false (and a warning) when there is no state of that name.
  bool Play(const std::string& state);
  const std::string& currentState() const { return current_; }
  /// Seconds into the current state.
  float stateTime() const { return time_; }
  /// True once a non-looping state has played to its end.
  bool isFinished() const { return finished_; }

  void OnCreated() override;
  void OnEnabled() override;
  void OnFrame() override;

 private:
  float Parameter(const std::string& name) const;
  const AnimatorState* FindState(const std::string& name) const;
  void Advance(float dt);
  void FireEvents(const AnimatorState& s, float from, float to);
  void ApplyMotion(const AnimatorState& s);
  bool TakeTransition();
  bool Holds(const AnimatorTransition& t) const;

  std::map<std::string, float> parameters_;
  std::map<std::string, bool> triggers_;
  std::string current_;
  float time_ = 0;
  bool finished_ = false;
  Vector3 restScale_ = Vector3::one();
};

}  // namespace taiga
