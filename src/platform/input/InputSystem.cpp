/*
 * Gathers device input and script events and turns them into key, pointer, button and axis state
 * once a frame. Key, pointer and override calls only queue events; BeginFrame clears the last
 * frame's edges, adds the script events that are due, applies the queue and then computes the axes
 * from the result. The order inside BeginFrame matters, because edges must last one frame and axes
 * must see that frame's keys and overrides. The functions in namespace Input read this state from
 * the current engine's InputSystem.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>

#include "platform/engine/Engine.h"
#include "platform/engine/Json.h"

namespace taiga {
namespace {

// Key state is stored under lower-case names, so "Space" and "space" share one entry. The cast is
// needed because tolower is undefined for negative char values.
std::string Lower(std::string s) {
  for (char& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

// One frame of a tap: the release comes in the frame after the press.
constexpr double kTapFrame = 1e-6;

}  // namespace

// The content's axis table is read at once, so every engine (the game's or a test's) has the named axes.
InputSystem::InputSystem(Engine& engine) {
  // A content folder without input.json is no error: the file is opened once just to see that it
  // is there. A file that exists but fails to load leaves its reason in definitionsError_ and in
  // the log.
  std::string path = engine.config().contentDir + "/input.json";
  if (!engine.config().contentDir.empty() && std::ifstream(path) && !LoadDefinitions(path, definitionsError_))
    Log::Error(definitionsError_);
}

// Replaces only the active table; contentDefinitions_ keeps what the last successful
// LoadDefinitions read.
void InputSystem::SetDefinitions(std::vector<InputAxisDefinition> definitions) { definitions_ = std::move(definitions); }

// With duplicate names the first entry wins. The pointer leads into definitions_, so it must not
// be kept across SetDefinitions or LoadDefinitions.
const InputAxisDefinition* InputSystem::FindDefinition(const std::string& name) const {
  for (auto& d : definitions_)
    if (d.name == name) return &d;
  return nullptr;
}

bool InputSystem::LoadDefinitions(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) { error = path + ": cannot open"; return false; }
  Json doc;
  try {
    // The two flags make bad text throw, which the catch turns into an error message, and allow
    // comments in the JSON.
    doc = Json::parse(in, nullptr, true, true);
  } catch (const std::exception& e) {
    error = path + ": not valid JSON: " + e.what();
    return false;
  }
  if (!doc.contains("axes") || !doc["axes"].is_array()) { error = path + ": expected an \"axes\" list"; return false; }
  std::vector<InputAxisDefinition> defs;
  for (const Json& a : doc["axes"]) {
    InputAxisDefinition d;
    try {
      // The name is the one required field, as `at` throws when it is missing. `value` uses its
      // fallback for an absent key but throws on one of the wrong type.
      d.name = a.at("name").get<std::string>();
      d.positiveKey = a.value("positive", "");
      d.negativeKey = a.value("negative", "");
      d.altPositiveKey = a.value("altPositive", "");
      d.altNegativeKey = a.value("altNegative", "");
      d.gamepadAxis = a.value("gamepadAxis", "");
      d.invertGamepadAxis = a.value("invertGamepadAxis", false);
      d.gamepadButton = a.value("gamepadButton", "");
      d.gamepadNegativeButton = a.value("gamepadNegativeButton", "");
      d.gamepadNegativeAxis = a.value("gamepadNegativeAxis", "");
      d.pointerAxis = a.value("pointerAxis", "");
      // The fallback is the struct's own default, so an axis without "gravity" keeps 3.
      d.gravity = a.value("gravity", d.gravity);
      d.sensitivity = a.value("sensitivity", d.sensitivity);
      d.dead = a.value("dead", d.dead);
      d.snap = a.value("snap", d.snap);
    } catch (const std::exception& e) {
      error = path + ": axis '" + a.value("name", std::string("?")) + "': " + e.what();
      return false;
    }
    defs.push_back(d);
  }
  // Both tables change only after the whole list has been read, so a bad entry leaves the previous
  // definitions in force.
  contentDefinitions_ = defs;
  definitions_ = std::move(defs);
  return true;
}

// Takes effect at the next BeginFrame, so key state does not change halfway through a frame. The
// event's time stays 0 here; Record stamps its own.
void InputSystem::FeedKey(const std::string& key, bool down) {
  InputEvent e;
  e.kind = InputEvent::Kind::Key;
  e.name = key;
  e.phase = down ? InputEvent::Phase::Down : InputEvent::Phase::Up;
  queue_.push_back(e);
}

void InputSystem::FeedPointer(int id, InputEvent::Phase phase, Vector2 position) {
  InputEvent e;
  e.kind = InputEvent::Kind::Pointer;
  e.pointerId = id;
  e.phase = phase;
  e.position = position;
  queue_.push_back(e);
}

// Several motions between two frames add up, and BeginFrame takes the sum.
void InputSystem::FeedPointerMotion(Vector2 delta) { pendingMotion_ += delta; }
// Holds its last value until the next call, so a stick kept still needs no further events.
void InputSystem::FeedGamepadAxis(const std::string& axis, float value) { gamepadAxes_[axis] = value; }
// Buttons take their new state at the start of the next frame, so that frame sees the edge.
void InputSystem::FeedGamepadButton(const std::string& button, bool down) { pendingGamepadButtons_[button] = down; }

// A published value outranks the tables and overrides in Axis, and it applies at once, without the
// queue. Zero removes it, which hands the axis back to keys and sticks; 1.7 is stored as 1.
void InputSystem::PublishAxis(const std::string& axis, float value) {
  if (value == 0.0f) published_.erase(axis);
  else published_[axis] = std::clamp(value, -1.0f, 1.0f);
}

// Goes through the queue like device input, so it is recorded along with the rest and starts with
// the next frame. It then holds until ReleaseAxisOverride.
void InputSystem::SetAxisOverride(const std::string& axis, float value) {
  InputEvent e;
  e.kind = InputEvent::Kind::Axis;
  e.name = axis;
  e.value = value;
  queue_.push_back(e);
}

void InputSystem::ReleaseAxisOverride(const std::string& axis) {
  InputEvent e;
  e.kind = InputEvent::Kind::AxisRelease;
  e.name = axis;
  queue_.push_back(e);
}

namespace {

// CheckScript compares names in lower case because Apply stores keys that way; a script may write
// "SPACE" or "space".
std::string LowerCase(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

// Key names as the window reports them, in lower case: letters, digits and punctuation are their own
// character; the rest are named.
bool IsStandardKey(const std::string& lower) {
  static const char* const kNamed[] = {
      "up", "down", "left", "right", "space", "return", "escape", "tab", "backspace", "delete", "insert",
      "home", "end", "pageup", "pagedown", "left shift", "right shift", "left ctrl", "right ctrl", "left alt",
      "right alt", "left gui", "right gui", "capslock", "keypad enter", "keypad +", "keypad -", "keypad *",
      "keypad /", "keypad ."};
  // isgraph leaves out the blank, which goes by the name "space" instead.
  if (lower.size() == 1) return std::isgraph(static_cast<unsigned char>(lower[0])) != 0;
  // Accepts "f1" to "f24". Comparing with the number written back refuses other spellings: "f01"
  // reads as 1, but "1" differs from "01".
  if (lower.size() <= 3 && lower[0] == 'f') {
    const int n = std::atoi(lower.c_str() + 1);
    return n >= 1 && n <= 24 && lower.compare(1, std::string::npos, std::to_string(n)) == 0;
  }
  if (lower.size() == 8 && lower.rfind("keypad ", 0) == 0) return std::isdigit(static_cast<unsigned char>(lower[7])) != 0;
  return std::find(std::begin(kNamed), std::end(kNamed), lower) != std::end(kNamed);
}

}  // namespace

// Stops at the first problem and names its script line. It reads the active definitions, so they
// must be in place before a script is checked.
bool InputSystem::CheckScript(const InputScript& script, std::string& error) const {
  for (const InputEvent& e : script.events()) {
    const auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(e.line) + ": " + why;
      return false;
    };
    if (e.kind == InputEvent::Kind::Key && !IsStandardKey(LowerCase(e.name))) {
      // A key outside the standard names still passes if some definition uses it.
      const bool mapped = std::any_of(definitions_.begin(), definitions_.end(), [&](const InputAxisDefinition& d) {
        for (const std::string* key : {&d.positiveKey, &d.negativeKey, &d.altPositiveKey, &d.altNegativeKey})
          if (LowerCase(*key) == LowerCase(e.name)) return true;
        return false;
      });
      if (!mapped) return fail("unknown key '" + e.name + "'");
    }
    if ((e.kind == InputEvent::Kind::Axis || e.kind == InputEvent::Kind::AxisRelease) && !FindDefinition(e.name))
      return fail("unknown axis '" + e.name + "' (not in the input map)");
    if ((e.kind == InputEvent::Kind::Tap || e.kind == InputEvent::Kind::Hold) && e.name.empty())
      return fail("expected an object path");
  }
  return true;
}

// Keeps a copy, so the caller's script may go away. Event times are compared with
// Time::unscaledTime(), not with the moment of this call, so events already in the past fire in
// the next frame. Releases still waiting in delayed_ are kept and come at their time.
void InputSystem::PlayScript(const InputScript& script) {
  script_ = script;
  nextScriptEvent_ = 0;
}

// Script events whose time has come become device events; taps and holds become a press now and a
// release later.
void InputSystem::FeedScriptEvents() {
  const double now = Time::unscaledTime();
  // Releases that are due go into the queue ahead of new script events, so an old press ends
  // before another begins.
  for (auto it = delayed_.begin(); it != delayed_.end();) {
    if (it->first <= now) {
      queue_.push_back(it->second);
      it = delayed_.erase(it);
    } else {
      ++it;
    }
  }
  const auto& events = script_.events();
  // Relies on the events being sorted by time, and stops at the first future one. After a long
  // frame the loop catches up on several at once. The small margin absorbs rounding in the clock.
  while (nextScriptEvent_ < events.size() && events[nextScriptEvent_].time <= now + 1e-9) {
    InputEvent e = events[nextScriptEvent_++];
    if (e.kind != InputEvent::Kind::Tap && e.kind != InputEvent::Kind::Hold) {
      queue_.push_back(e);
      continue;
    }
    Vector2 centre;
    // The object is looked up at the moment of the press, so it may appear after the script has
    // started. If it cannot be found, the event is logged and skipped, and the script goes on.
    if (!locator_ || !locator_(e.name, centre)) {
      Log::Error("input script line " + std::to_string(e.line) + ": no UI object '" + e.name + "' to press");
      continue;
    }
    InputEvent down = e;
    down.kind = InputEvent::Kind::Pointer;
    down.phase = InputEvent::Phase::Down;
    down.pointerId = 100 + e.line;
    down.position = centre;
    queue_.push_back(down);
    InputEvent up = down;
    up.phase = InputEvent::Phase::Up;
    // Counted from the actual press, not the scripted time: a 4 second hold that starts at 9.01
    // ends in the first frame at or after 13.01. delayed_ was already walked above, so even a hold
    // of 0 seconds is released no earlier than the next frame.
    delayed_.push_back({now + (e.kind == InputEvent::Kind::Tap ? kTapFrame : e.value), up});
  }
}

void InputSystem::BeginFrame() {
  // Edges from the last frame go first; cleared after Apply, this frame's own edges would be lost.
  for (auto& [name, k] : keys_) k.pressed = k.released = false;
  keyDownThisFrame_.clear();
  // A released pointer stays listed for one frame so that readers can see releasedNow. It is
  // dropped here, at the start of the next.
  pointers_.erase(std::remove_if(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return !p.down; }),
                  pointers_.end());
  for (Pointer& p : pointers_) p.pressedNow = p.releasedNow = false;
  // Copied before the pending states are merged, since Button finds its edges by comparing the two
  // maps.
  prevGamepadButtons_ = gamepadButtons_;
  for (auto& [button, down] : pendingGamepadButtons_) gamepadButtons_[button] = down;
  pendingGamepadButtons_.clear();
  FeedScriptEvents();
  // A tap's release waits for the frame after its press, so apply one press/release per pointer a frame.
  std::deque<InputEvent> later;
  std::map<int, bool> pointerChanged;
  while (!queue_.empty()) {
    InputEvent e = queue_.front();
    queue_.pop_front();
    if (e.kind == InputEvent::Kind::Pointer && e.phase != InputEvent::Phase::Move) {
      // If a press and a release of pointer 1 arrive together, the press applies now and the
      // release moves to `later`. Without this, a quick click would start and end within a single
      // frame.
      if (pointerChanged[e.pointerId]) { later.push_back(e); continue; }
      pointerChanged[e.pointerId] = true;
    }
    Apply(e);
  }
  // The queue is empty by now, so deferred events come first in the next frame, ahead of newer
  // ones.
  queue_ = std::move(later);
  // Resetting the sum makes a mouse that stops moving read 0 in the next frame.
  pointerMotion_ = pendingMotion_;
  pendingMotion_ = {};
  // Runs last, so a key pressed this frame already moves its axis this frame.
  UpdateAxes(Time::unscaledDeltaTime());
}

void InputSystem::Apply(const InputEvent& e) {
  // Recording here, not in the feed methods, gives a deferred event the time of the frame in which
  // it took effect.
  Record(e);
  switch (e.kind) {
    case InputEvent::Kind::Key: {
      KeyState& k = keys_[Lower(e.name)];
      bool down = e.phase == InputEvent::Phase::Down;
      // Repeated downs of a held key do not set `pressed` again. A down and an up in the same
      // frame leave both edges true and `down` false, so a quick keystroke is still noticed.
      if (down && !k.down) {
        k.pressed = true;
        keyDownThisFrame_ = e.name;
      }
      if (!down && k.down) k.released = true;
      k.down = down;
      break;
    }
    case InputEvent::Kind::Axis: overrides_[e.name] = e.value; break;
    case InputEvent::Kind::AxisRelease: overrides_.erase(e.name); break;
    case InputEvent::Kind::Pointer: {
      auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.id == e.pointerId; });
      if (it == pointers_.end()) {
        // Only a press adds a pointer; a move or release with an unknown id leaves the list as it
        // is.
        if (e.phase != InputEvent::Phase::Down) break;
        pointers_.push_back({e.pointerId, e.position, true, true, false});
      } else {
        it->position = e.position;
        if (e.phase == InputEvent::Phase::Up) { it->down = false; it->releasedNow = true; }
        if (e.phase == InputEvent::Phase::Down && !it->down) { it->down = true; it->pressedNow = true; }
      }
      mousePosition_ = e.position;
      break;
    }
    // Taps and holds have already been turned into pointer events by FeedScriptEvents.
    default: break;
  }
}

void InputSystem::Record(const InputEvent& e) {
  // A tap or hold is recorded through the pointer press and release it causes, so a replay does
  // not have to find the object again.
  if (!recording_ || e.kind == InputEvent::Kind::Tap || e.kind == InputEvent::Kind::Hold) return;
  InputEvent r = e;
  // Fed events carry no time and scripted ones carry their planned time; the recording needs the
  // time at which they were applied.
  r.time = Time::unscaledTime();
  recorded_.Add(r);
}

bool InputSystem::Held(const std::string& key) const {
  // An empty name means the definition leaves that key unset.
  if (key.empty()) return false;
  auto it = keys_.find(Lower(key));
  return it != keys_.end() && it->second.down;
}

// Gives the direction a key-driven axis should move to: -1, 0 or 1. Two keys for the same side
// count once, and opposite sides cancel to 0.
float InputSystem::KeyTarget(const InputAxisDefinition& d) const {
  const auto pad = [this](const std::string& button) {
    auto it = gamepadButtons_.find(button);
    return !button.empty() && it != gamepadButtons_.end() && it->second;
  };
  float t = 0;
  if (Held(d.positiveKey) || Held(d.altPositiveKey) || pad(d.gamepadButton)) t += 1;
  if (Held(d.negativeKey) || Held(d.altNegativeKey) || pad(d.gamepadNegativeButton)) t -= 1;
  return t;
}

void InputSystem::UpdateAxes(float dt) {
  // The first source that applies wins: an override, then pointer motion, then a stick outside its
  // dead zone, then keys and gamepad buttons.
  for (const InputAxisDefinition& d : definitions_) {
    float& value = axes_[d.name];
    float& raw = rawAxes_[d.name];
    if (auto o = overrides_.find(d.name); o != overrides_.end()) {
      // Setting the smoothed value too means that, once released, the axis glides on from here.
      // From 0.4, with the default gravity of 3, it takes about 0.13 seconds to reach 0.
      value = raw = o->second;
      continue;
    }
    if (!d.pointerAxis.empty()) {
      // Screen y grows downwards, so the sign is turned to make an upward motion positive.
      float delta = d.pointerAxis == "x" ? pointerMotion_.x : -pointerMotion_.y;
      // Not multiplied by dt, because the motion is already a distance per frame. Moving 20 units
      // at sensitivity 3 gives 6, so these axes are not limited to -1..1.
      value = raw = delta * d.sensitivity * 0.1f;
      continue;
    }
    float stick = 0;
    if (auto g = gamepadAxes_.find(d.gamepadAxis); !d.gamepadAxis.empty() && g != gamepadAxes_.end())
      stick = d.invertGamepadAxis ? -g->second : g->second;
    // Lets two triggers act as one axis: 0.8 on one and 0.3 on the other give 0.5.
    if (auto g = gamepadAxes_.find(d.gamepadNegativeAxis); !d.gamepadNegativeAxis.empty() && g != gamepadAxes_.end())
      stick -= g->second;
    // Inside the dead zone the stick is ignored and the keys decide, so an idle gamepad does not
    // block the keyboard.
    if (std::fabs(stick) > d.dead) {
      value = raw = stick;
      continue;
    }
    raw = KeyTarget(d);
    // At the default sensitivity of 3 and a frame of 0.02 seconds, the value moves by 0.06 a frame
    // and takes about a third of a second to go from 0 to 1.
    value = StepAxis(d, value, raw, dt);
  }
}

// Returns nullptr for a key that has had no event yet; callers treat that as not pressed.
const InputSystem::KeyState* InputSystem::Key(const std::string& name) const {
  auto it = keys_.find(Lower(name));
  return it == keys_.end() ? nullptr : &it->second;
}

float InputSystem::Axis(const std::string& name, bool raw) const {
  if (auto p = published_.find(name); p != published_.end()) return p->second;
  const auto& table = raw ? rawAxes_ : axes_;
  auto it = table.find(name);
  if (it != table.end()) return it->second;
  // UpdateAxes fills the tables for defined axes only, so an override on an undefined name is
  // found here. An unknown name reads 0.
  if (auto o = overrides_.find(name); o != overrides_.end()) return o->second;
  return 0.0f;
}

// `which` selects the question: 0 is held, 1 went down this frame, 2 went up this frame. One
// matching source is enough; the negative keys play no part.
bool InputSystem::Button(const std::string& name, int which) const {
  const InputAxisDefinition* d = FindDefinition(name);
  if (!d) return false;
  bool result = false;
  for (const std::string* key : {&d->positiveKey, &d->altPositiveKey}) {
    const KeyState* k = key->empty() ? nullptr : Key(*key);
    if (k) result |= which == 0 ? k->down : (which == 1 ? k->pressed : k->released);
  }
  if (!d->gamepadButton.empty()) {
    // `at` throws on a missing button, so `count` has to come first.
    bool now = gamepadButtons_.count(d->gamepadButton) && gamepadButtons_.at(d->gamepadButton);
    bool before = prevGamepadButtons_.count(d->gamepadButton) && prevGamepadButtons_.at(d->gamepadButton);
    result |= which == 0 ? now : (which == 1 ? (now && !before) : (!now && before));
  }
  return result;
}

// Without an accelerometer the tilt comes from the steering axis, so tilt steering can be driven with keys
// or a gamepad stick.
Vector3 InputSystem::acceleration() const {
  if (hasAccelerometer_) return acceleration_;
  // Full steering to the right gives 0.5 on x. Going through Axis means that published values and
  // script overrides tilt the device as well.
  return {Axis("Horizontal", false) * 0.5f, 0.0f, -1.0f};
}

// Looks at keys held now, not at pointers or gamepad buttons.
bool InputSystem::anyKey() const {
  for (auto& [n, k] : keys_)
    if (k.down) return true;
  return false;
}

namespace Input {
namespace {
// Looked up on each call rather than kept, so these functions follow whichever engine is current.
InputSystem& Sys() { return Engine::Current().System<InputSystem>(); }
}  // namespace

// The null test covers keys that have had no event so far; they read as not pressed.
bool GetKey(const std::string& key) { auto* k = Sys().Key(key); return k && k->down; }
bool GetKeyDown(const std::string& key) { auto* k = Sys().Key(key); return k && k->pressed; }
bool GetKeyUp(const std::string& key) { auto* k = Sys().Key(key); return k && k->released; }
float GetAxis(const std::string& axis) { return Sys().Axis(axis, false); }
float GetAxisRaw(const std::string& axis) { return Sys().Axis(axis, true); }
bool GetButton(const std::string& b) { return Sys().Button(b, 0); }
bool GetButtonDown(const std::string& b) { return Sys().Button(b, 1); }
bool GetButtonUp(const std::string& b) { return Sys().Button(b, 2); }
Vector3 acceleration() { return Sys().acceleration(); }
const std::vector<Pointer>& pointers() { return Sys().pointers(); }
Vector2 mousePosition() { return Sys().mousePosition(); }
bool anyKey() { return Sys().anyKey(); }
void SetCursorLocked(bool locked) { Sys().SetCursorLocked(locked); }
bool cursorLocked() { return Sys().cursorLocked(); }

}  // namespace Input
}  // namespace taiga
