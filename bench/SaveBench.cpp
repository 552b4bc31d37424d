#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "progression/profile/GameDataFormat.h"
#include "progression/profile/PlayerData.h"
#include "progression/profile/ProfileValues.h"
#include "progression/profile/SaveFile.h"

namespace taiga {
namespace {

GameData BenchProfile() {
  GameData data;
  data.playerLevel = 1;
  data.missionLevel = 7;
  data.highestLevelStory = 8;
  data.highestLevelCareer = 12;
  data.menuSteeringChoose = 1;
  data.cars = DefaultPlayerCars();
  return data;
}

std::filesystem::path BenchFolder() {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("taiga-bench-save-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  return folder;
}

// A whole save as the profile does it: encode, write a temporary file, flush, rename, flush folder.
void SaveData(benchmark::State& state) {
  const std::filesystem::path folder = BenchFolder();
  const std::filesystem::path path = folder / SaveFile::kFileName;
  const GameData data = BenchProfile();
  for (auto _ : state) {
    if (!SaveFile::Save(data, path)) state.SkipWithError("save failed");
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(SaveData)->Name("Save/SaveData")->Unit(benchmark::kMicrosecond);

// A whole load: read the file, parse, check and copy into the profile.
void LoadData(benchmark::State& state) {
  const std::filesystem::path folder = BenchFolder();
  const std::filesystem::path path = folder / SaveFile::kFileName;
  SaveFile::Save(BenchProfile(), path);
  ProfileValues profile;
  for (auto _ : state) {
    const SaveLoadResult result = SaveFile::Read(path);
    if (result.status != SaveLoadResult::Status::Ok) state.SkipWithError("load failed");
    ApplyGameData(result.data, profile);
    benchmark::DoNotOptimize(profile);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(LoadData)->Name("Save/LoadData")->Unit(benchmark::kMicrosecond);

// Encoding and decoding alone, without the disk.
void EncodeDecode(benchmark::State& state) {
  const GameData data = BenchProfile();
  for (auto _ : state) {
    const GameDataDecodeResult result = GameDataFormat::Decode(GameDataFormat::Encode(data));
    benchmark::DoNotOptimize(result.ok);
  }
}
BENCHMARK(EncodeDecode)->Name("Save/EncodeDecode")->Unit(benchmark::kMicrosecond);

// What the game pays on every money change: the money into the settings store (flushed) and the save file.
void ProfileSaveData(benchmark::State& state) {
  Log::SetQuiet(true);
  const std::filesystem::path folder = BenchFolder();
  DataFolder::SetOverride(folder);
  SettingsStore::Instance().Open(folder);
  {
    Engine engine(EngineConfig{.headless = true});
    auto* profile = engine.CreateObject("PlayerData")->AddComponent<PlayerData>();
    int gold = 0;
    for (auto _ : state) {
      PlayerData::SetGold(++gold);
      profile->SaveData();
    }
  }
  SettingsStore::Instance().Close();
  std::filesystem::remove_all(folder);
}
BENCHMARK(ProfileSaveData)->Name("Save/ProfileSaveData")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace taiga
