#include "Runner.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "AppHooks.h"
#include "platform/engine/Api.h"
#include "platform/engine/SceneLoader.h"
#include "platform/input/InputSystem.h"
#include "vehicle/GroundSurfaces.h"
#include "vehicle/TruckPlacement.h"

namespace taiga {
namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;
// A headless run with neither --frames nor --seconds (nor a script to finish) stops after this long.
constexpr double kDefaultHeadlessSeconds = 10.0;

std::string DefaultContentDir() {
  if (const char* env = std::getenv("TAIGA_CONTENT")) return env;
#ifdef TAIGA_CONTENT_DIR
  if (std::filesystem::exists(TAIGA_CONTENT_DIR)) return TAIGA_CONTENT_DIR;
#endif
  return "content";
}

}  // namespace

Runner::Runner(CommandLine options) : options_(std::move(options)) {
  if (options_.contentDir.empty()) options_.contentDir = DefaultContentDir();
}

Runner::~Runner() = default;

int Runner::Run() {
  if (options_.help) {
    std::cout << CommandLineHelp();
    return 0;
  }
  if (!options_.inspectSave.empty()) return AppHooks::InspectSave(options_.inspectSave);
  EngineConfig config;
  config.headless = options_.headless || options_.validate;
  config.development = options_.development;
  config.contentDir = options_.contentDir;
  config.seed = options_.seed;
  config.truck = options_.truck;
  config.windowWidth = options_.windowWidth;
  config.windowHeight = options_.windowHeight;
  if (config.headless) Log::SetQuiet(false);
  engine_ = std::make_unique<Engine>(config);
  if (options_.validate) return Validate();
  if (!AppHooks::Open(*engine_, options_)) return 1;
  if (!LoadInput()) return 2;
  if (!options_.screenshotFile.empty()) std::filesystem::remove(options_.screenshotFile);
  if (!StartFirstScene()) return 1;
  Loop();
  engine_->NotifyApplicationQuit();
  WriteReport();
  WriteRecording();
  AppHooks::Close(*engine_);
  return failed_ ? 1 : 0;
}

int Runner::Validate() {
  namespace fs = std::filesystem;
  int files = 0, bad = 0;
  for (const char* kind : {"prefabs", "scenes"}) {
    fs::path dir = fs::path(options_.contentDir) / kind;
    if (!fs::exists(dir)) continue;
    std::vector<fs::path> paths;
    for (auto& entry : fs::directory_iterator(dir))
      if (entry.path().extension() == ".json") paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    for (auto& path : paths) {
      ++files;
      SceneLoader loader(*engine_);
      if (loader.ValidateFile(path.string(), std::string(kind) == "prefabs")) continue;
      ++bad;
      for (auto& e : loader.errors()) std::cerr << e << '\n';
    }
  }
  // The ground model's table.
  ++files;
  std::vector<std::string> groundErrors;
  if (!GroundSurfaces::ValidateFile(options_.contentDir + "/ground.json", groundErrors)) {
    ++bad;
    for (const std::string& e : groundErrors) std::cerr << e << '\n';
  }
  // The input system reads (and logs the faults of) the axis table as it starts.
  if (!engine_->System<InputSystem>().definitionsError().empty()) ++bad;
  std::cout << "validated " << files << " content files: " << (bad ? std::to_string(bad) + " with errors" : "all good")
            << '\n';
  return bad ? 1 : 0;
}

bool Runner::LoadInput() {
  InputSystem& input = engine_->System<InputSystem>();  // reads and logs the axis table as it starts
  if (!input.definitionsError().empty()) return false;
  std::string error;
  if (!options_.inputScript.empty()) {
    InputScript script;
    if (!script.LoadFile(options_.inputScript, error)) {
      std::cerr << error << '\n';
      return false;
    }
    input.PlayScript(script);
  }
  if (!options_.recordFile.empty()) input.StartRecording();
  return true;
}

bool Runner::StartFirstScene() {
  if (!options_.mode.empty()) return AppHooks::StartLevel(*engine_, options_.mode, options_.level);
  std::string scene = options_.scene.empty() ? "menu" : options_.scene;
  if (!engine_->LoadSceneNow(scene)) {
    std::cerr << "cannot start scene '" << scene << "'\n";
    return false;
  }
  return true;
}

bool Runner::ShouldStop() const {
  if (engine_->quitRequested() || AppHooks::WindowClosed()) return true;
  if (options_.frames && frames_ >= *options_.frames) return true;
  double t = Time::unscaledTime();
  if (options_.seconds && t >= *options_.seconds - 1e-9) return true;
  if (screenshotRequested_) return true;  // the frame after the request wrote it
  if (options_.headless && !options_.frames && !options_.seconds && options_.screenshotFile.empty()) {
    bool scriptDone = options_.inputScript.empty() || engine_->System<InputSystem>().scriptFinished();
    if (scriptDone && t >= kDefaultHeadlessSeconds) return true;
  }
  return false;
}

void Runner::Loop() {
  using Clock = std::chrono::steady_clock;
  auto start = Clock::now();
  auto last = start;
  while (!ShouldStop()) {
    if (AppHooks::PausedForFocus()) {  // the time away from the game does not count as a frame
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      last = Clock::now();
      continue;
    }
    auto frameStart = Clock::now();
    float dt = options_.headless ? kHeadlessFrame : std::chrono::duration<float>(frameStart - last).count();
    last = frameStart;
    if (!options_.screenshotFile.empty() && Time::unscaledTime() + kHeadlessFrame >= options_.screenshotAt - 1e-9) {
      AppHooks::RequestScreenshot(options_.screenshotFile);
      screenshotRequested_ = true;
    }
    engine_->RunFrame(frames_ == 0 && !options_.headless ? kHeadlessFrame : dt);
    ++frames_;
    if (frames_ == 1 && options_.spawn) Spawn();
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count();
    maxFrameMs_ = std::max(maxFrameMs_, ms);
    if (!options_.headless && !AppHooks::HasWindow())
      std::this_thread::sleep_until(frameStart + std::chrono::microseconds(16667));
  }
  wallSeconds_ = std::chrono::duration<double>(Clock::now() - start).count();
  if (!options_.screenshotFile.empty() && !std::filesystem::exists(options_.screenshotFile)) {
    std::cerr << "the screenshot " << options_.screenshotFile << " was not written\n";
    failed_ = true;
  }
}

// --spawn: the player's truck goes onto the ground at the given point once the scene has run a frame.
void Runner::Spawn() {
  VdxCarControllerV2* car = TruckPlacement::PlayerTruck(*engine_);
  const CommandLine::Spawn& at = *options_.spawn;
  if (!car || !TruckPlacement::PlaceOnGround(*car, at.x, at.z, at.yaw)) {
    std::cerr << "--spawn: no player truck or no ground at " << at.x << ", " << at.z << '\n';
    failed_ = true;
  }
}

void Runner::WriteReport() {
  if (options_.reportFile.empty()) return;
  Json report = RunReport::CollectSections();
  report["frames"] = frames_;
  report["simulatedSeconds"] = double(Time::unscaledTime());
  report["gameSeconds"] = double(Time::time());
  report["scene"] = engine_->sceneName();
  report["seed"] = options_.seed;
  // Wall-clock fields: the only ones that differ between two runs of the same input.
  report["wallSeconds"] = wallSeconds_;
  report["timing"] = {{"frameMsMean", frames_ ? wallSeconds_ * 1000.0 / double(frames_) : 0.0},
                      {"frameMsMax", maxFrameMs_}};
  std::ofstream out(options_.reportFile);
  out << report.dump(2) << '\n';
  if (!out) {
    std::cerr << "cannot write report " << options_.reportFile << '\n';
    failed_ = true;
  }
}

void Runner::WriteRecording() {
  if (options_.recordFile.empty()) return;
  std::ofstream out(options_.recordFile);
  out << engine_->System<InputSystem>().recorded().ToText();
}

}  // namespace taiga
