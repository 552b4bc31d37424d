/*
 * Calls InspectSaveFile on good, rejected and absent saves and checks its three results: the exit
 * code, the JSON on the output stream and the message on the error stream.
 */
#include "progression/profile/SaveFileDump.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/engine/Json.h"

namespace taiga {
namespace {

std::string FixturePath(const std::string& name) {
  return std::string(TAIGA_FIXTURES_DIR) + "/save/" + name;
}

TEST(SaveFileDump, PrintsTheRecordAsJson) {
  std::ostringstream out, err;
  ASSERT_EQ(InspectSaveFile(FixturePath("progressed.dat"), out, err), 0) << err.str();
  EXPECT_TRUE(err.str().empty());
  const Json json = Json::parse(out.str());
  EXPECT_EQ(json["currentCar"], 3);
  EXPECT_EQ(json["highestLevelCareer"], 12);
  ASSERT_EQ(json["cars"].size(), 5u);
  EXPECT_EQ(json["cars"][1]["type"], "Zil");
  EXPECT_EQ(json["cars"][1]["current"], true);
  EXPECT_EQ(json["cars"][4]["price"], 85000);
  EXPECT_EQ(json["cars"][0]["brakeUpgradeCareer"], 11);
}

// The JSON keeps an array even where the save holds a null list, so a reader of the output can
// loop over it without a null check.
TEST(SaveFileDump, NullTruckListPrintsAsEmptyArray) {
  std::ostringstream out, err;
  ASSERT_EQ(InspectSaveFile(FixturePath("null-cars.dat"), out, err), 0);
  EXPECT_TRUE(Json::parse(out.str())["cars"].empty());
}

TEST(SaveFileDump, RejectedFileGivesOneLineAndExitCode2) {
  // The process id in the name keeps test processes that run at the same time from using each
  // other's file.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("taiga-inspect-" + std::to_string(::getpid()) + ".dat");
  { std::ofstream(path, std::ios::binary) << "not a save"; }
  std::ostringstream out, err;
  EXPECT_EQ(InspectSaveFile(path.string(), out, err), 2);
  EXPECT_TRUE(out.str().empty());
  const std::string line = err.str();
  EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1);
  EXPECT_NE(line.find("rejected"), std::string::npos) << line;
  EXPECT_TRUE(std::filesystem::exists(path));  // inspecting never moves the file
  std::filesystem::remove(path);
  // With the file gone the code is 1, which lets a caller tell an absent save from the 2 of a
  // rejected one.
  EXPECT_EQ(InspectSaveFile(path.string(), out, err), 1);
}

}  // namespace
}  // namespace taiga
