/*
 * Opens an SDL window with an OpenGL context, falling back to a hidden offscreen one, and keeps
 * its state current from SDL's events. Open picks the mode and OpenWith does the work: video
 * driver first, then attributes, window and context. After that, PollEvents runs each frame to
 * update size, focus and close request before passing events on, and Present ends the frame. Close
 * undoes everything in reverse order.
 */
#include "platform/render/gl/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>

#include "platform/engine/Log.h"

namespace taiga {

namespace {

SDL_Window* Sdl(void* w) { return static_cast<SDL_Window*>(w); }

// A non-empty SDL_VIDEODRIVER decides alone, so "offscreen" wins even on a desktop; otherwise
// either an X11 or a Wayland variable is enough.
bool HasDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && *driver) return std::string(driver) != "offscreen";
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

// SDL reads these attributes when the window and context are created, so this must run before
// both. The reset drops values left by an earlier attempt.
void RequestContext() {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

}  // namespace

Window::~Window() { Close(); }

bool Window::Open(const WindowSettings& settings) {
  // Opening again replaces the old window instead of leaking it.
  Close();
  bool offscreen = settings.headless || !HasDisplay();
  if (OpenWith(settings, offscreen)) return true;
  // A display that will not give us a context: draw offscreen rather than not at all.
  if (!offscreen) {
    Log::Warning("no window could be opened, drawing offscreen");
    return OpenWith(settings, true);
  }
  return false;
}

bool Window::OpenWith(const WindowSettings& settings, bool offscreen) {
  // The video driver is chosen when the subsystem starts; headless asks for the offscreen one explicitly.
  if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  else SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  // The hint above has to be in place by now, because SDL reads it while starting video.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error(std::string("SDL video: ") + SDL_GetError());
    return false;
  }
  RequestContext();
  // With high DPI allowed, the drawable can have more pixels than the requested width and height.
  Uint32 flags = SDL_WINDOW_OPENGL | (offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_ALLOW_HIGHDPI);
  if (!offscreen && settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             settings.width, settings.height, flags);
  if (window_) context_ = SDL_GL_CreateContext(Sdl(window_));
  // Also catches a failed window, since context_ is then still null.
  if (!context_) {
    Log::Error(std::string("OpenGL context: ") + SDL_GetError());
    Close();
    return false;
  }
  // Must be set before SetFullscreen below, which does nothing while headless_ is true.
  headless_ = offscreen;
  // Creating the context also made it current, so the GL strings can be read here.
  Log::Info(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + (offscreen ? " (offscreen)" : ""));
  if (!offscreen) SetVSync(settings.vsync);
  if (!offscreen && settings.fullscreen) SetFullscreen(true);
  UpdateSize();
  return true;
}

void Window::Close() {
  // The context goes before the window it was made for, and the video subsystem last. Clearing
  // both pointers makes a second Close, such as the destructor's, do nothing.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(Sdl(window_));
  if (context_ || window_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  context_ = nullptr;
  window_ = nullptr;
}

void Window::UpdateSize() {
  if (window_) SDL_GL_GetDrawableSize(Sdl(window_), &width_, &height_);
}

void Window::PollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) closeRequested_ = true;
    if (e.type == SDL_WINDOWEVENT) HandleWindowEvent(e);
    // Key repeats are ignored, or holding F11 would flip the mode over and over.
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) SetFullscreen(!fullscreen_);
    // Listeners run after the window's own handling, so on a resize they already see the new width
    // and height.
    for (auto& listener : listeners_) listener(e);
  }
}

void Window::HandleWindowEvent(const SDL_Event& e) {
  switch (e.window.event) {
    // SDL sends this for resizes by the user and by the program alike.
    case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateSize(); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
    case SDL_WINDOWEVENT_CLOSE: closeRequested_ = true; break;
    default: break;
  }
}

void Window::Present() {
  if (window_) SDL_GL_SwapWindow(Sdl(window_));
}

void Window::SetFullscreen(bool fullscreen) {
  if (!window_ || headless_) return;
  // Flag 0 returns to a normal window. fullscreen_ changes only on success, so the next F11
  // toggles from the real mode.
  if (SDL_SetWindowFullscreen(Sdl(window_), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
    fullscreen_ = fullscreen;
  UpdateSize();
}

bool Window::SetVSync(bool enabled) { return context_ && SDL_GL_SetSwapInterval(enabled ? 1 : 0) == 0; }

void Window::AddEventListener(std::function<void(const SDL_Event&)> listener) {
  listeners_.push_back(std::move(listener));
}

}  // namespace taiga
