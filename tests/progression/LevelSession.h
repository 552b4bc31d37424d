#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/Api.h"
#include "platform/nav/NavMeshCache.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "progression/level/LevelReport.h"
#include "progression/profile/PlayerData.h"
#include "support/ScratchFolder.h"

namespace taiga::test {

/// The game as a new player starts it: an empty data folder of this test alone (a fresh profile and
/// settings), a quiet log, normal time and a headless engine on the game's own content. Everything is
/// put back, and the folder removed, when the session goes. Navigation meshes come from one cache folder
/// in the build tree that every session shares (a mesh is built once per change of the map, not once per
/// level played): the cache checks each file against what it is built from, and writes whole files only.
class LevelSession {
 public:
  explicit LevelSession(const std::string& prefix, EngineConfig config = {}) : dataDir_(FreshScratchFolder(prefix)) {
    DataFolder::SetOverride(dataDir_);
    SettingsStore::Instance().Open(dataDir_);
    PlayerData::ResetProcessState();
    LevelReport::Reset();
    Log::SetQuiet(true);
    Time::SetTimeScale(1);
    NavMeshCache::SetFolder(std::filesystem::path(TAIGA_BINARY_DIR) / "test-navmesh-cache");
    config.headless = true;
    config.contentDir = TAIGA_CONTENT_DIR;
    engine_ = std::make_unique<Engine>(config);
  }
  ~LevelSession() {
    engine_.reset();
    NavMeshCache::SetFolder({});
    Log::SetQuiet(false);
    PlayerData::ResetProcessState();
    SettingsStore::Instance().Close();
    DataFolder::SetOverride({});
    Time::SetTimeScale(1);
    RemoveScratchFolder(dataDir_);
  }
  LevelSession(const LevelSession&) = delete;
  LevelSession& operator=(const LevelSession&) = delete;

  Engine& engine() { return *engine_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace taiga::test
