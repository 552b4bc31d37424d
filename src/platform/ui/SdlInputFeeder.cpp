/*
 * Translates SDL events into InputSystem calls: Handle passes each input event to the method for
 * its device, which converts the values and feeds input_. Pointer positions are scaled by the
 * stored window size, so a size change has to arrive before the positions that depend on it.
 * fingers_ keeps a finger's pointer id from its down event to its up event. Devices opened here
 * are held until the destructor closes them.
 */
#include "platform/ui/SdlInputFeeder.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/input/InputSystem.h"

namespace taiga {
namespace {

constexpr float kStandardGravity = 9.80665f;  // m/s^2 per g
constexpr int kMousePointer = 0;

// The raw range is lopsided: 32767 gives exactly 1, but -32768 would give slightly less than -1
// without the limit.
float StickValue(int16_t raw) { return std::max(-1.0f, float(raw) / 32767.0f); }

}  // namespace

SdlInputFeeder::SdlInputFeeder(InputSystem& input) : input_(input) {
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  OpenAccelerometer();
}

SdlInputFeeder::~SdlInputFeeder() {
  // The handles are kept as void* and cast back here. SDL must still be running, so the feeder has
  // to go before SDL_Quit.
  for (void* c : controllers_) SDL_GameControllerClose(static_cast<SDL_GameController*>(c));
  if (accelerometer_) SDL_SensorClose(static_cast<SDL_Sensor*>(accelerometer_));
}

// Phones have one; desktops usually have none and use the stand-in of InputSystem::acceleration.
void SdlInputFeeder::OpenAccelerometer() {
  // On failure accelerometer_ stays null, and HandleSensor then ignores sensor events.
  if (SDL_WasInit(SDL_INIT_SENSOR) == 0 && SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
  for (int i = 0; i < SDL_NumSensors(); ++i) {
    if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
    // The first accelerometer that opens is kept; one that fails to open just moves the search on
    // to the next.
    accelerometer_ = SDL_SensorOpen(i);
    if (accelerometer_) return;
  }
}

void SdlInputFeeder::SetWindowSize(int width, int height) {
  // At least 1, so that a zero width cannot flatten touch positions and a zero height cannot make
  // referenceScale() fall back to 720.
  width_ = std::max(1, width);
  height_ = std::max(1, height);
}

void SdlInputFeeder::Handle(const SDL_Event& e) {
  // The lock state is polled here, so a change made by the game takes effect with the next event
  // of whatever kind. SDL is called just when the state differs from the one applied last.
  if (input_.cursorLocked() != cursorLocked_) {
    cursorLocked_ = input_.cursorLocked();
    SDL_SetRelativeMouseMode(cursorLocked_ ? SDL_TRUE : SDL_FALSE);
  }
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key keeps sending key-down events with repeat set; dropping them leaves one down
      // and one up per press.
      if (e.key.repeat == 0) input_.FeedKey(SDL_GetKeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: HandleMouse(e); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: HandleTouch(e); break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: HandleController(e); break;
    case SDL_SENSORUPDATE: HandleSensor(e); break;
    case SDL_WINDOWEVENT:
      // SDL sends this for resizes by the user and by program calls alike, with the new width and
      // height in data1 and data2.
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SetWindowSize(e.window.data1, e.window.data2);
      break;
    default: break;
  }
}

// Touch screens also send mouse events for the first finger; those are skipped so a finger is one pointer.
void SdlInputFeeder::HandleMouse(const SDL_Event& e) {
  // In a 1920 by 1080 window the scale is 720 / 1080, so a mouse at (960, 540) becomes (640, 360).
  const float s = referenceScale();
  if (e.type == SDL_MOUSEMOTION) {
    if (e.motion.which == SDL_TOUCH_MOUSEID) return;
    // Relative motion is fed unscaled and whether or not a button is down; the pointer itself
    // moves only while the left button is held.
    input_.FeedPointerMotion({float(e.motion.xrel), float(e.motion.yrel)});
    if (e.motion.state & SDL_BUTTON_LMASK)
      input_.FeedPointer(kMousePointer, InputEvent::Phase::Move, {float(e.motion.x) * s, float(e.motion.y) * s});
    return;
  }
  if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
  auto phase = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Phase::Down : InputEvent::Phase::Up;
  input_.FeedPointer(kMousePointer, phase, {float(e.button.x) * s, float(e.button.y) * s});
}

int SdlInputFeeder::FingerPointer(int64_t finger, bool create) {
  auto it = fingers_.find(finger);
  if (it != fingers_.end()) return it->second;
  // A move or up from a finger with no recorded down gets -1, which HandleTouch drops.
  if (!create) return -1;
  int id = 1;
  // Finds the lowest free id: with 1 and 3 in use, 1 is taken, 2 is free. The break leaves before
  // the loop's ++id, which would otherwise step past the free one.
  for (bool taken = true; taken; ++id) {
    taken = false;
    for (auto& [f, p] : fingers_) taken |= p == id;
    if (!taken) break;
  }
  fingers_[finger] = id;
  return id;
}

// Finger positions are normalised to the window: 0..1 across and down.
void SdlInputFeeder::HandleTouch(const SDL_Event& e) {
  const int64_t finger = int64_t(e.tfinger.fingerId);
  const int id = FingerPointer(finger, e.type == SDL_FINGERDOWN);
  if (id < 0) return;
  const float s = referenceScale();
  Vector2 position{e.tfinger.x * float(width_) * s, e.tfinger.y * float(height_) * s};
  auto phase = e.type == SDL_FINGERDOWN ? InputEvent::Phase::Down
               : e.type == SDL_FINGERUP ? InputEvent::Phase::Up : InputEvent::Phase::Move;
  input_.FeedPointer(id, phase, position);
  // Forgotten only after the up has been fed under its id; from then on the id can go to another
  // finger.
  if (phase == InputEvent::Phase::Up) fingers_.erase(finger);
}

void SdlInputFeeder::HandleController(const SDL_Event& e) {
  if (e.type == SDL_CONTROLLERDEVICEADDED) {
    // In this event `which` is a device index, as SDL_GameControllerOpen expects. Later axis and
    // button events are fed by name alone, so several controllers act as one.
    if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) controllers_.push_back(c);
    return;
  }
  if (e.type == SDL_CONTROLLERAXISMOTION) {
    const char* name = SDL_GameControllerGetStringForAxis(SDL_GameControllerAxis(e.caxis.axis));
    if (name) input_.FeedGamepadAxis(name, StickValue(e.caxis.value));
    return;
  }
  const char* name = SDL_GameControllerGetStringForButton(SDL_GameControllerButton(e.cbutton.button));
  if (name) input_.FeedGamepadButton(name, e.type == SDL_CONTROLLERBUTTONDOWN);
}

// The sensor reports the reaction to gravity in m/s^2 (lying flat screen up: +z); the game reads the
// acceleration in g with the screen's back pointing down as (0, 0, -1).
void SdlInputFeeder::HandleSensor(const SDL_Event& e) {
  // Other sensors, such as a gyroscope, send the same event type, so the instance id must match
  // the opened accelerometer.
  if (!accelerometer_ || e.sensor.which != SDL_SensorGetInstanceID(static_cast<SDL_Sensor*>(accelerometer_))) return;
  const float* d = e.sensor.data;
  input_.SetAcceleration({-d[0] / kStandardGravity, -d[1] / kStandardGravity, -d[2] / kStandardGravity});
}

}  // namespace taiga
