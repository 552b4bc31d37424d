/*
 * Drives the on-screen driving controls through a headless engine and checks the state they leave
 * behind. Pointer, key and press events set a control's state, and the frames run afterwards ramp
 * its input or start and stop the horn. The dashboard and headlight tests call their handlers
 * directly and run no frames, so those effects must be there as soon as the call returns. Trucks,
 * lamps and images are built by hand in the test's own engine, and a control is wired up before it
 * is used.
 */
#include <gtest/gtest.h>

#include "controls/HeadLights.h"
#include "controls/HornButton.h"
#include "controls/VdxNGUIController.h"
#include "controls/VdxUIController.h"
#include "platform/engine/Json.h"
#include "vehicle/VdxUIDashboardButton.h"
#include "controls/VdxUIDashboardDisplay.h"
#include "platform/input/InputSystem.h"
#include "platform/render/components/LensFlare.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {
namespace {

class TouchControlsTest : public ::testing::Test {
 protected:
  // gtest builds a new fixture for every test, so objects and input state in the engine do not
  // carry over from one test to the next.
  TouchControlsTest() : engine(EngineConfig{.headless = true, .contentDir = TAIGA_CONTENT_DIR}) { Log::SetQuiet(true); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(1 / 60.f);
  }
  /// A truck controller (tests using it run no frames, so its hooks stay idle).
  VdxCarControllerV2* Truck(bool controlled) {
    auto* car = engine.CreateObject("Truck")->AddComponent<VdxCarControllerV2>();
    car->canControl = controlled;
    return car;
  }
  Engine engine;
};

TEST_F(TouchControlsTest, PedalRampsToHalfInATenthOfASecondAndBack) {
  auto* pedal = engine.CreateObject("Gas")->AddComponent<VdxUIController>();
  PointerEventData e;
  pedal->OnPointerDown(e);
  // Six frames of 1/60 s at 5 per second give 6 * 5 / 60 = 0.5, half of the full travel.
  Frames(6);  // 0.1 s at the default sensitivity 5
  EXPECT_NEAR(pedal->input, 0.5f, 1e-4f);
  pedal->OnPointerExit(e);  // the finger slid off: released
  EXPECT_FALSE(pedal->pressing);
  Frames(6);
  EXPECT_NEAR(pedal->input, 0.0f, 1e-4f);
  // The tolerance above leaves room for a rounding remainder. Three more frames would take an
  // unclamped input to about -0.25, so the exact comparison with 0 holds only if the fall stops
  // there.
  Frames(3);
  EXPECT_EQ(pedal->input, 0.0f) << "clamped at 0";
}

TEST_F(TouchControlsTest, KeyWorksThePedalAndDisablingResetsIt) {
  auto* pedal = engine.CreateObject("Gas")->AddComponent<VdxUIController>();
  pedal->key = "W";
  engine.System<InputSystem>().FeedKey("W", true);
  // Fifteen frames would ramp to 15 * 5 / 60 = 1.25; the exact 1 below shows that the input is
  // capped at full travel.
  Frames(15);
  EXPECT_TRUE(pedal->pressing);
  EXPECT_EQ(pedal->input, 1.0f);
  // The key is still held and no frame follows, so the reset has to happen inside the disabling
  // call itself.
  pedal->SetEnabled(false);
  EXPECT_EQ(pedal->input, 0.0f);
  EXPECT_FALSE(pedal->pressing);
}

TEST_F(TouchControlsTest, NguiButtonRampsWhilePressed) {
  auto* button = engine.CreateObject("Left")->AddComponent<VdxNGUIController>();
  button->OnPress(true);
  // Same rate as the pedal: 3 * 5 / 60 = 0.25. The six frames after the release are more than the
  // way back needs at that rate, so the input must stop at exactly 0.
  Frames(3);
  EXPECT_NEAR(button->input, 0.25f, 1e-4f);
  button->OnPress(false);
  Frames(6);
  EXPECT_EQ(button->input, 0.0f);
}

TEST_F(TouchControlsTest, HornSoundsWhileHeld) {
  SceneObject* o = engine.CreateObject("Horn");
  auto* source = o->AddComponent<AudioSource>();
  // A looping clip does not run out by itself, so silence at the end can only come from letting
  // the button go.
  source->loop = true;
  LoadContext context;
  // The clip is read through the field codec from its JSON name. The assertion after it stops the
  // test if nothing was loaded, since the playing checks would mean nothing without a clip.
  FieldCodec<AudioClipRef>::Read(Json("horn"), source->clip, context);
  ASSERT_TRUE(source->clip);
  auto* horn = o->AddComponent<HornButton>();
  PointerEventData e;
  horn->OnPointerDown(e);
  Frames(1);
  EXPECT_TRUE(source->isPlaying());
  horn->OnPointerUp(e);
  Frames(1);
  EXPECT_FALSE(source->isPlaying());
}

TEST(DashboardDisplay, GearLabelShowsReverseFirstGearAndNeutral) {
  // Forward gears count from 0, so the label is the gear plus one: 3 shows "4". Neutral wins over
  // the gear, even over reverse, as the last row shows.
  struct Row {
    float gear;
    bool neutral;
    const char* label;
  } rows[] = {{-1, false, "R"}, {0, false, "1"}, {3, false, "4"}, {0, true, "N"}, {-1, true, "N"}};
  for (const Row& r : rows) EXPECT_EQ(VdxUIDashboardDisplay::GearText(r.gear, r.neutral), r.label) << r.gear;
}

TEST_F(TouchControlsTest, AbsButtonSwitchesAndShadesOnlyTheDrivenTruck) {
  // The two trucks differ only in canControl, so a change to the parked one would mean that the
  // button does not look at who is driving. Both start with ABS on.
  VdxCarControllerV2* driven = Truck(true);
  VdxCarControllerV2* parked = Truck(false);
  SceneObject* o = engine.CreateObject("ABS Button");
  auto* image = o->AddComponent<UiImage>();
  auto* button = o->AddComponent<VdxUIDashboardButton>();
  button->_buttonType = ButtonType::ABS;
  button->Act();
  EXPECT_FALSE(driven->ABS);
  EXPECT_TRUE(parked->ABS);
  // The button's own image tells the state: a quarter of full brightness for off, white for on.
  EXPECT_EQ(image->color, Color(0.25f, 0.25f, 0.25f, 1));
  button->Act();
  EXPECT_TRUE(driven->ABS);
  EXPECT_EQ(image->color, Color(1, 1, 1, 1));
}

TEST_F(TouchControlsTest, HeadlightSwitchCyclesNearFarOff) {
  SceneObject* lamp = engine.CreateObject("Lamp");
  auto* light = lamp->AddComponent<Light>();
  lamp->AddComponent<LensFlare>();
  SceneObject* sw = engine.CreateObject("Switch");
  // The switch stays inactive until its lamp list is filled, so that enabling it finds the lamp
  // and can turn it off.
  sw->SetActive(false);
  auto* headlights = sw->AddComponent<HeadLights>();
  headlights->lights = {light};
  sw->SetActive(true);  // every enable starts with the lights off
  EXPECT_EQ(headlights->lightState, LightStates::OFF);
  EXPECT_FALSE(light->enabled());
  struct Row {
    LightStates state;
    bool on;
    // The last row keeps the far beam's 50 and 8: switching off disables the light but leaves its
    // range and intensity as they were.
    float range, intensity;
  } rows[] = {{LightStates::NEAR, true, 30, 3}, {LightStates::FAR, true, 50, 8}, {LightStates::OFF, false, 50, 8}};
  // The rows are consecutive presses on one switch, starting from OFF, so their order matters.
  for (const Row& r : rows) {
    headlights->ChangeLight();
    EXPECT_EQ(headlights->lightState, r.state);
    EXPECT_EQ(light->enabled(), r.on);
    EXPECT_EQ(light->range, r.range);
    EXPECT_EQ(light->intensity, r.intensity);
  }
}

}  // namespace
}  // namespace taiga
