/*
 * Plays named states on an object, moving between them by transitions and firing their timed
 * events. Each frame OnFrame first takes at most one transition, then Advance moves the clock,
 * fires the events passed and applies the state's motion. Play is the single way into a state, for
 * callers, transitions and OnEnabled alike. Events can call Play themselves, so the code that
 * fires them checks current_ afterwards.
 */
#include "platform/services/Animator.h"

#include <cmath>

#include "platform/ui/CanvasGroup.h"

namespace taiga {

TAIGA_REGISTER(Animator)

void Animator::Reflect(TypeBuilder<Animator>& t) {
  TAIGA_FIELDS(t, Animator, states, transitions, defaultState, unscaledTime, speed);
}

// Motions multiply this stored scale rather than the current one, so they don't build up from
// frame to frame.
void Animator::OnCreated() { restScale_ = transform().localScale(); }

void Animator::OnEnabled() {
  if (!defaultState.empty()) Play(defaultState);
}

// A parameter never set reads as 0, so IsFalse holds for it.
float Animator::Parameter(const std::string& name) const {
  auto it = parameters_.find(name);
  return it == parameters_.end() ? 0.0f : it->second;
}

const AnimatorState* Animator::FindState(const std::string& name) const {
  for (const AnimatorState& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

bool Animator::Play(const std::string& state) {
  const AnimatorState* s = FindState(state);
  if (!s) {
    Log::Warning("animator on '" + name() + "' has no state '" + state + "'");
    return false;
  }
  current_ = state;
  time_ = 0;
  finished_ = false;
  ApplyMotion(*s);
  // Intervals leave out their start, so -1 is used to include events at exactly 0.
  FireEvents(*s, -1.0f, 0.0f);  // events at time 0 fire as the state starts
  return true;
}

void Animator::OnFrame() {
  // Runs before the clock moves, so an AtEnd transition is taken in the frame after the state
  // finished.
  TakeTransition();
  Advance((unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed);
}

void Animator::Advance(float dt) {
  const AnimatorState* s = FindState(current_);
  if (!s || finished_ || dt <= 0) return;
  // The minimum keeps the lap loop below from running forever on a zero duration.
  const float length = std::max(s->duration, 1e-6f);
  float from = time_, to = time_ + dt;
  if (s->loop) {
    // With length 1, time 0.9 and a step of 0.3, this fires (0.9, 1], then leaves 0.2 with from at
    // -1, so the call below also fires events at 0.
    for (; to >= length; to -= length, from = -1.0f) FireEvents(*s, from, length);  // the end of each lap
    time_ = to;
    FireEvents(*s, from, to);
  } else {
    time_ = std::min(to, length);
    // Time and end flag are stored before the events fire, so an event that calls Play keeps the
    // fresh values Play sets.
    finished_ = to >= length;
    FireEvents(*s, from, time_);
  }
  // Skipped if an event switched states, as Play has already applied the new state's motion.
  if (current_ == s->name) ApplyMotion(*s);
}

// Events in (from, to]; an event may play another state, which ends this pass.
void Animator::FireEvents(const AnimatorState& s, float from, float to) {
  const std::string state = s.name;
  // Name and events are copied because a called method may change the animator's states during the
  // loop.
  auto events = s.events;
  for (const AnimationEvent& e : events) {
    if (e.time <= from || e.time > to) continue;
    object().SendMessage(e.method);
    if (current_ != state) return;
  }
}

void Animator::ApplyMotion(const AnimatorState& s) {
  float k = std::clamp(time_ / std::max(s.duration, 1e-6f), 0.0f, 1.0f);
  switch (s.motion) {
    case AnimationMotion::None: break;
    case AnimationMotion::PopIn: transform().SetLocalScale(restScale_ * Evaluate(Ease::OutBack, k)); break;
    case AnimationMotion::Pulse:
      // A full sine wave: 1.05 times the rest scale at a quarter, 0.95 at three quarters and 1 at
      // both ends, so laps join smoothly.
      transform().SetLocalScale(restScale_ * (1.0f + 0.05f * std::sin(k * Mathf::kPi * 2.0f)));
      break;
    case AnimationMotion::FadeIn:
      if (CanvasGroup* g = GetComponent<CanvasGroup>()) g->alpha = k;
      break;
  }
}

bool Animator::Holds(const AnimatorTransition& t) const {
  const float v = Parameter(t.parameter);
  switch (t.condition) {
    case TransitionCondition::Trigger: return triggers_.count(t.parameter) > 0;
    case TransitionCondition::IsTrue: return v != 0.0f;
    case TransitionCondition::IsFalse: return v == 0.0f;
    case TransitionCondition::Greater: return v > t.threshold;
    case TransitionCondition::Less: return v < t.threshold;
    case TransitionCondition::Equals: return v == t.threshold;
    case TransitionCondition::AtEnd: return finished_;
  }
  return false;
}

// The first transition out of the current state (in list order) whose condition holds is taken.
bool Animator::TakeTransition() {
  for (const AnimatorTransition& t : transitions) {
    // "Any" skips the state already playing, or a condition that stays true would restart it every
    // frame.
    if ((t.from != "Any" && t.from != current_) || (t.from == "Any" && t.to == current_)) continue;
    if (!Holds(t)) continue;
    // Used up before Play, whose events at time 0 may set the same trigger again.
    if (t.condition == TransitionCondition::Trigger) triggers_.erase(t.parameter);
    return Play(t.to);
  }
  return false;
}

}  // namespace taiga
