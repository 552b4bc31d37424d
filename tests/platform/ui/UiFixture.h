#pragma once

#include <string>

#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"
#include "support/EngineFixture.h"

namespace taiga::test {

/// A headless engine with a 1280x720 canvas; elements are placed by their top-left corner and size.
class UiFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    input_ = &engine().System<InputSystem>();
    ui_ = &engine().System<UiSystem>();
    canvas_ = engine().CreateObject("Canvas");
    canvas_->AddComponent<Canvas>();
    canvas_->AddComponent<RectTransform>();
  }

  /// A child of `parent` (the canvas when null) covering x, y, w, h of the parent, with an image.
  SceneObject* Element(const std::string& name, float x, float y, float w, float h, SceneObject* parent = nullptr) {
    SceneObject* o = engine().CreateObject(name, &(parent ? parent : canvas_)->transform());
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};
    rt->pivot = {0, 0};
    rt->anchoredPosition = {x, y};
    rt->sizeDelta = {w, h};
    o->AddComponent<UiImage>();
    return o;
  }

  void Down(int id, float x, float y) { Pointer(id, InputEvent::Phase::Down, x, y); }
  void MoveTo(int id, float x, float y) { Pointer(id, InputEvent::Phase::Move, x, y); }
  void Up(int id, float x, float y) { Pointer(id, InputEvent::Phase::Up, x, y); }
  void Pointer(int id, InputEvent::Phase phase, float x, float y) {
    input_->FeedPointer(id, phase, {x, y});
    Frames(1);
  }

  InputSystem* input_ = nullptr;
  UiSystem* ui_ = nullptr;
  SceneObject* canvas_ = nullptr;
};

}  // namespace taiga::test
