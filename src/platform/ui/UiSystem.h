#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/SystemOrder.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiDrawList.h"

namespace taiga {

class Canvas;
class Engine;
class Font;
class PointerHandler;
class SceneObject;
class SdlInputFeeder;
class UiRenderer;
struct Pointer;
struct PointerEventData;

/// The retained UI: at the start of each frame (after input) it hit-tests every pointer against the
/// canvases and sends pointer events to the handlers (mouse as pointer 0, each finger its own pointer,
/// so a held pedal and a steering drag work at once); when rendering it draws the canvases over the 3D
/// picture. Hit-testing and events behave the same headless; drawing needs a current GL context.
/// It also lets input scripts tap UI objects by scene path (InputSystem::SetObjectLocator), and once the
/// render system's window is open it feeds that window's SDL events to the input system (SdlInputFeeder).
class UiSystem : public EngineSystem {
 public:
  /// Drag starts once a pointer moved this far from where it went down (reference units).
  static constexpr float kDragThreshold = 5.0f;

  static constexpr size_t kClicksKept = 100;

  explicit UiSystem(Engine& engine);
  ~UiSystem() override;
  int order() const override { return SystemOrder::kUi; }
  void BeginFrame() override;
  void Render() override;
  void SceneUnloading() override { pointers_.clear(); }

  /// Screen (window drawable) size in pixels; canvases scale to it. Set by whoever owns the window.
  void SetScreenSize(int width, int height);
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  float screenAspect() const { return float(screenWidth_) / float(screenHeight_); }

  /// The topmost raycast-target graphic under a point (reference units), or nullptr.
  SceneObject* Raycast(Vector2 point) const;
  /// Centre of the UI object at this scene path in reference units; false when there is none.
  bool Locate(const std::string& path, Vector2& centre) const;

  /// Builds this frame's UI geometry (also used by tests without a GL context).
  void BuildDrawList(UiDrawList& list);
  /// The label font, loaded on first use; nullptr when the font file is missing.
  const Font* font();
  /// Scene paths of the last 100 objects clicked (the run report's "ui" section).
  const std::vector<std::string>& clicks() const { return clicks_; }
  /// A sprite by name from content/sprites, cached.
  Sprite LoadSprite(const std::string& name);

 private:
  struct PointerState {
    Ref<SceneObject> press;  ///< object that took the down event
    Ref<SceneObject> hover;  ///< object under the pointer now
    Vector2 pressPosition, lastPosition;
    bool dragging = false;
  };

  void AttachToWindow();
  void Dispatch(const Pointer& p);
  void Press(PointerState& s, PointerEventData& e);
  void Move(PointerState& s, PointerEventData& e);
  void Release(PointerState& s, PointerEventData& e);
  std::vector<Canvas*> RootCanvases() const;
  /// Nearest object from `hit` upwards with an enabled pointer handler.
  static SceneObject* HandlerObject(SceneObject* hit);
  template <class F>
  static void Send(SceneObject* target, F call);

  Engine& engine_;
  int screenWidth_ = 1280, screenHeight_ = 720;
  std::map<int, PointerState> pointers_;
  std::map<std::string, Sprite> sprites_;
  std::unique_ptr<Font> font_;
  bool fontTried_ = false;
  std::unique_ptr<SdlInputFeeder> feeder_;
  std::unique_ptr<UiRenderer> renderer_;
  bool rendererFailed_ = false;
  UiDrawList drawList_;
  std::vector<std::string> clicks_;
};

}  // namespace taiga
