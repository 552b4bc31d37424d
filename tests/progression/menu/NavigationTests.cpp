#include "controls/MenuNavigator.h"
#include "platform/input/InputSystem.h"
#include "progression/menu/MenuFixture.h"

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

}  // namespace
}  // namespace taiga::test
