/*
 * Times hit testing, draw list building and whole headless frames over one synthetic screen. Each
 * benchmark builds its own UiScene before its timing loop, so creating the 200 buttons is not
 * measured, and then drives the engine's systems directly. The grid spans 1280 by 720 units, and
 * the swept and held pointer positions stay inside it.
 */
#include <benchmark/benchmark.h>

#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiText.h"

namespace taiga {
namespace {

// A driving screen's worth of UI: 20 panels of 10 buttons, each with an image and a label.
struct UiScene {
  UiScene() : engine(Config()) {
    Log::SetQuiet(true);
    SceneObject* canvas = engine.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
    for (int p = 0; p < 20; ++p) {
      // Five panels to a row: p = 7 gives column 2 and, by integer division, row 1, so it sits at
      // (512, 180).
      SceneObject* panel = Element("Panel", &canvas->transform(), {float(p % 5) * 256, float(p / 5) * 180}, {256, 180});
      for (int b = 0; b < 10; ++b) {
        SceneObject* button = Element("Button", &panel->transform(), {float(b % 5) * 50, float(b / 5) * 90}, {48, 88});
        button->AddComponent<Button>();
        auto* text = button->AddComponent<UiText>();
        text->text = "Go " + std::to_string(b);
        text->fontSize = 16;
      }
    }
  }
  static EngineConfig Config() {
    EngineConfig c;
    c.headless = true;
    return c;
  }
  SceneObject* Element(const char* name, Transform* parent, Vector2 at, Vector2 size) {
    SceneObject* o = engine.CreateObject(name, parent);
    auto* rt = o->AddComponent<RectTransform>();
    // With both anchors and the pivot in one corner, `at` is a plain offset from the parent's
    // corner and `size` the full size.
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = at;
    rt->sizeDelta = size;
    o->AddComponent<UiImage>();
    return o;
  }
  Engine engine;
};

void UiHitTest(benchmark::State& state) {
  UiScene scene;
  UiSystem& ui = scene.engine.System<UiSystem>();
  float x = 0;
  for (auto _ : state) {
    // Steps of 7.3 spread the casts over many buttons instead of repeating one spot; past 1270 the
    // sweep starts over at 0.
    x = x > 1270 ? 0 : x + 7.3f;
    benchmark::DoNotOptimize(ui.Raycast({x, 400}));
  }
}
BENCHMARK(UiHitTest)->Name("UI/HitTest");

void UiBuildDrawList(benchmark::State& state) {
  UiScene scene;
  UiSystem& ui = scene.engine.System<UiSystem>();
  UiDrawList list;
  for (auto _ : state) {
    ui.BuildDrawList(list);
    benchmark::DoNotOptimize(list.vertices().data());
  }
  state.counters["vertices"] = double(list.vertices().size());
}
BENCHMARK(UiBuildDrawList)->Name("UI/BuildDrawList");

// A frame with two fingers held and moving: pedal plus steering.
void UiPointerFrame(benchmark::State& state) {
  UiScene scene;
  InputSystem& input = scene.engine.System<InputSystem>();
  scene.engine.System<UiSystem>();
  // Both fingers go down once before timing and are not lifted, so the loop measures drags.
  input.FeedPointer(1, InputEvent::Phase::Down, {100, 500});
  input.FeedPointer(2, InputEvent::Phase::Down, {1100, 500});
  float t = 0;
  for (auto _ : state) {
    t += 1;
    input.FeedPointer(1, InputEvent::Phase::Move, {100 + float(int(t) % 40), 500});
    input.FeedPointer(2, InputEvent::Phase::Move, {1100 - float(int(t) % 40), 500});
    scene.engine.RunFrame(1.0f / 60.0f);
  }
}
BENCHMARK(UiPointerFrame)->Name("UI/PointerFrame");

}  // namespace
}  // namespace taiga
