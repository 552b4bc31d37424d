#include "controls/MenuNavigator.h"
#include "controls/VdxUIController.h"
#include "platform/input/InputSystem.h"
#include "progression/menu/MenuFixture.h"
#include "platform/render/RenderSystem.h"
#include "progression/settings/KeyBindings.h"

namespace taiga::test {
namespace {

// The menu worked from the keyboard: Enter presses the framed button, the arrows move the frame to the
// nearest button that way, Escape presses the screen's way back.
class Navigation : public MenuFixture {
 protected:
  void Key(const std::string& key) {
    InputSystem& input = engine_->System<InputSystem>();
    input.FeedKey(key, true);
    Frames(1);
    input.FeedKey(key, false);
    Frames(1);
  }
  std::string Focused() {
    MenuNavigator* nav = engine_->FindObjectOfType<MenuNavigator>();
    return nav && nav->focused ? nav->focused->object().name : "";
  }
};

TEST_F(Navigation, KeysWorkTheMenu) {
  EXPECT_EQ(Focused(), "PlayButton");
  Key("Return");
  EXPECT_EQ(Screen(), "Steering");
  EXPECT_EQ(Focused(), "ArrowsButton");
  Key("Left");
  EXPECT_EQ(Focused(), "TiltButton");
  Key("Return");
  EXPECT_EQ(PlayerData::steeringType, 2);
  EXPECT_EQ(Screen(), "Mode");
  EXPECT_EQ(Focused(), "StoryButton");
  Key("Right");
  EXPECT_EQ(Focused(), "CareerButton");
  Key("Escape");
  EXPECT_EQ(Screen(), "Title");
  Key("Down");  // from PLAY down to the row below
  EXPECT_TRUE(Focused() == "SettingsButton" || Focused() == "ControlsButton") << Focused();
  Key("Tab");
  Key("Return");
  EXPECT_TRUE(Screen() == "Settings" || Screen() == "Controls" || Screen() == "Title") << Screen();
}

TEST_F(Navigation, EscapeClosesTheSettingsBackToTheTitle) {
  Click("MenuCanvas/Title/SettingsButton");
  EXPECT_EQ(Screen(), "Settings");
  Click("MenuCanvas/Settings/VolumeDown");
  EXPECT_EQ(Text("MenuCanvas/Settings/VolumeValue"), "90%");
  Key("Escape");
  Frames(1);
  EXPECT_EQ(Screen(), "Title");
  Restart();  // kept in the settings store
  Click("MenuCanvas/Title/SettingsButton");
  EXPECT_EQ(Text("MenuCanvas/Settings/VolumeValue"), "90%");
}

// The graphics preset sets resolution, shadows and draw distance together and reaches the renderer;
// a row changed by hand reads CUSTOM; both are kept in the settings store.
TEST_F(Navigation, TheGraphicsPresetSetsItsRowsReachesTheRendererAndIsKept) {
  Click("MenuCanvas/Title/SettingsButton");
  EXPECT_EQ(Text("MenuCanvas/Settings/QualityValue"), "MEDIUM");  // a new store
  struct Step {
    const char* button;
    const char* quality;
    const char* resolution;
    const char* shadows;
    int shadowMapSize;
  };
  const Step steps[] = {{"QualityDown", "LOW", "50%", "OFF", 0},
                        {"QualityDown", "LOW", "50%", "OFF", 0},  // already the lowest
                        {"QualityUp", "MEDIUM", "75%", "LOW", 1024},
                        {"QualityUp", "HIGH", "100%", "HIGH", 2048},
                        {"ShadowsDown", "CUSTOM", "100%", "LOW", 1024}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.button);
    Click(std::string("MenuCanvas/Settings/") + s.button);
    EXPECT_EQ(Text("MenuCanvas/Settings/QualityValue"), s.quality);
    EXPECT_EQ(Text("MenuCanvas/Settings/ResolutionValue"), s.resolution);
    EXPECT_EQ(Text("MenuCanvas/Settings/ShadowsValue"), s.shadows);
    EXPECT_EQ(engine_->System<RenderSystem>().quality.shadowMapSize, s.shadowMapSize);
  }
  Restart();
  Click("MenuCanvas/Title/SettingsButton");
  EXPECT_EQ(Text("MenuCanvas/Settings/QualityValue"), "CUSTOM");
  EXPECT_EQ(Text("MenuCanvas/Settings/ShadowsValue"), "LOW");
  EXPECT_FLOAT_EQ(engine_->System<RenderSystem>().quality.resolutionScale, 1.0f);
}

TEST_F(Navigation, AReboundKeyWorksItsActionTradesWithTheActionThatHadItAndIsKept) {
  Click("MenuCanvas/Title/SettingsButton");
  Click("MenuCanvas/Settings/KeyCamera");
  EXPECT_EQ(Text("MenuCanvas/Settings/KeyCamera/Value"), "PRESS A KEY");
  Key("V");
  EXPECT_EQ(Text("MenuCanvas/Settings/KeyCamera/Value"), "V");
  Click("MenuCanvas/Settings/KeyGas");
  Key("S");  // the brake's key: the brake gets the gas's old one
  EXPECT_EQ(Text("MenuCanvas/Settings/KeyGas/Value"), "S");
  EXPECT_EQ(Text("MenuCanvas/Settings/KeyBrake/Value"), "W");
  Click("MenuCanvas/Settings/KeyEngine");
  Key("Escape");  // keeps the old key
  EXPECT_EQ(KeyBindings::KeyOf("Engine"), "I");

  Restart();
  EXPECT_EQ(KeyBindings::KeyOf("Camera"), "V");
  EXPECT_EQ(KeyBindings::KeyOf("Gas"), "S");
  EXPECT_EQ(KeyBindings::DefaultKeyOf("Gas"), "W");
  InputSystem& input = engine_->System<InputSystem>();
  input.FeedKey("V", true);
  Frames(1);
  EXPECT_TRUE(Input::GetButtonDown("Camera"));
  input.FeedKey("C", true);
  Frames(1);
  EXPECT_FALSE(Input::GetButtonDown("Camera"));

  // The on-screen pedals a scene brings with the content's keys follow the bindings.
  auto pedal = [&](const char* key) {
    auto* c = engine_->CreateObject(key)->AddComponent<VdxUIController>();
    c->key = key;
    return c;
  };
  VdxUIController *gas = pedal("W"), *brake = pedal("S"), *tow = pedal("T");
  KeyBindings::Apply();
  EXPECT_EQ(gas->key, "S");
  EXPECT_EQ(brake->key, "W");
  EXPECT_EQ(tow->key, "T");
  KeyBindings::Bind("Gas", "K");
  EXPECT_EQ(gas->key, "K");
  EXPECT_EQ(brake->key, "W");
}

}  // namespace
}  // namespace taiga::test
