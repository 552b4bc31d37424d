#pragma once

#include <filesystem>

#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "progression/profile/PlayerData.h"
#include "support/EngineFixture.h"

namespace taiga::test {

/// A headless engine with a scratch data folder, an open settings store and the profile's process-wide
/// state back at its process-start values.
class ProfileFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    dataDir_ = contentDir_ / "data";
    std::filesystem::create_directories(dataDir_);
    DataFolder::SetOverride(dataDir_);
    SettingsStore::Instance().Open(dataDir_);
    PlayerData::ResetProcessState();
  }
  void TearDown() override {
    PlayerData::ResetProcessState();
    SettingsStore::Instance().Close();
    DataFolder::SetOverride({});
    EngineFixture::TearDown();
  }

  /// A new object carrying a PlayerData (which loads the profile as it is created).
  PlayerData& MakeProfile() {
    SceneObject* o = engine().CreateObject("Profile");
    return *o->AddComponent<PlayerData>();
  }
  /// Closes and reopens the settings store, as a restart of the program does.
  void ReopenStore() {
    SettingsStore::Instance().Close();
    SettingsStore::Instance().Open(dataDir_);
  }
  std::filesystem::path SavePath() const { return dataDir_ / "playerDatav0_1.dat"; }

  std::filesystem::path dataDir_;
};

}  // namespace taiga::test
