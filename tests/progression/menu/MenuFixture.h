/*
 * Boots the real menu scene for a test and lets the test work it by object path, frame by frame.
 * SetUp and TearDown handle what lasts for the whole test, the folder and the log, while Start and
 * Stop handle one run of the program, so saved data survives a Restart. Profile, loading screen,
 * settings store and time scale are static and outlive the engine, so each run has to reset them
 * by hand.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "platform/engine/Api.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "progression/garage/GarageMenu.h"
#include "progression/menu/LoadingScreen.h"
#include "progression/menu/MenuController.h"
#include "progression/menu/MenuScreens.h"
#include "progression/profile/PlayerData.h"

namespace taiga::test {

/// The game's own menu scene (content/scenes/menu.json) in a headless engine with a scratch data folder.
/// Restart() ends the engine and starts a new one over the same data, as a second run of the program does.
class MenuFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep test processes that run side by side out of each other's
    // data.
    dataDir_ = std::filesystem::temp_directory_path() /
               ("taiga-menu-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDir_);
    std::filesystem::create_directories(dataDir_);
    DataFolder::SetOverride(dataDir_);
    Log::SetQuiet(true);
    Start();
  }
  void TearDown() override {
    Stop();
    Log::SetQuiet(false);
    DataFolder::SetOverride({});
    std::filesystem::remove_all(dataDir_);
  }

  void Start(bool development = false) {
    // The store is open and the statics are cleared before the engine exists, so loading the scene
    // cannot meet state from the previous run.
    SettingsStore::Instance().Open(dataDir_);
    PlayerData::ResetProcessState();
    LoadingScreen::instance.Reset();
    EngineConfig config;
    config.headless = true;
    config.development = development;
    config.contentDir = TAIGA_CONTENT_DIR;
    engine_ = std::make_unique<Engine>(config);
    ASSERT_TRUE(engine_->LoadSceneNow("menu"));
    Frames(2);
  }
  void Stop() {
    // A test may already have destroyed the engine itself, so TearDown must work with a null
    // engine_.
    if (engine_ && PlayerData::instance) engine_->NotifyApplicationQuit();
    engine_.reset();
    Time::SetTimeScale(1);
    PlayerData::ResetProcessState();
    SettingsStore::Instance().Close();
  }
  void Restart(bool development = false) {
    Stop();
    Start(development);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->RunFrame(1.0f / 60.0f);
  }
  /// Clicks the button at this scene path (as a tap does) and lets a frame pass.
  void Click(const std::string& path) {
    SceneObject* o = engine_->Find(path);
    ASSERT_NE(o, nullptr) << path;
    Button* b = o->GetComponent<Button>();
    ASSERT_NE(b, nullptr) << path;
    b->Click();
    Frames(1);
  }
  std::string Text(const std::string& path) {
    SceneObject* o = engine_->FindIncludingInactive(path);
    UiText* t = o ? o->GetComponentInChildren<UiText>(true) : nullptr;
    return t ? t->text : "<none>";
  }
  std::string Screen() {
    MenuScreens* s = engine_->FindObjectOfType<MenuScreens>();
    return s && s->current() ? s->current()->name : "";
  }
  MenuController& menu() { return *engine_->FindObjectOfType<MenuController>(true); }
  GarageMenu& garage() { return *engine_->FindObjectOfType<GarageMenu>(true); }
  PlayerData& profile() { return *PlayerData::instance; }
  /// Title -> (steering) -> mode -> level list of `mode`.
  void OpenLevels(const std::string& mode) {
    Click("MenuCanvas/Title/PlayButton");
    if (Screen() == "Steering") Click("MenuCanvas/Steering/ArrowsButton");
    Click("MenuCanvas/Mode/" + mode + "Button");
  }
  // Levels count from 1 and the list from 0: level 10 is lvl_buttons[9].
  Button& LevelButton(int n) { return *menu().lvl_buttons[n - 1]; }
  // The lock is the image on the button's second child.
  bool Locked(int n) { return LevelButton(n).transform().GetChild(1)->object().GetComponent<UiImage>()->enabled(); }

  std::filesystem::path dataDir_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace taiga::test
