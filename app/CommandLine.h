#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace taiga {

/// Everything the command line can say. See README.md (or --help) for each flag.
struct CommandLine {
  std::string scene;  ///< empty: the menu
  bool headless = false;
  std::optional<long long> frames;
  std::optional<double> seconds;
  uint64_t seed = 1;
  std::string dataDir;
  std::string contentDir;
  std::string inputScript;
  std::string recordFile;
  std::string reportFile;
  std::string screenshotFile;
  double screenshotAt = 0;
  bool development = false;
  bool validate = false;
  bool help = false;
  std::string inspectSave;
  std::string mode;  ///< "story" or "career"
  int level = 0;
  bool levelGiven = false;  ///< --level was on the command line (0 is a valid level)
  std::string truck;
  bool autopilot = false;  ///< an AI driver plays the level's mission
  /// --spawn X Z [YAW]: where the player's truck is put on the ground after the first frame.
  struct Spawn {
    float x = 0, z = 0;
    std::optional<float> yaw;  ///< degrees; absent: the heading the scene gave it
  };
  std::optional<Spawn> spawn;
  int windowWidth = 1280;  ///< --window WxH, pixels
  int windowHeight = 720;
  std::string quality;  ///< --quality: the graphics preset of this run (empty: the saved settings)
};

/// Parses argv; on a bad flag or value returns false with a message for stderr (exit code 2).
bool ParseCommandLine(int argc, char** argv, CommandLine& out, std::string& error);
/// The --help text.
std::string CommandLineHelp();

}  // namespace taiga
