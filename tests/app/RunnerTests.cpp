/*
 * Tests the built game from outside: each test starts it as a child process through the shell,
 * then checks its exit code, its printed text and the files it leaves behind. Runs that need one
 * write a JSON report, which the test reads back once the process has ended. Tests work in scratch
 * folders with a different name for each test, passed as the data folder where the run needs one,
 * and remove them at the end. The exit codes checked are 0 for success, 2 for bad arguments or
 * input files, and 1 for a data folder in use or unreadable content.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/Json.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// The build passes in the binary folder as a macro, so the tests run the game from the same build
// tree.
const std::string kGame = std::string(TAIGA_BINARY_DIR) + "/app/taiga-haul";

struct Result {
  int code;
  std::string output;
};

// Runs the game with arguments, stdout and stderr together.
Result RunGame(const std::string& args) {
  // The shell splits this line, so arguments and paths must hold no spaces or shell characters.
  // The redirect lets a test find error messages in the same string as normal output.
  std::string command = kGame + " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string output;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, pipe)) output.append(buf, n);
  // The output is read to its end before this call, so the game cannot block on a full pipe while
  // the test waits for it to exit.
  int status = pclose(pipe);
  // A game killed by a signal has no exit code and gives -1, which matches none of the codes the
  // tests expect, so a crash is not taken for a refusal.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

taiga::Json ReadJson(const fs::path& p) {
  std::ifstream in(p);
  return taiga::Json::parse(in);
}

fs::path Scratch(const std::string& name) {
  return taiga::test::FreshScratchFolder("taiga-runner-" + name);
}

TEST(Runner, SandboxReportCountsFramesAndSeconds) {
  fs::path dir = Scratch("sandbox");
  Result r = RunGame("--headless --scene sandbox --frames 120 --data-dir " + dir.string() + " --report " +
                 (dir / "r.json").string());
  ASSERT_EQ(r.code, 0) << r.output;
  taiga::Json report = ReadJson(dir / "r.json");
  EXPECT_EQ(report["frames"], 120);
  // Headless frames are a fixed 1/60 s, so 120 of them make 2 s however long the run really took.
  EXPECT_DOUBLE_EQ(report["simulatedSeconds"].get<double>(), 2.0);
  EXPECT_EQ(report["scene"], "sandbox");
  EXPECT_EQ(report["sandbox"]["loads"], 2);  // the scene reloaded itself once
  fs::remove_all(dir);
}

TEST(Runner, ScriptedTapPressesTheSandboxHornAndAScreenshotIsWritten) {
  fs::path dir = Scratch("tap");
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before the game opens it.
  std::ofstream(dir / "tap.txt") << "0.5 tap Canvas/HornButton\n";
  // The run ends 0.3 s after the tap at 0.5 s, while the horn is still sounding and so still
  // listed as playing in the report.
  Result r = RunGame("--headless --scene sandbox --seconds 0.8 --input-script " + (dir / "tap.txt").string() +
                     " --data-dir " + dir.string() + " --report " + (dir / "r.json").string());
  ASSERT_EQ(r.code, 0) << r.output;
  taiga::Json report = ReadJson(dir / "r.json");
  EXPECT_EQ(report["ui"]["clicks"], taiga::Json::array({"Canvas/HornButton"}));
  EXPECT_EQ(report["audio"]["playing"], taiga::Json::array({"Horn horn"}));
  Result shot = RunGame("--headless --scene sandbox --screenshot " + (dir / "shot.png").string() +
                        " --at 1 --data-dir " + dir.string());
  ASSERT_EQ(shot.code, 0) << shot.output;
  // The size rules out an empty or cut-off file; the picture itself is not compared.
  EXPECT_GT(fs::file_size(dir / "shot.png"), 1000u);
  fs::remove_all(dir);
}

// Every sample scene, driven by the same script twice, must give byte-identical reports (wall-clock
// fields aside): physics, routines, randomness and input all repeat for a seed.
TEST(Runner, TwoRunsWithTheSameSeedGiveTheSameReport) {
  fs::path dir = Scratch("determinism");
  fs::path script = dir / "input.txt";
  std::ofstream(script) << "0.1 key W down\n0.5 axis Horizontal 0.5\n1.5 axis Horizontal release\n2.5 key W up\n";
  // The starts cover the sandbox, a truck on the test track and a story level, since each brings
  // different systems into the report.
  const std::string starts[] = {"--scene sandbox", "--scene testtrack --truck Ural", "--mode story --level 1"};
  for (const std::string& start : starts) {
    std::vector<taiga::Json> reports;
    for (int i = 0; i < 2; ++i) {
      // Appended rather than "data" + to_string(i): GCC 12 warns wrongly on that form at -O3 here.
      std::string dataName = "data", outName = "r";
      dataName += std::to_string(i);
      outName += std::to_string(i);
      outName += ".json";
      // Each run gets its own data folder, so nothing saved by the first can change the second.
      fs::path data = dir / dataName;
      fs::path out = dir / outName;
      Result r = RunGame("--headless " + start + " --seconds 3 --seed 7 --input-script " + script.string() +
                         " --data-dir " + data.string() + " --report " + out.string());
      ASSERT_EQ(r.code, 0) << start << "\n" << r.output;
      taiga::Json j = ReadJson(out);
      // These two fields measure real time and differ from run to run; anything else that differs
      // is a failure.
      j.erase("wallSeconds");
      j.erase("timing");
      reports.push_back(j);
    }
    // Comparing the dumped text also catches a number that differs only in its last printed
    // digits.
    EXPECT_EQ(reports[0].dump(), reports[1].dump()) << start;
  }
  fs::remove_all(dir);
}

TEST(Runner, BadCommandLinesAndScriptsExitWithTwo) {
  fs::path dir = Scratch("bad");
  fs::path script = dir / "bad.txt";
  std::ofstream(script) << "0 key W down\n1 jump now\n";
  // Each case pairs arguments with a piece of the message they must produce. The long numbers test
  // overflow: 18446744073709551616 is 2^64, one more than a 64-bit seed can hold. The values "nan"
  // and "inf" are there because common number parsers accept them as floating point. /dev/zero
  // never ends, so reading a script needs a size limit.
  const std::pair<std::string, std::string> cases[] = {
      {"--frobnicate", "unknown option '--frobnicate'"},
      {"--frames", "needs a value"},
      {"--frames ten", "bad value 'ten' for --frames"},
      {"--mode sideways", "bad value 'sideways' for --mode"},
      {"--mode story --level -1", "bad value '-1' for --level"},
      {"--level 0", "--level needs --mode"},
      {"--headless --scene sandbox --input-script " + script.string(), "line 2"},
      {"--headless --seconds nan", "bad value 'nan' for --seconds"},
      {"--headless --seconds inf", "bad value 'inf' for --seconds"},
      {"--headless --frames 99999999999999999999", "bad value"},
      {"--headless --seed 18446744073709551616", "bad value"},
      {"--headless --seed -1", "bad value"},
      {"--headless --mode story --level 999", "no level 999 in story mode"},
      {"--headless --scene testtrack --truck Tractor", "unknown truck 'Tractor'"},
      {"--headless --scene nowhere", "unknown scene 'nowhere'"},
      {"--headless --scene ../scenes/sandbox", "unknown scene"},
      {"--headless --content /nonexistent-content", "no content folder"},
      {"--headless --scene sandbox --record /nonexistent-folder/rec.txt", "cannot write /nonexistent-folder/rec.txt"},
      {"--headless --scene sandbox --input-script " + dir.string(), "is a folder"},
      {"--headless --scene sandbox --input-script /dev/zero", "larger than"},
      {"--headless --scene sandbox --screenshot " + dir.string(), "is a folder"},
      {"--headless --scene sandbox --screenshot /nonexistent-folder/s.png", "no folder"},
  };
  for (auto& [args, expected] : cases) {
    // The data folder goes first so that a case such as "--frames" stays last on the line and
    // really lacks its value.
    Result r = RunGame("--data-dir " + dir.string() + " " + args);
    EXPECT_EQ(r.code, 2) << args;
    EXPECT_NE(r.output.find(expected), std::string::npos) << args << " -> " << r.output;
  }
  ASSERT_EQ(::mkfifo((dir / "fifo.dat").c_str(), 0600), 0);
  Result fifo = RunGame("--inspect-save " + (dir / "fifo.dat").string());  // a plain open would wait forever
  EXPECT_EQ(fifo.code, 2);
  EXPECT_NE(fifo.output.find("not a regular file"), std::string::npos) << fifo.output;
  EXPECT_EQ(RunGame("--help").code, 0);
  fs::remove_all(dir);
}

// A second game on a data folder in use says so and exits instead of writing its stale profile back
// when it quits. The lock here is held the way a running game holds it.
TEST(Runner, SecondGameOnOneDataFolderRefusesToStart) {
  fs::path dir = Scratch("locked");
  // The lock belongs to this open file, not to the file's existence, so the game's own open of the
  // same path conflicts with it until the descriptor is closed.
  const int fd = ::open((dir / "instance.lock").c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  Result r = RunGame("--headless --scene sandbox --frames 2 --data-dir " + dir.string());
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.output.find("in use by another running game"), std::string::npos) << r.output;
  // No settings file shows that the refusal came before the game wrote its data.
  EXPECT_FALSE(fs::exists(dir / "settings.db"));
  ::close(fd);
  // The lock file is still in the folder here, so this start shows that only a held lock blocks
  // the game, not a file left over from an earlier run.
  EXPECT_EQ(RunGame("--headless --scene sandbox --frames 2 --data-dir " + dir.string()).code, 0);
  fs::remove_all(dir);
}

// What the user named is never deleted before a new picture is there to take its place.
TEST(Runner, ScreenshotNeverDeletesWhatItWasNamedBeforeTheShotExists) {
  fs::path dir = Scratch("shotsafety");
  // The folder has something in it, so the check below would notice if its contents were cleared.
  fs::create_directories(dir / "folder" / "kept");
  Result folder = RunGame("--headless --scene sandbox --screenshot " + (dir / "folder").string() + " --data-dir " +
                          dir.string());
  EXPECT_EQ(folder.code, 2) << folder.output;
  EXPECT_TRUE(fs::exists(dir / "folder" / "kept"));
  std::ofstream(dir / "old.png") << "the user's file";
  // The endless input script makes this run fail before a picture can be taken, so the old file
  // must survive.
  Result bad = RunGame("--headless --scene sandbox --screenshot " + (dir / "old.png").string() +
                       " --seconds 0.1 --input-script /dev/zero --data-dir " + dir.string());
  EXPECT_EQ(bad.code, 2) << bad.output;
  EXPECT_EQ(fs::file_size(dir / "old.png"), std::string("the user's file").size());
  fs::remove_all(dir);
}

TEST(Runner, ValidateAcceptsOurContentAndNamesTheFaultInABrokenCopy) {
  Result good = RunGame("--validate --content " + std::string(TAIGA_CONTENT_DIR));
  EXPECT_EQ(good.code, 0) << good.output;
  fs::path dir = Scratch("validate");
  fs::copy(TAIGA_CONTENT_DIR, dir / "content", fs::copy_options::recursive);
  // The added scene is well-formed JSON with a text where the component expects a number, so the
  // fault lies in the field's type and not in the syntax.
  std::ofstream(dir / "content/scenes/broken.json")
      << R"({"objects": [{"name": "Crate", "components": [{"type": "SandboxSpinner", "degreesPerSecond": "fast"}]}]})";
  Result bad = RunGame("--validate --content " + (dir / "content").string());
  EXPECT_NE(bad.code, 0);
  fs::path prefabs = dir / "content" / "prefabs";
  // A plain file in place of the folder makes listing it fail for any user, whereas removed
  // permissions would not stop root. The folder is moved aside so that it can be put back.
  fs::rename(prefabs, dir / "prefabs-aside");
  std::ofstream(prefabs) << "not a folder";
  Result unreadable = RunGame("--validate --content " + (dir / "content").string());
  EXPECT_EQ(unreadable.code, 1);
  EXPECT_NE(unreadable.output.find("prefabs: cannot read the folder"), std::string::npos) << unreadable.output;
  // The file has to go first, as a folder cannot be renamed onto a plain file.
  fs::remove(prefabs);
  fs::rename(dir / "prefabs-aside", prefabs);
  // This checks the output of the earlier run, captured before the prefabs folder was swapped.
  EXPECT_NE(bad.output.find("broken.json: object 'Crate': SandboxSpinner.degreesPerSecond: expected a number"),
            std::string::npos)
      << bad.output;
  fs::remove_all(dir);
}

}  // namespace

// --spawn moves the truck the autopilot drives, and the autopilot plans from where it was put: a spawn
// nearer the target gives a shorter first plan and no re-plan for having been moved.
TEST(Runner, AutopilotPlansFromTheSpawnedTruck) {
  fs::path dir = Scratch("spawn-autopilot");
  const std::string common = "--headless --mode story --level 1 --autopilot --seconds 2 --data-dir " + dir.string();
  Result level = RunGame(common + " --report " + (dir / "level.json").string());
  ASSERT_EQ(level.code, 0) << level.output;
  Result spawned = RunGame(common + " --spawn -300 -452 90 --report " + (dir / "spawned.json").string());
  ASSERT_EQ(spawned.code, 0) << spawned.output;
  // The first value is only the autopilot section, while the second is the whole report, because
  // the player's position is needed from it too.
  const taiga::Json a = ReadJson(dir / "level.json")["autopilot"], b = ReadJson(dir / "spawned.json");
  // The 15 m margin leaves room for the truck to drive during the 2 s run.
  EXPECT_NEAR(b["player"]["position"][0].get<float>(), -300, 15);
  EXPECT_NEAR(b["player"]["position"][2].get<float>(), -452, 15);
  EXPECT_EQ(b["autopilot"]["replans"], 0);
  // The lower bound keeps an empty or failed plan from passing as a shorter one.
  EXPECT_GT(b["autopilot"]["pathLength"].get<float>(), 50);
  EXPECT_LT(b["autopilot"]["pathLength"].get<float>(), a["pathLength"].get<float>() - 100);
  fs::remove_all(dir);
}
