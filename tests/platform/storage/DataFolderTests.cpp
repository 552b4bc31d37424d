/*
 * Checks how the data folder's path is chosen and how the folder is created. The choice depends on
 * process-wide state, namely two environment variables and an override, so the fixture records the
 * variables before each test and puts them back afterwards. Each test sets the state it needs and
 * then asks DataFolder for the result.
 */
#include "platform/storage/DataFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>

namespace taiga {
namespace {

// Restores the environment and the override after each case.
class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Save("HOME", home_);
    Save("XDG_DATA_HOME", xdg_);
  }
  void TearDown() override {
    Restore("HOME", home_);
    Restore("XDG_DATA_HOME", xdg_);
    DataFolder::SetOverride({});
  }

 private:
  // Copies the value, because the pointer from getenv may stop being valid once the variable is
  // changed. An unset variable leaves the slot without a value, and Restore then unsets it again.
  static void Save(const char* name, std::optional<std::string>& slot) {
    const char* value = std::getenv(name);
    if (value != nullptr) slot = value;
  }
  static void Restore(const char* name, const std::optional<std::string>& slot) {
    if (slot) {
      ::setenv(name, slot->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  std::optional<std::string> home_, xdg_;
};

TEST_F(DataFolderTest, PathFollowsXdgThenHomeThenOverride) {
  struct Case {
    const char* xdg;  // nullptr: unset
    const char* overrideDir;
    const char* expected;
  };
  const Case cases[] = {
      {"/data/xdg", "", "/data/xdg/taiga-haul"},
      {nullptr, "", "/home/player/.local/share/taiga-haul"},
      {"relative/dir", "", "/home/player/.local/share/taiga-haul"},  // relative XDG is ignored
      {"/data/xdg", "/custom/dir", "/custom/dir"},
  };
  ::setenv("HOME", "/home/player", 1);
  // Both XDG_DATA_HOME and the override are set or cleared for every row, as they would otherwise
  // carry over from the row before.
  for (const Case& c : cases) {
    if (c.xdg != nullptr) {
      ::setenv("XDG_DATA_HOME", c.xdg, 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
    DataFolder::SetOverride(c.overrideDir);
    EXPECT_EQ(DataFolder::Path(), std::filesystem::path(c.expected)) << (c.xdg ? c.xdg : "unset");
  }
}

TEST_F(DataFolderTest, EnsureExistsCreatesNestedFolder) {
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("taiga-folder-" + std::to_string(::getpid()));
  // Neither root nor its two subfolders are there yet, so the call has to create the whole chain.
  DataFolder::SetOverride(root / "a" / "b");
  std::string error;
  EXPECT_TRUE(DataFolder::EnsureExists(&error)) << error;
  EXPECT_TRUE(std::filesystem::is_directory(root / "a" / "b"));
  // A folder that already exists counts as success, and the error argument may be left out.
  EXPECT_TRUE(DataFolder::EnsureExists());
  std::filesystem::remove_all(root);
}

TEST_F(DataFolderTest, EnsureExistsFailsOverAFile) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("taiga-folder-file-" + std::to_string(::getpid()));
  // Clears what an earlier process with the same id may have left at this path.
  std::filesystem::remove_all(file);
  { std::ofstream(file) << "x"; }
  // The path is taken by a regular file, so no folder can be made there and a reason must be
  // reported.
  DataFolder::SetOverride(file);
  std::string error;
  EXPECT_FALSE(DataFolder::EnsureExists(&error));
  EXPECT_FALSE(error.empty());
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace taiga
