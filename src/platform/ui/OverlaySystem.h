#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/SystemOrder.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/UiDrawList.h"

struct ImGuiContext;

namespace taiga {

class Engine;
class Texture;
class UiRenderer;

/// Runs the overlay around the components' overlay hooks: BeginOverlay starts an ImGui frame, the hooks
/// call the Overlay functions, EndOverlay turns ImGui's geometry into a UI draw list and draws it (with a
/// GL context). Buttons are answered from the engine's pointers, not from ImGui, so they work headless
/// and from input scripts. Created on first use of an Overlay function or by the application.
class OverlaySystem : public EngineSystem {
 public:
  explicit OverlaySystem(Engine& engine);
  ~OverlaySystem() override;
  int order() const override { return SystemOrder::kOverlay; }
  void BeginFrame() override;
  void BeginOverlay() override;
  void EndOverlay() override;

  /// Whether ImGui draws this frame (a GL context is current).
  bool drawing() const { return drawing_; }
  float fontSize = 16;  ///< pixels
  std::vector<OverlayItem> items;

  /// A panel, text and (for buttons) the press look; no-op when not drawing.
  void Draw(const OverlayItem& item, const OverlayStyle& style, bool held);
  /// True when a pointer pressed inside `rect` was released inside it this frame.
  bool Clicked(const OverlayRect& rect) const;
  /// True while a pointer pressed inside `rect` is held inside it.
  bool Held(const OverlayRect& rect) const;
  int screenWidth() const;
  int screenHeight() const;

 private:
  struct Press {
    float x, y;             ///< where it went down, pixels
    float nowX, nowY;       ///< where it is, pixels
    bool down = true;
  };
  void BuildFontTexture();
  void ToDrawList();

  Engine& engine_;
  ImGuiContext* context_ = nullptr;
  std::shared_ptr<Texture> fontTexture_;
  std::unique_ptr<UiRenderer> renderer_;
  bool drawing_ = false;
  bool rendererFailed_ = false;
  std::map<int, Press> presses_;  ///< by pointer id; released ones live until the next frame
  UiDrawList drawList_;
};

}  // namespace taiga
