#pragma once

#include <filesystem>
#include <string>

namespace taiga {

/// The folder that holds the player's persistent data (settings store, save file).
/// `$XDG_DATA_HOME/taiga-haul`, else `~/.local/share/taiga-haul`; `--data-dir` overrides it.
/// Process-wide; call from the main thread.
class DataFolder {
 public:
  /// Use `dir` instead of the default location from now on (empty restores the default).
  static void SetOverride(const std::filesystem::path& dir);
  /// The folder path; does not touch the disk.
  static std::filesystem::path Path();
  /// Creates the folder (and its parents) if missing. Returns false and fills `error` on failure.
  static bool EnsureExists(std::string* error = nullptr);

 private:
  static std::filesystem::path DefaultPath();
};

}  // namespace taiga
