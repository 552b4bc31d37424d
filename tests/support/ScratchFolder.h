#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace taiga::test {

/// A folder of the running test alone under the system's temporary folder,
/// "<prefix>-<process id>-<test name>": emptied (and made, unless `create` is false) when asked for.
inline std::filesystem::path FreshScratchFolder(const std::string& prefix, bool create = true) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = test ? test->name() : "none";
  for (char& c : name)
    if (c == '/') c = '-';  // a parameterised test's name, "Case/Param", is one folder, not two
  std::filesystem::path folder = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" + name);
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  if (create) std::filesystem::create_directories(folder);
  return folder;
}

/// Removes a scratch folder and everything in it; a folder already gone is fine.
inline void RemoveScratchFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

}  // namespace taiga::test
