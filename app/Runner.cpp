#include "Runner.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <thread>

#include "AppHooks.h"
#include "FrameClock.h"
#include "platform/engine/Api.h"
#include "platform/engine/RunReport.h"
#include "platform/engine/SceneLoader.h"
#include "platform/input/InputSystem.h"
#include "progression/autopilot/Autopilot.h"
#include "vehicle/GroundSurfaces.h"
#include "vehicle/TruckPlacement.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {
namespace {

constexpr float kHeadlessFrame = FrameClock::kFixedFrame;
constexpr double kMemorySamplePeriod = 5.0;  // s of run time between resident-memory samples

// Resident memory of this process in MiB, from the kernel's status file (0 where there is none).
double ResidentMiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kib = 0;
      status >> kib;
      return kib / 1024.0;
    }
    status.ignore(4096, '\n');
  }
  return 0;
}
// A headless run with neither --frames nor --seconds (nor a script to finish) stops after this long.
constexpr double kDefaultHeadlessSeconds = 10.0;

// The content folder when --content does not name one: TAIGA_CONTENT, then content/ next to the executable
// (the build links it there), then the installed data folder ../share/taiga-haul/content, then ./content.
std::string DefaultContentDir() {
  if (const char* env = std::getenv("TAIGA_CONTENT")) return env;
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const std::filesystem::path here = exe.parent_path();
    for (const std::filesystem::path& candidate : {here / "content", here / ".." / "share" / "taiga-haul" / "content"})
      if (std::filesystem::is_directory(candidate / "scenes", ec)) return candidate.lexically_normal().string();
  }
  return "content";
}

// Number of missions (level 0 included) of a mode in the game scene: levels 1 .. count - 1 exist.
std::size_t MissionCount(const std::filesystem::path& gameScene, const std::string& mode) {
  std::ifstream in(gameScene);
  const Json scene = Json::parse(in, nullptr, false);
  std::size_t count = 0;
  std::function<void(const Json&)> walk = [&](const Json& node) {
    if (node.is_object()) {
      if (node.value("type", std::string()) == "TaskController") {
        const auto list = node.find(mode);
        if (list != node.end() && list->is_array()) count = std::max(count, list->size());
      }
      for (const auto& item : node.items()) walk(item.value());
    } else if (node.is_array()) {
      for (const Json& item : node) walk(item);
    }
  };
  walk(scene);
  return count;
}

// A name that stands for one file in a content folder: no folders, no way out of the content.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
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
  if (std::string error = CheckOptions(); !error.empty()) {
    std::cerr << "taiga-haul: " << error << '\n';
    return 2;
  }
  EngineConfig config;
  config.headless = options_.headless || options_.validate;
  config.development = options_.development;
  config.contentDir = options_.contentDir;
  config.seed = options_.seed;
  config.truck = options_.truck;
  config.windowWidth = options_.windowWidth;
  config.windowHeight = options_.windowHeight;
  config.autopilot = options_.autopilot;
  config.quality = options_.quality;
  if (config.headless) Log::SetQuiet(false);
  engine_ = std::make_unique<Engine>(config);
  if (options_.validate) return Validate();
  Autopilot::Install(*engine_);
  if (!AppHooks::Open(*engine_, options_)) return 1;
  if (!LoadInput()) return 2;
  if (!StartFirstScene()) return 1;
  Loop();
  engine_->NotifyApplicationQuit();
  WriteReport();
  WriteRecording();
  AppHooks::Close(*engine_);
  return failed_ ? 1 : 0;
}

// Everything on the command line that can be checked before the run: each fault is one line and exit
// code 2, and nothing is started, written or deleted.
std::string Runner::CheckOptions() const {
  namespace fs = std::filesystem;
  std::error_code code;
  const fs::path content = options_.contentDir;
  if (!fs::is_directory(content, code)) return "no content folder at " + content.string();
  if (!options_.scene.empty() &&
      (!IsPlainName(options_.scene) || !fs::is_regular_file(content / "scenes" / (options_.scene + ".json"), code)))
    return "unknown scene '" + options_.scene + "' (no " + (content / "scenes" / options_.scene).string() + ".json)";
  if (!options_.truck.empty() &&
      (!IsPlainName(options_.truck) || !fs::is_regular_file(content / "prefabs" / (options_.truck + ".json"), code)))
    return "unknown truck '" + options_.truck + "' (no " + (content / "prefabs" / options_.truck).string() + ".json)";
  if (!options_.mode.empty()) {
    const std::size_t count = MissionCount(content / "scenes" / "game.json", options_.mode);
    if (std::size_t(options_.level) >= count)
      return "no level " + std::to_string(options_.level) + " in " + options_.mode + " mode" +
             (count > 1 ? " (levels 1.." + std::to_string(count - 1) + ")" : "");
  }
  if (!options_.screenshotFile.empty()) {
    const fs::path shot = options_.screenshotFile;
    const fs::path folder = shot.has_parent_path() ? shot.parent_path() : fs::path(".");
    if (fs::is_directory(shot, code)) return "--screenshot " + shot.string() + " is a folder";
    if (!fs::is_directory(folder, code)) return "--screenshot: no folder " + folder.string();
  }
  for (const std::string* file : {&options_.recordFile, &options_.reportFile}) {
    if (file->empty()) continue;
    // Opened for appending, so that an existing file is not emptied before the run has anything to write.
    if (fs::is_directory(*file, code) || !std::ofstream(*file, std::ios::app))
      return "cannot write " + *file;
  }
  return {};
}

int Runner::Validate() {
  namespace fs = std::filesystem;
  int files = 0, bad = 0;
  for (const char* kind : {"prefabs", "scenes"}) {
    fs::path dir = fs::path(options_.contentDir) / kind;
    std::error_code code;
    if (!fs::exists(dir, code)) continue;
    std::vector<fs::path> paths;
    for (fs::directory_iterator it(dir, code), end; !code && it != end; it.increment(code))
      if (it->path().extension() == ".json") paths.push_back(it->path());
    if (code) {
      std::cerr << dir.string() << ": cannot read the folder: " << code.message() << '\n';
      ++bad;
      continue;
    }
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
    if (!script.LoadFile(options_.inputScript, error) || !input.CheckScript(script, error)) {
      if (error.rfind(options_.inputScript, 0) != 0) error = options_.inputScript + ":" + error;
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
  // A scripted run steps fixed frames in a window too, so that the script plays as it does headless.
  FrameClock clock(FrameClock::FixedFor(options_.headless, !options_.inputScript.empty()));
  while (!ShouldStop()) {
    if (AppHooks::PausedForFocus()) {  // the time away from the game does not count as a frame
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      clock.Skip(Clock::now());
      continue;
    }
    auto frameStart = Clock::now();
    const float dt = clock.Next(frameStart);
    if (!options_.screenshotFile.empty() && Time::unscaledTime() + kHeadlessFrame >= options_.screenshotAt - 1e-9) {
      AppHooks::RequestScreenshot(options_.screenshotFile);
      screenshotRequested_ = true;
    }
    engine_->RunFrame(dt);
    ++frames_;
    if (frames_ == 1 && options_.spawn) Spawn();
    // Memory is sampled on run time, not wall time, so a headless run that is over in seconds still
    // shows how memory moved over the game it played.
    if (Time::unscaledTime() >= double(memorySamples_.size()) * kMemorySamplePeriod) memorySamples_.push_back(ResidentMiB());
    double ms = std::chrono::duration<double, std::milli>(Clock::now() - frameStart).count();
    maxFrameMs_ = std::max(maxFrameMs_, ms);
    // Without a window nothing else paces the frames; with one, fixed frames play no faster than real time.
    if (!options_.headless && (clock.fixed() || !AppHooks::HasWindow())) std::this_thread::sleep_until(clock.NextFrameAt());
  }
  wallSeconds_ = std::chrono::duration<double>(Clock::now() - start).count();
  if (!options_.screenshotFile.empty() && !AppHooks::ScreenshotWritten()) {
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
    return;
  }
  // The autopilot planned from where the level put the truck: it plans again from here.
  if (Autopilot* autopilot = car->GetComponent<Autopilot>()) autopilot->Restart();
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
                      {"frameMsMax", maxFrameMs_},
                      {"sceneLoadMs", engine_->lastSceneLoadMs()},
                      {"rssSamplePeriodSeconds", kMemorySamplePeriod},
                      {"rssMiB", memorySamples_}};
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
  out.close();
  if (!out) {
    std::cerr << "cannot write recording " << options_.recordFile << '\n';
    failed_ = true;
  }
}

}  // namespace taiga
