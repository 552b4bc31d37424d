#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/render/gl/WindowSettings.h"

union SDL_Event;

namespace taiga {

/// The game's window and its OpenGL context (3.3 core, or an equivalent ES 3.0 context), over SDL2.
/// Headless, or when no display can be opened, it runs on SDL's offscreen video driver instead, and
/// drawing and reading pixels work the same. One window per process.
class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Opens the window and makes its context current; false (reason logged) when no context can be had.
  bool Open(const WindowSettings& settings);
  void Close();
  bool isOpen() const { return context_ != nullptr; }
  /// True when drawing offscreen (asked for, or fallen back to for lack of a display).
  bool isHeadless() const { return headless_; }

  /// Handles pending events: close requests, resizes, F11 fullscreen, focus changes; hands every
  /// event to the listeners (input, UI). Call once per frame before input is read.
  void PollEvents();
  /// Shows the drawn frame (swaps buffers). Screenshots are read before this.
  void Present();

  /// Drawable size in pixels (may differ from the window size on high-density screens).
  int width() const { return width_; }
  int height() const { return height_; }
  /// The player closed the window (or the system asked the program to quit).
  bool isCloseRequested() const { return closeRequested_; }
  /// False while another window has the focus (the game pauses then).
  bool hasFocus() const { return focused_; }
  bool isFullscreen() const { return fullscreen_; }
  void SetFullscreen(bool fullscreen);
  /// Whether the swap waits for the display's refresh; false when the driver refused.
  bool SetVSync(bool enabled);

  /// Adds a function that sees every SDL event PollEvents takes (platform code only; game code never
  /// sees SDL types).
  void AddEventListener(std::function<void(const SDL_Event&)> listener);

 private:
  bool OpenWith(const WindowSettings& settings, bool offscreen);
  void HandleWindowEvent(const SDL_Event& e);
  void UpdateSize();

  void* window_ = nullptr;   // SDL_Window
  void* context_ = nullptr;  // SDL_GLContext
  bool headless_ = false;
  bool closeRequested_ = false;
  bool focused_ = true;
  bool fullscreen_ = false;
  int width_ = 0, height_ = 0;
  std::vector<std::function<void(const SDL_Event&)>> listeners_;
};

}  // namespace taiga
