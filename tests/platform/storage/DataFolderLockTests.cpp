#include "platform/storage/DataFolderLock.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace taiga {
namespace {

// flock belongs to an open file description, so two locks in one process contend like two games.
TEST(DataFolderLock, SecondHolderIsRefusedUntilTheFirstLetsGo) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("taiga-lock-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  DataFolderLock first, second;
  std::string error;
  ASSERT_TRUE(first.Acquire(folder, &error)) << error;
  EXPECT_FALSE(second.Acquire(folder, &error));
  EXPECT_NE(error.find("in use by another running game"), std::string::npos) << error;
  EXPECT_FALSE(second.isHeld());
  first.Release();
  EXPECT_TRUE(second.Acquire(folder, &error)) << error;
  std::filesystem::remove_all(folder);
}

TEST(DataFolderLock, MissingFolderIsAnError) {
  DataFolderLock lock;
  std::string error;
  EXPECT_FALSE(lock.Acquire("/nonexistent-taiga-folder", &error));
  EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

}  // namespace
}  // namespace taiga
