#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "progression/profile/GameData.h"

namespace taiga {

/// Outcome of reading the save file.
struct SaveLoadResult {
  /// Ok: `data` holds the record. Missing: no file. Rejected: unreadable, damaged or not ours.
  enum class Status { Ok, Missing, Rejected };

  Status status = Status::Rejected;
  GameData data;                  ///< The record when Ok; default values otherwise.
  std::string reason;             ///< One line for Rejected (and Missing); empty when Ok.
  std::filesystem::path movedTo;  ///< Where `Load` moved a rejected file; empty if not moved.
  /// The backup `Load` took the record from when the save itself was missing or rejected (then
  /// `status` is Ok and `reason` says what was wrong with the save); empty otherwise.
  std::filesystem::path restoredFrom;
};

/// The profile's save file (`playerDatav0_1.dat` in the data folder): a `GameData` record written
/// crash-safely (temporary file, flush, rename), read with a size cap and full checks. Before a good
/// save is replaced it is kept as `<path>.bak`, so that one bad write can be undone.
class SaveFile {
 public:
  /// File name inside the data folder.
  static constexpr const char* kFileName = "playerDatav0_1.dat";
  /// Largest file accepted; a real save is under 1 KiB.
  static constexpr std::size_t kMaxFileBytes = 1 << 20;

  /// The save path in the current data folder.
  static std::filesystem::path DefaultPath();
  /// Suffix of the backup of the last good save.
  static constexpr const char* kBackupSuffix = ".bak";

  /// Writes `data` to `path`, replacing the old file atomically: after a crash at any moment the
  /// path holds the old or the new record. A file at `path` that reads as a good save becomes the
  /// backup first (a damaged one never replaces a good backup). The folder must exist
  /// (`DataFolder::EnsureExists`). False fills `error`, one line, and leaves the old file as it was.
  static bool Save(const GameData& data, const std::filesystem::path& path,
                   std::string* error = nullptr);
  /// Reads and checks the file at `path`; changes nothing on disk.
  static SaveLoadResult Read(const std::filesystem::path& path);
  /// `Read`, and a file rejected for its content is moved aside to `<path>.corrupt` (replacing an
  /// older one), so that the next save starts clean; one that could not be read at all goes to
  /// `<path>.unreadable`, so the next save cannot overwrite what it may hold. When the save is
  /// missing or rejected and the backup reads as good, the result is the backup's record
  /// (`restoredFrom` set). The caller logs one line with `reason`.
  static SaveLoadResult Load(const std::filesystem::path& path);
  /// The backup path of the save at `path`.
  static std::filesystem::path BackupPath(const std::filesystem::path& path);
};

}  // namespace taiga
