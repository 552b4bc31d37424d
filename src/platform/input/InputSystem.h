#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/SystemOrder.h"
#include "platform/input/Input.h"
#include "platform/input/InputAxis.h"
#include "platform/input/InputScript.h"

namespace taiga {

/// Collects device events between frames (window, gamepad, input scripts) and turns them, at the start of
/// each frame, into the state the Input functions read. Records what it applies when asked (--record).
class InputSystem : public EngineSystem {
 public:
  explicit InputSystem(Engine& engine);
  int order() const override { return SystemOrder::kInput; }
  void BeginFrame() override;

  void SetDefinitions(std::vector<InputAxisDefinition> definitions);
  /// Reads the axis table (content/input.json); false with `error` naming file and entry when it is bad.
  bool LoadDefinitions(const std::string& path, std::string& error);
  const InputAxisDefinition* FindDefinition(const std::string& name) const;
  /// Every axis and button definition (to change a binding: copy, edit, SetDefinitions).
  const std::vector<InputAxisDefinition>& definitions() const { return definitions_; }
  /// The axis table as the content file gave it, before any change of binding (empty without one).
  const std::vector<InputAxisDefinition>& contentDefinitions() const { return contentDefinitions_; }
  /// Why the content's axis table could not be read when the system started; empty when it was fine.
  const std::string& definitionsError() const { return definitionsError_; }

  // Device events, applied at the start of the next frame in arrival order.
  void FeedKey(const std::string& key, bool down);
  void FeedPointer(int id, InputEvent::Phase phase, Vector2 position);
  void FeedPointerMotion(Vector2 delta);
  void FeedGamepadAxis(const std::string& axis, float value);
  void FeedGamepadButton(const std::string& button, bool down);
  /// Holds a named axis at a value until released (scripts, on-screen joysticks).
  void SetAxisOverride(const std::string& axis, float value);
  void ReleaseAxisOverride(const std::string& axis);
  /// Device acceleration in g from a real sensor; from then on the desktop stand-in is off.
  void SetCursorLocked(bool locked) { cursorLocked_ = locked; }
  bool cursorLocked() const { return cursorLocked_; }
  void SetAcceleration(Vector3 acceleration) { acceleration_ = acceleration; hasAccelerometer_ = true; }
  /// A value an on-screen control publishes for a named axis (-1..1), read at once and not recorded:
  /// the pointer events that move the control are what a recording keeps. 0 clears it.
  void PublishAxis(const std::string& axis, float value);

  /// Checks a script against what this system knows: key names (the window's names, or one the axis
  /// table uses) and axis names (in the axis table). False with `error` naming the line.
  bool CheckScript(const InputScript& script, std::string& error) const;
  /// Plays a script: its events are fed when their time comes (seconds of real run time).
  void PlayScript(const InputScript& script);
  bool scriptFinished() const { return nextScriptEvent_ >= script_.events().size(); }
  /// Finds the screen centre of a UI object by scene path (set by the UI layer for tap and hold).
  using ObjectLocator = std::function<bool(const std::string& path, Vector2& centre)>;
  void SetObjectLocator(ObjectLocator locator) { locator_ = std::move(locator); }
  void StartRecording() { recording_ = true; }
  const InputScript& recorded() const { return recorded_; }

  // State read by the Input functions.
  struct KeyState {
    bool down = false, pressed = false, released = false;
  };
  const KeyState* Key(const std::string& name) const;
  float Axis(const std::string& name, bool raw) const;
  bool Button(const std::string& name, int which) const;  ///< 0 held, 1 down edge, 2 up edge
  Vector3 acceleration() const;
  const std::vector<Pointer>& pointers() const { return pointers_; }
  Vector2 mousePosition() const { return mousePosition_; }
  bool anyKey() const;
  /// The name of a key that went down this frame, as the device spelled it ("Left Shift"); empty if none.
  const std::string& keyDownThisFrame() const { return keyDownThisFrame_; }

 private:
  struct Queued {
    InputEvent event;
    std::string gamepadName;
    bool isGamepadButton = false;
  };
  void FeedScriptEvents();
  void Apply(const InputEvent& e);
  void UpdateAxes(float dt);
  float KeyTarget(const InputAxisDefinition& def) const;
  bool Held(const std::string& key) const;
  void Record(const InputEvent& e);

  std::vector<InputAxisDefinition> definitions_;
  std::vector<InputAxisDefinition> contentDefinitions_;  ///< as read from the content file
  std::string definitionsError_;
  std::map<std::string, KeyState> keys_;  ///< by lower-case name
  std::map<std::string, float> axes_, rawAxes_, overrides_, gamepadAxes_, published_;
  std::map<std::string, bool> gamepadButtons_, prevGamepadButtons_, pendingGamepadButtons_;
  std::vector<Pointer> pointers_;
  Vector2 mousePosition_;
  Vector2 pointerMotion_, pendingMotion_;
  Vector3 acceleration_{0, 0, -1};
  bool hasAccelerometer_ = false;
  std::deque<InputEvent> queue_;
  InputScript script_;
  size_t nextScriptEvent_ = 0;
  std::vector<std::pair<double, InputEvent>> delayed_;  ///< releases of taps and holds
  ObjectLocator locator_;
  std::string keyDownThisFrame_;
  bool recording_ = false;
  bool cursorLocked_ = false;
  InputScript recorded_;
};

}  // namespace taiga
