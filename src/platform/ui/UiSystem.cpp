/*
 * Runs the UI for a frame in two passes over the same tree walk: BeginFrame finds what lies under
 * the pointers and sends them as events to handlers, and Render turns the canvases into a draw
 * list for the renderer. Because hit-testing and drawing share the walk and the canvas order, the
 * object drawn last is also the one that is hit. Pointer state lives from press to release, keyed
 * by pointer id. Pointers use units of a 720-high screen, canvases their own units and drawing
 * uses pixels, so positions are converted on the way.
 */
#include "platform/ui/UiSystem.h"

#include "platform/ui/UiGlyphs.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/engine/RunReport.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Font.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/gl/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiGlyphs.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/SdlInputFeeder.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRenderer.h"

namespace taiga {

namespace {

constexpr float kPointerHeight = 720.0f;  // pointers come in reference units of a 720-high screen

// Where an element is and how its canvas groups treat it, handed from parent to children.
struct UiPlace {
  UiRect rect;         ///< the element's own rectangle
  Affine2D toCanvas;   ///< its own space to canvas units
  float alpha = 1;     ///< product of the canvas groups' alphas
  bool blocks = true;  ///< no canvas group lets pointers through
};

// Every active object of a canvas tree, parents before children, children in order (drawing order),
// laid out top-down so each element is placed once.
template <class F>
void Walk(SceneObject& o, const UiPlace& parent, F& f) {
  if (!o.activeInHierarchy()) return;
  UiPlace here = parent;
  for (CanvasGroup* g : o.GetComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    // Applied before the callback and the children, so a group affects its own object too; nested
    // groups at 0.5 and 0.5 give 0.25.
    here.alpha *= g->alpha;
    here.blocks = here.blocks && g->blocksRaycasts;
  }
  RectTransform* rt = o.GetComponent<RectTransform>();
  // An object without a RectTransform passes its parent's rectangle and space on unchanged, so its
  // children are placed as if it were not there.
  if (rt) rt->Place(parent.rect, parent.toCanvas, here.rect, here.toCanvas);
  f(o, rt, here);
  for (Transform* child : o.transform().children()) Walk(child->object(), here, f);
}

template <class F>
void WalkCanvas(Canvas& canvas, F& f) {
  Walk(canvas.object(), UiPlace{{{0, 0}, canvas.size()}, {}}, f);
}

template <class F>
void ForEachGraphic(SceneObject& o, F f) {
  for (auto& c : o.components())
    if (auto* g = dynamic_cast<UiGraphic*>(c.get()); g && c->enabled() && !c->isDestroyRequested()) f(*g);
}

// Factor from pointer units to canvas units: a reference height of 1080 gives 1.5, so a pointer at
// y 600 is at 900 on the canvas.
float ToCanvas(const Canvas& c) { return c.referenceHeight / kPointerHeight; }

}  // namespace

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
  // At least 1, because screenAspect divides by the height.
  screenWidth_ = std::max(1, engine.config().windowWidth);
  screenHeight_ = std::max(1, engine.config().windowHeight);
  engine.System<InputSystem>().SetObjectLocator(
      [this](const std::string& path, Vector2& centre) { return Locate(path, centre); });
  RunReport::SetSection("ui", [this] { return Json{{"clicks", clicks_}}; });
}

// The section's callback captures this object, so it must go before the object does.
UiSystem::~UiSystem() { RunReport::RemoveSection("ui"); }

void UiSystem::SetScreenSize(int width, int height) {
  screenWidth_ = std::max(1, width);
  screenHeight_ = std::max(1, height);
}

// ---- Hit-testing and pointer events ----------------------------------------------------------------------

std::vector<Canvas*> UiSystem::RootCanvases() const {
  std::vector<Canvas*> roots;
  for (Canvas* c : engine_.FindObjectsOfType<Canvas>()) {
    Transform* parent = c->transform().parent();
    // A nested canvas is reached by the walk of the canvas above it; listing it here as well would
    // draw and test it twice.
    if (!parent || !parent->object().GetComponentInParent<Canvas>()) roots.push_back(c);
  }
  // The sort is stable so canvases of equal order keep the order in which they were found.
  std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return roots;
}

SceneObject* UiSystem::Raycast(Vector2 point) const {
  SceneObject* top = nullptr;
  for (Canvas* canvas : RootCanvases()) {
    Vector2 p = point * ToCanvas(*canvas);
    auto test = [&](SceneObject& o, RectTransform* rt, const UiPlace& at) {
      if (!rt || !at.blocks) return;
      // The point is taken into the element's own space, so the plain rectangle test also holds
      // for a rotated or scaled element.
      bool inside = at.rect.Contains(at.toCanvas.Inverse().Apply(p));
      ForEachGraphic(o, [&](UiGraphic& g) {
        // Overwritten by later hits: the walk follows drawing order, so the last match is the
        // topmost.
        if (inside && g.isRaycastTarget()) top = &o;
      });
    };
    WalkCanvas(*canvas, test);
  }
  return top;
}

SceneObject* UiSystem::HandlerObject(SceneObject* hit) {
  // The search climbs from the hit object, so pressing a label inside a button reaches the
  // button's handler.
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
    for (auto& c : t->object().components())
      if (dynamic_cast<PointerHandler*>(c.get()) && c->isActiveAndEnabled()) return &t->object();
  return nullptr;
}

template <class F>
void UiSystem::Send(SceneObject* target, F call) {
  if (!target) return;
  // A handler may change the object's components while this runs, so the loop goes over a copy,
  // and the state is checked again just before each call.
  std::vector<Component*> list;
  for (auto& c : target->components()) list.push_back(c.get());
  for (Component* c : list)
    if (auto* h = dynamic_cast<PointerHandler*>(c); h && c->isActiveAndEnabled() && !c->isDestroyRequested()) call(*h);
}

bool UiSystem::Locate(const std::string& path, Vector2& centre) const {
  SceneObject* o = engine_.Find(path);
  RectTransform* rt = o ? o->GetComponent<RectTransform>() : nullptr;
  Canvas* canvas = rt ? rt->canvas() : nullptr;
  if (!canvas) return false;
  // The reverse of the conversion in Raycast, so a pointer sent to this position lands on the
  // object's centre.
  centre = rt->center() / ToCanvas(*canvas);
  return true;
}

// The window's events of this frame were polled before input ran; from the next frame on they reach it.
void UiSystem::AttachToWindow() {
  RenderSystem* render = engine_.FindSystem<RenderSystem>();
  // Called from each BeginFrame until the window is open; the feeder's existence then keeps a
  // second listener from being added.
  if (feeder_ || !render || !render->window().isOpen()) return;
  feeder_ = std::make_unique<SdlInputFeeder>(engine_.System<InputSystem>());
  if (SDL_Window* window = SDL_GL_GetCurrentWindow()) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    feeder_->SetWindowSize(w, h);
  }
  SdlInputFeeder* feeder = feeder_.get();
  render->window().AddEventListener([feeder](const SDL_Event& e) { feeder->Handle(e); });
}

void UiSystem::BeginFrame() {
  AttachToWindow();
  if (SDL_Window* window = SDL_GL_GetCurrentWindow()) {
    int w = 0, h = 0;
    // The drawable size is in pixels and can exceed the window size on high-density displays. A
    // zero size is ignored and the last one kept.
    SDL_GL_GetDrawableSize(window, &w, &h);
    if (w > 0 && h > 0) SetScreenSize(w, h);
  }
  InputSystem* input = engine_.FindSystem<InputSystem>();
  if (!input) return;
  for (const Pointer& p : input->pointers()) Dispatch(p);
}

void UiSystem::Dispatch(const Pointer& p) {
  if (p.pressedNow) {
    PointerState& s = pointers_[p.id] = PointerState{};
    PointerEventData e{p.id, p.position, {}, p.position};
    Press(s, e);
    return;
  }
  auto it = pointers_.find(p.id);
  if (it == pointers_.end()) return;  // went down before this scene: ignored until it lifts
  PointerState& s = it->second;
  PointerEventData e{p.id, p.position, p.position - s.lastPosition, s.pressPosition, s.dragging};
  // Moving comes before releasing, so the hover object is current when Release decides whether
  // this was a click.
  if (p.position != s.lastPosition) Move(s, e);
  if (p.releasedNow) {
    Release(s, e);
    pointers_.erase(it);
  }
}

void UiSystem::Press(PointerState& s, PointerEventData& e) {
  SceneObject* target = HandlerObject(Raycast(e.position));
  // Both may be null when nothing with a handler was hit; the state is still kept and Send ignores
  // a null target.
  s.press = s.hover = target;
  s.pressPosition = s.lastPosition = e.position;
  Send(target, [&](PointerHandler& h) { h.OnPointerEnter(e); });
  Send(target, [&](PointerHandler& h) { h.OnPointerDown(e); });
}

void UiSystem::Move(PointerState& s, PointerEventData& e) {
  SceneObject* now = HandlerObject(Raycast(e.position));
  if (now != s.hover.get()) {
    Send(s.hover, [&](PointerHandler& h) { h.OnPointerExit(e); });
    s.hover = now;
    Send(now, [&](PointerHandler& h) { h.OnPointerEnter(e); });
  }
  // Measured from the press position, not the last one, so slow movement adds up: two steps of 3
  // units in one direction make 6 and start the drag.
  if (!s.dragging && s.press && Vector2::Distance(e.position, s.pressPosition) >= kDragThreshold) {
    s.dragging = e.dragging = true;
    Send(s.press, [&](PointerHandler& h) { h.OnBeginDrag(e); });
  }
  // Drag events go to the pressed object even after the pointer has left it, and the first follows
  // OnBeginDrag within the same move.
  if (s.dragging) Send(s.press, [&](PointerHandler& h) { h.OnDrag(e); });
  s.lastPosition = e.position;
}

// A lifted finger also leaves whatever it was over.
void UiSystem::Release(PointerState& s, PointerEventData& e) {
  SceneObject* press = s.press;
  Send(press, [&](PointerHandler& h) { h.OnPointerUp(e); });
  // A click needs the release over the object that was pressed. A drag that ends back on it counts
  // too; the event's dragging flag tells the two apart.
  if (press && press == s.hover.get()) {
    if (clicks_.size() >= kClicksKept) clicks_.erase(clicks_.begin());
    clicks_.push_back(press->transform().path());
    Send(press, [&](PointerHandler& h) { h.OnPointerClick(e); });
  }
  if (s.dragging) Send(s.press, [&](PointerHandler& h) { h.OnEndDrag(e); });
  Send(s.hover, [&](PointerHandler& h) { h.OnPointerExit(e); });
}

// ---- Drawing ---------------------------------------------------------------------------------------------

const Font* UiSystem::font() {
  if (!fontTried_) {
    // Set before loading, so a missing font is tried once and not on every call.
    fontTried_ = true;
    font_ = std::make_unique<Font>();
    if (!font_->Load(Font::kDefaultPath, 48.0f)) font_.reset();
  }
  return font_.get();
}

Sprite UiSystem::LoadSprite(const std::string& name) {
  auto it = sprites_.find(name);
  if (it != sprites_.end()) return it->second;
  std::string path = engine_.config().contentDir + "/sprites/" + name + ".png";
  Sprite s{name, nullptr};
  const std::string glyphPrefix = "glyph/";
  if (name.rfind(glyphPrefix, 0) == 0) {  // drawn in code, no file
    Image glyph = UiGlyphs::Draw(name.substr(glyphPrefix.size()));
    if (!glyph.empty()) s.texture = std::make_shared<Texture>(std::move(glyph), name);
    else Log::Warning("no glyph '" + name + "'; it draws as a plain rectangle");
  } else if (std::filesystem::exists(path)) {
    Image image = Image::Load(path);
    if (!image.empty()) s.texture = std::make_shared<Texture>(std::move(image), name);
  } else {
    Log::Warning("sprite '" + name + "' has no picture " + path + "; it draws as a plain rectangle");
  }
  // A sprite without a texture is cached as well, so a missing picture is looked up and warned
  // about only once per name.
  return sprites_[name] = s;
}

void UiSystem::BuildDrawList(UiDrawList& list) {
  list.Clear();
  for (Canvas* canvas : RootCanvases()) {
    Affine2D toPixels = Affine2D::Scale({canvas->scaleFactor(), canvas->scaleFactor()});
    auto draw = [&](SceneObject& o, RectTransform* rt, const UiPlace& at) {
      // Tint and scrollbar handle are updated before this object's graphics and its children are
      // visited, so changes there show in the same frame.
      if (auto* b = o.GetComponent<Button>(); b && b->TargetImage()) b->TargetImage()->SetStateTint(b->StateTint());
      if (auto* bar = o.GetComponent<Scrollbar>()) bar->UpdateHandle();
      if (!rt) return;
      // Read right to left: the element's own space to canvas units, then to pixels.
      Affine2D m = toPixels * at.toCanvas;
      ForEachGraphic(o, [&](UiGraphic& g) { g.Draw(list, m, at.rect, at.alpha); });
    };
    WalkCanvas(*canvas, draw);
  }
}

void UiSystem::Render() {
  if (!SDL_GL_GetCurrentContext() || rendererFailed_) return;
  if (const RenderSystem* render = engine_.FindSystem<RenderSystem>(); render && render->SkipsThisFrame()) return;
  // Created on the first drawn frame, since it needs a current GL context. One failure is
  // remembered and ends further attempts.
  if (!renderer_) {
    renderer_ = std::make_unique<UiRenderer>();
    if (!renderer_->Initialize()) {
      rendererFailed_ = true;
      renderer_.reset();
      return;
    }
  }
  BuildDrawList(drawList_);
  renderer_->Draw(drawList_, screenWidth_, screenHeight_);
}

}  // namespace taiga
