#pragma once

#include <filesystem>
#include <string>

namespace taiga {

/// Holds the data folder for one running game, so that two games never write one profile: the one
/// that quits last would write back its older copy over the other's progress. The lock is an
/// advisory `flock` on `<folder>/instance.lock`; the system drops it when the process ends, however
/// it ends, so a crash never leaves the folder locked.
class DataFolderLock {
 public:
  /// File name of the lock inside the data folder.
  static constexpr const char* kFileName = "instance.lock";

  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  /// Takes the lock of `folder` (which must exist) without waiting. False fills `error` with one line:
  /// another game holds the folder, or the lock file cannot be opened.
  bool Acquire(const std::filesystem::path& folder, std::string* error = nullptr);
  /// Gives the lock back (also done by the destructor).
  void Release();
  /// True while this object holds a lock.
  bool isHeld() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace taiga
