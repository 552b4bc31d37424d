/*
 * Runs the immediate-mode overlay: it tracks pointer presses, lists the items requested in a frame
 * and draws them through a private ImGui context. BeginFrame updates the presses that Held and
 * Clicked test. BeginOverlay then opens the ImGui frame, the Overlay functions add items to it,
 * and EndOverlay converts the result to a UI draw list for the renderer. Without a GL context the
 * drawing steps return early, while item listing and button answers go on.
 */
#include "platform/ui/OverlaySystem.h"

#include <SDL2/SDL.h>
#include <imgui.h>

#include <algorithm>
#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Font.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/gl/Texture.h"
#include "platform/ui/UiRenderer.h"
#include "platform/ui/UiSystem.h"

namespace taiga {

namespace {

constexpr float kAtlasFontPixels = 32.0f;  // glyphs are baked once at this size and scaled

ImU32 ToImColor(Color c) { return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a}); }

Color FromImColor(ImU32 c) {
  ImVec4 v = ImGui::ColorConvertU32ToFloat4(c);
  return {v.x, v.y, v.z, v.w};
}

}  // namespace

OverlayStyle OverlayStyle::Named(const std::string& name) {
  OverlayStyle s;
  s.name = name;
  if (name == "Button") {
    s.alignment = TextAlign::MiddleCenter;
    s.background = true;
  } else if (name == "Box") {
    s.alignment = TextAlign::UpperCenter;
    s.background = true;
  } else {
    // Unknown names are rewritten, so a caller can rely on s.name being one of the three styles,
    // as OverlayLabel does when it looks for a Box.
    s.name = "Label";
  }
  return s;
}

OverlaySystem::OverlaySystem(Engine& engine) : engine_(engine) {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGui::GetIO().IniFilename = nullptr;
  ImGui::GetIO().LogFilename = nullptr;
  BuildFontTexture();
  // Hands the current context back to whoever had one; the later drawing methods select context_
  // themselves.
  ImGui::SetCurrentContext(previous ? previous : context_);
}

OverlaySystem::~OverlaySystem() {
  if (ImGui::GetCurrentContext() == context_) ImGui::SetCurrentContext(nullptr);
  ImGui::DestroyContext(context_);
}

// Needs context_ to be current, since it fills that context's font atlas. The default ImGui font
// is used when the font file does not exist.
void OverlaySystem::BuildFontTexture() {
  ImGuiIO& io = ImGui::GetIO();
  if (std::filesystem::exists(Font::kDefaultPath)) io.Fonts->AddFontFromFileTTF(Font::kDefaultPath, kAtlasFontPixels);
  else io.Fonts->AddFontDefault();
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  Image image(w, h);
  std::copy(pixels, pixels + size_t(w) * size_t(h) * 4, image.pixels().begin());
  fontTexture_ = std::make_shared<Texture>(std::move(image), "overlay font");
  // ImGui holds just the raw pointer; fontTexture_ keeps the texture alive.
  io.Fonts->SetTexID(fontTexture_.get());
}

int OverlaySystem::screenWidth() const { return engine_.System<UiSystem>().screenWidth(); }
int OverlaySystem::screenHeight() const { return engine_.System<UiSystem>().screenHeight(); }

// Pointers arrive in reference units of a 720-high screen; the overlay works in pixels.
void OverlaySystem::BeginFrame() {
  // A released press survives until the next BeginFrame, which gives Clicked one frame to report
  // it.
  for (auto it = presses_.begin(); it != presses_.end();) it = it->second.down ? std::next(it) : presses_.erase(it);
  InputSystem* input = engine_.FindSystem<InputSystem>();
  if (!input) return;
  // On a 1080-high screen s is 1.5, so a pointer at (100, 40) lands on pixel (150, 60).
  const float s = float(screenHeight()) / 720.0f;
  for (const Pointer& p : input->pointers()) {
    float x = p.position.x * s, y = p.position.y * s;
    // Stores the start point and the current point; the start stays fixed while the pointer moves.
    // A press and release within one frame still leaves a finished press to report.
    if (p.pressedNow) presses_[p.id] = {x, y, x, y, true};
    auto it = presses_.find(p.id);
    if (it == presses_.end()) continue;
    it->second.nowX = x;
    it->second.nowY = y;
    if (p.releasedNow) it->second.down = false;
  }
}

// Both ends of the press must lie in the rectangle: going down on one button and releasing on
// another clicks neither.
bool OverlaySystem::Clicked(const OverlayRect& r) const {
  for (auto& [id, p] : presses_)
    if (!p.down && r.Contains(p.x, p.y) && r.Contains(p.nowX, p.nowY)) return true;
  return false;
}

bool OverlaySystem::Held(const OverlayRect& r) const {
  for (auto& [id, p] : presses_)
    if (p.down && r.Contains(p.x, p.y) && r.Contains(p.nowX, p.nowY)) return true;
  return false;
}

void OverlaySystem::BeginOverlay() {
  // Cleared before the early return, so the list starts afresh each frame even when nothing is
  // drawn.
  items.clear();
  drawing_ = SDL_GL_GetCurrentContext() != nullptr && !rendererFailed_;
  if (!drawing_) return;
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {float(screenWidth()), float(screenHeight())};
  // ImGui requires a positive time step, so a zero delta is raised to a tiny one.
  io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1e-4f);
  ImGui::NewFrame();
}

void OverlaySystem::Draw(const OverlayItem& item, const OverlayStyle& style, bool held) {
  if (!drawing_) return;
  ImGui::SetCurrentContext(context_);
  // The foreground list takes shapes directly, without an ImGui window.
  ImDrawList* dl = ImGui::GetForegroundDrawList();
  const OverlayRect& r = item.rect;
  ImVec2 a{r.x, r.y}, b{r.x + r.width, r.y + r.height};
  if (style.background) {
    Color fill = item.kind == "button" ? (held ? Color{0.35f, 0.35f, 0.35f, 0.9f} : Color{0.2f, 0.2f, 0.2f, 0.85f})
                                       : Color{0, 0, 0, 0.55f};
    dl->AddRectFilled(a, b, ToImColor(fill), 4.0f);
    dl->AddRect(a, b, ToImColor({1, 1, 1, 0.35f}), 4.0f);
  }
  if (item.text.empty()) return;
  float size = style.fontSize > 0 ? style.fontSize : fontSize;
  ImFont* font = ImGui::GetFont();
  // Only upper-left text wraps at the rectangle's width; a wrap width of 0 turns wrapping off for
  // the others.
  bool wrap = style.alignment == TextAlign::UpperLeft;
  ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, wrap ? r.width : 0.0f, item.text.c_str());
  int al = int(style.alignment);
  // The alignment value is read as a 3 by 3 grid: the remainder is the column, the quotient the
  // row, and each step adds half the free space. Value 4 with text 40 wide in a 100-wide rectangle
  // gives column 1 and starts 30 pixels in.
  ImVec2 at{r.x + (r.width - extent.x) * 0.5f * float(al % 3), r.y + (r.height - extent.y) * 0.5f * float(al / 3)};
  dl->AddText(font, size, at, ToImColor(style.textColor), item.text.c_str(), nullptr, wrap ? r.width : 0.0f);
}

// ImGui's indexed triangles become plain triangles of the UI draw list, all on the font atlas.
void OverlaySystem::ToDrawList() {
  drawList_.Clear();
  ImDrawData* data = ImGui::GetDrawData();
  if (!data) return;
  std::vector<UiVertex> triangles;
  for (int l = 0; l < data->CmdListsCount; ++l) {
    const ImDrawList* list = data->CmdLists[l];
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      if (cmd.UserCallback) continue;
      for (unsigned i = 0; i < cmd.ElemCount; ++i) {
        // Indices are relative to the command's own vertex offset, so both offsets must be added
        // to find the vertex.
        const ImDrawVert& v = list->VtxBuffer[int(cmd.VtxOffset + list->IdxBuffer[int(cmd.IdxOffset + i)])];
        triangles.push_back({{v.pos.x, v.pos.y}, {v.uv.x, v.uv.y}, FromImColor(v.col)});
      }
    }
  }
  drawList_.AddTriangles(triangles, fontTexture_.get(), UiDrawMode::Texture);
}

void OverlaySystem::EndOverlay() {
  if (!drawing_) return;
  ImGui::SetCurrentContext(context_);
  // Closes the frame opened by NewFrame, so it has to come before the skip check; ImGui expects
  // each frame to be ended before the next begins.
  ImGui::Render();
  if (const RenderSystem* render = engine_.FindSystem<RenderSystem>(); render && render->SkipsThisFrame()) return;
  ToDrawList();
  // The renderer is created on first use, when BeginOverlay has already seen a GL context. A
  // failed start is remembered, and BeginOverlay then stops drawing instead of retrying every
  // frame.
  if (!renderer_) {
    renderer_ = std::make_unique<UiRenderer>();
    if (!renderer_->Initialize()) {
      rendererFailed_ = true;
      return;
    }
  }
  renderer_->Draw(drawList_, screenWidth(), screenHeight());
}

namespace Overlay {
namespace {
OverlaySystem& Sys() { return Engine::Current().System<OverlaySystem>(); }
}  // namespace

void Box(const OverlayRect& rect, const std::string& text) {
  OverlayItem item{"box", rect, text};
  Sys().items.push_back(item);
  Sys().Draw(item, OverlayStyle::Named("Box"), false);
}

void Label(const OverlayRect& rect, const std::string& text) { Label(rect, text, OverlayStyle::Named("Label")); }

void Label(const OverlayRect& rect, const std::string& text, const OverlayStyle& style) {
  OverlayItem item{"label", rect, text};
  // Listed before drawing, so the item is recorded even when Draw returns at once.
  Sys().items.push_back(item);
  Sys().Draw(item, style, false);
}

bool Button(const OverlayRect& rect, const std::string& text) { return Button(rect, text, OverlayStyle::Named("Button")); }

bool Button(const OverlayRect& rect, const std::string& text, const OverlayStyle& style) {
  OverlaySystem& s = Sys();
  OverlayItem item{"button", rect, text};
  s.items.push_back(item);
  // Held affects just the fill colour; the return value comes from Clicked, in the frame of the
  // release.
  s.Draw(item, style, s.Held(rect));
  return s.Clicked(rect);
}

// Sizes below 1 are raised to 1, and the setting persists until the next call.
void SetFontSize(float pixels) { Sys().fontSize = std::max(1.0f, pixels); }
float fontSize() { return Sys().fontSize; }
int screenWidth() { return Sys().screenWidth(); }
int screenHeight() { return Sys().screenHeight(); }
const std::vector<OverlayItem>& items() { return Sys().items; }

}  // namespace Overlay
}  // namespace taiga
