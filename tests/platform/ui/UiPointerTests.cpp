/*
 * Checks how pointer input becomes UI events and widget changes: event order, clicks, raycast
 * order, scrollbars, event triggers, joystick axes and rectangle geometry. The usual test places
 * elements on the fixture's canvas, then presses, moves and releases; each of those calls feeds
 * one input and runs one frame, so its effect can be read on the next line. PointerLog turns the
 * calls it receives into a string, so one comparison checks both which events came and in what
 * order. LevelPicker is the receiver for clicks bound in scene content. Positions are in canvas
 * units with y growing downwards.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/OnScreenJoystick.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/Scrollbar.h"

namespace taiga {

/// Writes every pointer event it gets as one word, "down up click".
class PointerLog : public Component, public PointerHandler {
  TAIGA_COMPONENT(PointerLog)
 public:
  std::string log;
  void OnPointerEnter(PointerEventData&) override { Add("enter"); }
  void OnPointerExit(PointerEventData&) override { Add("exit"); }
  void OnPointerDown(PointerEventData&) override { Add("down"); }
  void OnPointerUp(PointerEventData&) override { Add("up"); }
  void OnPointerClick(PointerEventData&) override { Add("click"); }
  void OnBeginDrag(PointerEventData&) override { Add("begin"); }
  void OnDrag(PointerEventData&) override { Add("drag"); }
  void OnEndDrag(PointerEventData&) override { Add("end"); }

 private:
  // The space goes in front of every word but the first, so the tests can compare the whole log
  // exactly, with no trailing blank.
  void Add(const char* word) { log += (log.empty() ? "" : " ") + std::string(word); }
};
TAIGA_REGISTER(PointerLog)

/// Remembers the level a content-bound button asked for.
class LevelPicker : public Component {
  TAIGA_COMPONENT(LevelPicker)
 public:
  int level = 0;
  std::string scene;
  void LoadLevel(int lvl) { level = lvl; }
  void OnSceneChosen(std::string name) { scene = name; }
  // The strings given here are the names the scene's onClick entries use. The two methods take
  // different argument types, so the JSON number 3 and the string "game" both have to arrive
  // converted.
  static void Reflect(TypeBuilder<LevelPicker>& t) {
    t.Method("LoadLevel", &LevelPicker::LoadLevel).Method("OnSceneChosen", &LevelPicker::OnSceneChosen);
  }
};
TAIGA_REGISTER(LevelPicker)

namespace test {

using UiPointer = UiFixture;

TEST_F(UiPointer, ContentBindsButtonClicksToNamedMethods) {
  WriteContent("scenes/menu.json", R"({"objects": [
    {"id": "menu", "name": "Menu", "components": [{"type": "LevelPicker"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}], "children": [
      {"name": "Level3", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
         "anchoredPosition": [100, 100], "sizeDelta": [120, 120]},
        {"type": "UiImage", "sprite": "lvl_opened", "color": "#ffcc00"},
        {"type": "Button", "onClick": [{"target": "menu", "method": "LoadLevel", "argument": 3},
                                       {"target": "menu", "method": "OnSceneChosen", "argument": "game"}]}]}]}]})");
  ASSERT_TRUE(engine().LoadSceneNow("menu"));
  auto* picker = engine().Find("Menu")->GetComponent<LevelPicker>();
  auto* image = engine().Find("Canvas/Level3")->GetComponent<UiImage>();
  EXPECT_EQ(image->sprite.name, "lvl_opened");
  EXPECT_FALSE(image->sprite);  // no picture in this content: drawn as a plain rectangle
  // The button covers 100 to 220 both ways, so press and release both land on it and one click
  // runs both bindings.
  Down(0, 150, 150);
  Up(0, 150, 150);
  EXPECT_EQ(picker->level, 3);
  EXPECT_EQ(picker->scene, "game");
}

// The pressed object keeps the pointer until release: after the exit it still gets the drag, the
// up and the end. There is no click, because the release is not over it.
TEST_F(UiPointer, SlidingOffAHeldPedalSendsExitBeforeRelease) {
  auto* log = Element("Gas", 1000, 500, 200, 200)->AddComponent<PointerLog>();
  Down(1, 1100, 600);
  EXPECT_EQ(log->log, "enter down");
  MoveTo(1, 900, 600);  // off the pedal, beyond the drag threshold
  EXPECT_EQ(log->log, "enter down exit begin drag");
  Up(1, 900, 600);
  EXPECT_EQ(log->log, "enter down exit begin drag up end");
}

TEST_F(UiPointer, ReleaseOverThePressedObjectClicks) {
  auto* log = Element("Button", 100, 100, 200, 80)->AddComponent<PointerLog>();
  Down(0, 150, 120);
  // A shift of 2 and 1 units must leave no "begin" or "drag" in the log and must not cost the
  // click. The closing "exit" comes with the release itself, as a lifted finger no longer hovers.
  MoveTo(0, 152, 121);  // within the drag threshold
  Up(0, 152, 121);
  EXPECT_EQ(log->log, "enter down up click exit");
}

TEST_F(UiPointer, ButtonClicksOnlyWhenReleasedOnItAndInteractable) {
  struct Case {
    const char* name;
    bool interactable, groupInteractable;
    float releaseX;
    int clicks;
  } cases[] = {
      {"tap", true, true, 150, 1},
      {"slide off", true, true, 500, 0},
      {"not interactable", false, true, 150, 0},
      {"group locked", true, false, 150, 0},
  };
  for (const Case& c : cases) {
    SceneObject* o = Element(c.name, 100, 100, 200, 80);
    auto* button = o->AddComponent<Button>();
    button->interactable = c.interactable;
    // The button's own flag and the group's are set separately: either one being false is enough
    // to stop the click.
    o->AddComponent<CanvasGroup>()->interactable = c.groupInteractable;
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    Down(0, 150, 120);
    MoveTo(0, c.releaseX, 120);
    Up(0, c.releaseX, 120);
    EXPECT_EQ(clicks, c.clicks) << c.name;
    // Every case uses the same rectangle, and the listener refers to this round's counter, so the
    // finished button is taken out of play before the next one is pressed.
    o->SetActive(false);
  }
}

TEST_F(UiPointer, ButtonListenersAreRemovedSinglyOrAll) {
  auto* button = Element("Button", 0, 0, 100, 100)->AddComponent<Button>();
  int a = 0, b = 0;
  auto idA = button->AddListener([&] { ++a; });
  button->AddListener([&] { ++b; });
  // Click is called directly, without a pointer. The first call reaches both listeners, the second
  // only b, the third neither, which gives 1 and 2.
  button->Click();
  button->RemoveListener(idA);
  button->Click();
  button->RemoveAllListeners();
  button->Click();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
}

TEST_F(UiPointer, TopmostRaycastTargetTakesThePointer) {
  Element("Back", 0, 0, 400, 400)->AddComponent<PointerLog>();
  auto* front = Element("Front", 100, 100, 100, 100)->AddComponent<PointerLog>();
  SceneObject* glass = Element("Glass", 0, 0, 400, 400);
  // Glass is created last and covers both others, so it would take every hit if its image stayed a
  // raycast target.
  glass->GetComponent<UiImage>()->raycastTarget = false;
  EXPECT_EQ(ui_->Raycast({150, 150}), &front->object());
  EXPECT_EQ(ui_->Raycast({50, 50})->name, "Back");
  EXPECT_EQ(ui_->Raycast({500, 500}), nullptr);
  // With its group no longer blocking rays, Front is skipped and the same point falls through to
  // Back beneath it.
  front->object().AddComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_EQ(ui_->Raycast({150, 150})->name, "Back");
  canvas_->GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_EQ(ui_->Raycast({50, 50}), nullptr);
}

TEST_F(UiPointer, ChildWithoutHandlerPassesEventsToItsParent) {
  SceneObject* button = Element("Button", 100, 100, 200, 100);
  auto* log = button->AddComponent<PointerLog>();
  Element("Icon", 10, 10, 50, 50, button);  // raycast target, no handler
  // The icon sits at 10, 10 inside the button, so it covers 110 to 160 on the canvas and is what
  // the pointer really hits. The events still reach the button's log.
  Down(0, 120, 120);
  Up(0, 120, 120);
  EXPECT_EQ(log->log, "enter down up click exit");
}

TEST_F(UiPointer, TwoFingersWorkAtOnce) {
  auto* gas = Element("Gas", 1000, 500, 200, 200)->AddComponent<PointerLog>();
  auto* left = Element("Left", 50, 500, 150, 150)->AddComponent<PointerLog>();
  Down(1, 1100, 600);
  Down(2, 100, 550);
  Up(2, 100, 550);
  // Finger 1 is still down here. The full press and release by finger 2 must add nothing to the
  // first pedal's log, so press state has to be kept per pointer id.
  EXPECT_EQ(gas->log, "enter down");
  EXPECT_EQ(left->log, "enter down up click exit");
}

TEST_F(UiPointer, DraggingTheHandleMovesTheScrollbarAndCodeSpringsItBack) {
  // A 400-wide bar at x 100..500 with a handle a fifth of it long: the handle centre travels 320 units.
  SceneObject* bar = Element("Lever", 100, 300, 400, 40);
  auto* scrollbar = bar->AddComponent<Scrollbar>();
  SceneObject* handle = Element("Handle", 0, 0, 0, 0, bar);
  auto* rt = handle->GetComponent<RectTransform>();
  rt->anchoredPosition = {};
  scrollbar->handleRect = rt;
  scrollbar->SetValue(0.5f);
  float changes = 0;
  // Added after the first SetValue, so that one is not counted. The three expected changes are the
  // drag to 0.75, the drag to the end and the SetValue back to 0.5; the press on the handle adds
  // none.
  scrollbar->onValueChanged.Add([&](float) { ++changes; });
  EXPECT_NEAR(rt->center().x, 300, 1e-3);
  Down(1, 310, 320);  // on the handle, 10 right of its centre
  // The handle keeps its 10 unit offset from the finger, so only the 80 units moved count: 80 /
  // 320 adds 0.25 to 0.5.
  MoveTo(1, 390, 320);
  EXPECT_NEAR(scrollbar->value(), 0.5f + 80.0f / 320.0f, 1e-4);
  // Far beyond the bar's end at 500, the value stops at 1.
  MoveTo(1, 900, 320);
  EXPECT_FLOAT_EQ(scrollbar->value(), 1.0f);
  Up(1, 900, 320);
  scrollbar->SetValue(0.5f);
  // The temporary list lives until the end of this statement, long enough for the call; its
  // contents are not looked at.
  ui_->BuildDrawList(*std::make_unique<UiDrawList>());
  EXPECT_NEAR(rt->center().x, 300, 1e-3);
  EXPECT_EQ(changes, 3);
}

TEST_F(UiPointer, PressingBesideTheHandleCentresItThere) {
  SceneObject* bar = Element("Bar", 0, 0, 500, 50);
  auto* scrollbar = bar->AddComponent<Scrollbar>();
  // The handle is 0.2 of 500, so 100 long, and its centre can travel from 50 to 450.
  scrollbar->size = 0.2f;
  Down(0, 450, 25);  // handle centre at 450: value (450/500 - 0.1) / 0.8 = 1
  EXPECT_FLOAT_EQ(scrollbar->value(), 1.0f);
}

TEST_F(UiPointer, EventTriggerPassesDownDragAndEnd) {
  SceneObject* wheel = Element("Wheel", 100, 100, 300, 300);
  auto* trigger = wheel->AddComponent<EventTrigger>();
  std::string seen;
  // Using the press event must not stop the later events of the same pointer: the drag and its end
  // are still expected.
  trigger->AddListener(EventTriggerType::PointerDown, [&](PointerEventData& e) { seen += "down"; e.Use(); });
  trigger->AddListener(EventTriggerType::Drag, [&](PointerEventData& e) {
    seen += " drag " + std::to_string(int(e.position.x));
  });
  trigger->AddListener(EventTriggerType::EndDrag, [&](PointerEventData&) { seen += " end"; });
  Down(3, 250, 250);
  MoveTo(3, 300, 250);
  Up(3, 300, 250);
  EXPECT_EQ(seen, "down drag 300 end");
}

TEST_F(UiPointer, JoystickPublishesItsDeflectionUntilReleased) {
  SceneObject* stick = Element("Stick", 100, 400, 200, 200);  // centre (200, 500), reach 100
  auto* joystick = stick->AddComponent<OnScreenJoystick>();
  joystick->horizontalAxis = "RotationStickHor3";
  joystick->verticalAxis = "StickVertical";
  // The press is 50 right of the centre and 50 above it; over a reach of 100 that is 0.5 on both
  // axes. Canvas y grows downwards, so the vertical axis is flipped to make up positive.
  Down(4, 250, 450);
  EXPECT_NEAR(Input::GetAxis("RotationStickHor3"), 0.5f, 1e-5);
  EXPECT_NEAR(Input::GetAxis("StickVertical"), 0.5f, 1e-5);
  // 300 units out is three times the reach, yet the axis is held at 1.
  MoveTo(4, 500, 500);
  EXPECT_NEAR(Input::GetAxis("RotationStickHor3"), 1.0f, 1e-5);
  Up(4, 500, 500);
  EXPECT_EQ(Input::GetAxis("RotationStickHor3"), 0.0f);
}

TEST_F(UiPointer, ScriptTapPressesAButtonByPath) {
  SceneObject* o = Element("Pause", 1180, 20, 80, 80);
  int clicks = 0;
  o->AddComponent<Button>()->AddListener([&] { ++clicks; });
  InputScript script;
  // Parse reports failure through its return value and puts the reason in this string, which the
  // assertion prints.
  std::string error;
  ASSERT_TRUE(script.Parse("0.0 tap Canvas/Pause\n", error)) << error;
  input_->PlayScript(script);
  // The tap is played back over frames, not inside PlayScript; after three of them it must have
  // clicked exactly once.
  Frames(3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointer, AnchorsStretchWithTheCanvasAndTurnAboutThePivot) {
  SceneObject* o = Element("Bar", 0, 0, 0, 0);
  auto* rt = o->GetComponent<RectTransform>();
  rt->anchorMin = {0, 1};
  rt->anchorMax = {1, 1};
  rt->pivot = {0.5f, 1};
  rt->sizeDelta = {-20, 100};  // full width less 10 each side, 100 high, on the bottom edge
  // The width is 1280 - 20 = 1260, so the bar spans x 10 to 1270 and y 620 to 720, with its centre
  // at 640, 670.
  EXPECT_NEAR(rt->center().x, 640, 1e-3);
  EXPECT_NEAR(rt->center().y, 670, 1e-3);
  EXPECT_TRUE(rt->ContainsCanvasPoint({15, 700}));
  EXPECT_FALSE(rt->ContainsCanvasPoint({5, 700}));
  // A quarter turn clockwise about the bottom centre (640, 720): the bar now stands to the pivot's
  // right, x 640..740.
  o->transform().SetLocalEulerAngles({0, 0, -90});
  EXPECT_TRUE(rt->ContainsCanvasPoint({700, 700}));
  // This point was inside the bar before the turn; now it lies left of the pivot and must miss, so
  // the hit test has to follow the rotation.
  EXPECT_FALSE(rt->ContainsCanvasPoint({600, 650}));
}

}  // namespace test
}  // namespace taiga
