#pragma once

#include <string>

namespace taiga {

/// How the game's window (or its stand-in without a display) is opened.
struct WindowSettings {
  int width = 1280;   ///< pixels
  int height = 720;   ///< pixels
  std::string title = "Taiga Haul";
  /// No visible window: SDL's offscreen driver with an EGL context on the software rasteriser, so the
  /// same renderer draws pictures for screenshots on a machine without a display.
  bool headless = false;
  bool resizable = true;
  bool fullscreen = false;  ///< desktop-sized borderless; F11 toggles it at run time
  bool vsync = true;        ///< ignored headless
};

}  // namespace taiga
