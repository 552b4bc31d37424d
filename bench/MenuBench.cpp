#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "progression/level/GameManager.h"
#include "progression/menu/LoadingScreen.h"
#include "progression/menu/MenuController.h"
#include "progression/profile/PlayerData.h"

namespace taiga {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A scratch data folder and settings store for one benchmark, as a first start of the game has.
struct BenchData {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("taiga-bench-menu-" + std::to_string(::getpid()));
  BenchData() {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    DataFolder::SetOverride(folder);
    SettingsStore::Instance().Open(folder);
  }
  ~BenchData() {
    SettingsStore::Instance().Close();
    DataFolder::SetOverride({});
    std::filesystem::remove_all(folder);
  }
};

void ResetProcess() {
  PlayerData::ResetProcessState();
  LoadingScreen::instance.Reset();
  Time::SetTimeScale(1);
}

// Start-up to the interactive title, headless: a new engine (input map, systems), the menu scene with its
// display trucks, and the first frame, after which the title takes taps.
void Startup(benchmark::State& state) {
  BenchData data;
  for (auto _ : state) {
    ResetProcess();
    Engine engine(EngineConfig{.headless = true, .contentDir = TAIGA_CONTENT_DIR});
    if (!engine.LoadSceneNow("menu")) state.SkipWithError("menu did not load");
    engine.RunFrame(kFrame);
    benchmark::DoNotOptimize(engine.objectCount());
  }
}
BENCHMARK(Startup)->Name("Menu/Startup")->Unit(benchmark::kMillisecond)->Iterations(5);

// GO to a playable level: from the garage's go (the profile saved, the loading screen shown) through
// the loading frames, the level scene's load and its first frame, until the loading screen has gone and
// the truck is driven.
void LoadLevel(benchmark::State& state) {
  BenchData data;
  std::unique_ptr<Engine> engine;
  for (auto _ : state) {
    state.PauseTiming();
    engine.reset();  // the previous run's level goes untimed
    ResetProcess();
    engine = std::make_unique<Engine>(EngineConfig{.headless = true, .contentDir = TAIGA_CONTENT_DIR});
    engine->LoadSceneNow("menu");
    engine->RunFrame(kFrame);
    MenuController* menu = engine->FindObjectOfType<MenuController>(true);
    if (!menu) {
      state.SkipWithError("no menu");
      break;
    }
    menu->SetGameRegimeStory();
    menu->OnSceneChonsen("game");
    menu->LoadLevel(1);
    state.ResumeTiming();
    menu->StartGame();
    int frames = 0;
    while ((engine->sceneName() != "game" || (LoadingScreen::instance && LoadingScreen::instance->isLoading())) &&
           frames < 60) {
      engine->RunFrame(kFrame);
      ++frames;
    }
    if (!GameManager::instance || !GameManager::instance->playerTransform) state.SkipWithError("level not playable");
    state.counters["frames"] = frames;
  }
  engine.reset();
  ResetProcess();
}
BENCHMARK(LoadLevel)->Name("Menu/LoadLevel")->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace taiga
