#pragma once

#include <cstdint>
#include <map>
#include <vector>

union SDL_Event;

namespace taiga {

class InputSystem;

/// Turns SDL events into InputSystem feeds: keys by SDL name, the left mouse button as pointer 0, each
/// finger of a touch screen as its own pointer (1, 2, ...), mouse motion for the "Mouse X/Y" axes, game
/// controller sticks, triggers and buttons by their SDL names ("leftx", "a"), and the accelerometer where
/// the device has one. Pointer positions are converted to UI reference coordinates (720 high, top-left).
/// Platform code only; the window hands it every event (Window::AddEventListener).
class SdlInputFeeder {
 public:
  explicit SdlInputFeeder(InputSystem& input);
  ~SdlInputFeeder();
  SdlInputFeeder(const SdlInputFeeder&) = delete;
  SdlInputFeeder& operator=(const SdlInputFeeder&) = delete;

  /// Window size in SDL window coordinates (mouse positions are given in these).
  void SetWindowSize(int width, int height);
  /// Feeds one event; events that are not input are ignored.
  void Handle(const SDL_Event& event);

  /// Window coordinates to UI reference coordinates (the reference height is 720).
  float referenceScale() const { return 720.0f / float(height_ > 0 ? height_ : 720); }

 private:
  void HandleMouse(const SDL_Event& e);
  void HandleTouch(const SDL_Event& e);
  void HandleController(const SDL_Event& e);
  void HandleSensor(const SDL_Event& e);
  void OpenAccelerometer();
  int FingerPointer(int64_t finger, bool create);

  InputSystem& input_;
  int width_ = 1280, height_ = 720;
  std::map<int64_t, int> fingers_;      ///< SDL finger id -> pointer id
  std::vector<void*> controllers_;      ///< SDL_GameController*
  void* accelerometer_ = nullptr;       ///< SDL_Sensor*
  bool cursorLocked_ = false;           ///< the relative mouse mode applied last
};

}  // namespace taiga
