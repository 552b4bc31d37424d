/*
 * Turns argv into a CommandLine in one left-to-right pass, then settles how --mode and --level
 * depend on each other. Two tables local to the call map option names to small handlers, one for
 * bare flags and one for options with a value; --spawn is read in the loop itself. The handlers
 * write straight into the caller's struct. Numbers are accepted only when the whole text parses.
 * The first fault ends the pass with a message in error.
 */
#include "CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace taiga {
namespace {

// Whole numbers in full: out of range ("99999999999999999999") is an error, never a saturated value.
template <typename T>
bool ToInteger(const std::string& s, T& out) {
  auto [end, code] = std::from_chars(s.data(), s.data() + s.size(), out);
  // Parsing must reach the end of the text, so "12abc" fails although 12 was read. from_chars also
  // takes no leading space or plus sign, and no minus for the unsigned seed.
  return !s.empty() && code == std::errc() && end == s.data() + s.size();
}

// A finite number: "nan" and "inf" would make a run that never ends.
bool ToReal(const std::string& s, double& out) {
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  // With no digits strtod leaves end at the start, which for an empty text is already the
  // terminator, hence the separate test. An overflow such as "1e999" comes back infinite and fails
  // isfinite.
  return !s.empty() && *end == '\0' && std::isfinite(out);
}

}  // namespace

// Written by hand, not built from the tables in ParseCommandLine, so a new option or a changed
// default has to be entered here as well.
std::string CommandLineHelp() {
  return R"(Usage: taiga-haul [options]

  --scene NAME           start this scene (content/scenes/NAME.json) instead of the menu
  --mode story|career    start a level directly, with --level N (as the menu would)
  --level N              the level number for --mode
  --truck NAME           the truck a test scene places as the player's (UAZ, Ural, ...)
  --spawn X Z [YAW]      put the player's truck on the ground at (X, Z), heading YAW degrees
  --headless             no window and no audio device; fixed 1/60 s frames
  --frames N             stop after N frames
  --seconds S            stop after S seconds of run time
  --seed N               seed of the random generator (default 1)
  --data-dir DIR         folder for settings.db and the save file
                         (default $XDG_DATA_HOME/taiga-haul or ~/.local/share/taiga-haul)
  --content DIR          content folder
                         (default: content/ next to the game, else its installed ../share/taiga-haul/content)
  --input-script FILE    play timed input events from FILE (fixed 1/60 s frames, in a window too)
  --record FILE          record the input of this run to FILE (same format)
  --report FILE          write a JSON report of the run to FILE at the end
  --screenshot FILE      write the frame at --at seconds to FILE (PNG) and stop
  --at S                 time of the screenshot (default 0)
  --autopilot            an AI driver drives the player's truck to the mission's target
  --development          development build: all levels unlocked, cheat labels, no ads
  --validate             check every file under the content folder and exit
  --inspect-save FILE    print a save file as JSON and exit (exit 2 when it is rejected)
  --help                 this text
  --window WxH           window (or offscreen picture) size in pixels (default 1280x720)
  --quality NAME         graphics preset for this run: low, medium or high (not saved)
)";
}

// Several handlers store the value before checking it, so after a false return out may be partly
// filled and must not be used. A repeated option overwrites its earlier value.
bool ParseCommandLine(int argc, char** argv, CommandLine& out, std::string& error) {
  std::map<std::string, std::function<bool()>> flags;
  std::map<std::string, std::function<bool(const std::string&)>> valued;
  flags["--headless"] = [&] { return out.headless = true; };
  flags["--development"] = [&] { return out.development = true; };
  flags["--validate"] = [&] { return out.validate = true; };
  flags["--help"] = [&] { return out.help = true; };
  flags["--autopilot"] = [&] { return out.autopilot = true; };
  valued["--scene"] = [&](const std::string& v) { out.scene = v; return !v.empty(); };
  valued["--data-dir"] = [&](const std::string& v) { out.dataDir = v; return !v.empty(); };
  valued["--content"] = [&](const std::string& v) { out.contentDir = v; return !v.empty(); };
  valued["--input-script"] = [&](const std::string& v) { out.inputScript = v; return !v.empty(); };
  valued["--record"] = [&](const std::string& v) { out.recordFile = v; return !v.empty(); };
  valued["--report"] = [&](const std::string& v) { out.reportFile = v; return !v.empty(); };
  valued["--screenshot"] = [&](const std::string& v) { out.screenshotFile = v; return !v.empty(); };
  valued["--inspect-save"] = [&](const std::string& v) { out.inspectSave = v; return !v.empty(); };
  valued["--truck"] = [&](const std::string& v) { out.truck = v; return !v.empty(); };
  valued["--quality"] = [&](const std::string& v) {
    out.quality = v;
    return v == "low" || v == "medium" || v == "high";
  };
  valued["--mode"] = [&](const std::string& v) { out.mode = v; return v == "story" || v == "career"; };
  // Zero is allowed and differs from an absent option, since the optional is set only on success:
  // --frames 0 stops the run before its first frame.
  valued["--frames"] = [&](const std::string& v) {
    long long n;
    if (!ToInteger(v, n) || n < 0) return false;
    out.frames = n;
    return true;
  };
  valued["--seconds"] = [&](const std::string& v) {
    double s;
    if (!ToReal(v, s) || s < 0) return false;
    out.seconds = s;
    return true;
  };
  valued["--at"] = [&](const std::string& v) { return ToReal(v, out.screenshotAt) && out.screenshotAt >= 0; };
  valued["--seed"] = [&](const std::string& v) { return ToInteger(v, out.seed); };
  valued["--level"] = [&](const std::string& v) {
    long long n;
    // The bound is checked while n is still a long long, so the cast to int below cannot lose
    // anything.
    if (!ToInteger(v, n) || n < 0 || n > 1000) return false;
    out.level = int(n);
    out.levelGiven = true;
    return true;
  };
  valued["--window"] = [&](const std::string& v) {
    const size_t x = v.find('x');
    long long w, h;
    // "1280x720" splits at index 4 into 1280 and 720; "1280x720x2" fails because "720x2" is not a
    // whole number.
    if (x == std::string::npos || !ToInteger(v.substr(0, x), w) || !ToInteger(v.substr(x + 1), h)) return false;
    if (w < 320 || h < 240 || w > 8192 || h > 8192) return false;
    out.windowWidth = int(w);
    out.windowHeight = int(h);
    return true;
  };
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Kept out of the tables because it takes two or three arguments.
    if (arg == "--spawn") {
      double x, z, yaw;
      if (i + 2 >= argc || !ToReal(argv[i + 1], x) || !ToReal(argv[i + 2], z)) {
        error = "option '--spawn' needs X and Z (metres) and optionally YAW (degrees)";
        return false;
      }
      out.spawn = CommandLine::Spawn{float(x), float(z), std::nullopt};
      i += 2;
      // The next argument is only tried as a number: in --spawn 10 -5 90 it is consumed as the
      // yaw, in --spawn 10 -5 --headless it stays for the next turn of the loop.
      if (i + 1 < argc && ToReal(argv[i + 1], yaw)) {
        out.spawn->yaw = float(yaw);
        ++i;
      }
      continue;
    }
    if (auto f = flags.find(arg); f != flags.end()) {
      f->second();
      continue;
    }
    auto v = valued.find(arg);
    if (v == valued.end()) {
      error = "unknown option '" + arg + "' (see --help)";
      return false;
    }
    if (i + 1 >= argc) {
      error = "option '" + arg + "' needs a value";
      return false;
    }
    std::string value = argv[++i];
    if (!v->second(value)) {
      error = "bad value '" + value + "' for " + arg;
      return false;
    }
  }
  // Level 0 is a real level (the training run); only a missing --level means the first one.
  if (!out.mode.empty() && !out.levelGiven) out.level = 1;
  // Checked after the loop so that the two options may come in either order.
  if (out.levelGiven && out.mode.empty()) {
    error = "--level needs --mode story|career";
    return false;
  }
  return true;
}

}  // namespace taiga
