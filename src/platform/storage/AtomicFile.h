#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace taiga {

/// Outcome of `AtomicFile::Read`.
struct FileReadResult {
  /// Ok: `bytes` holds the whole file. Missing: no file at the path. TooLarge: larger than the cap.
  /// Error: any other failure (permissions, I/O), described in `error`.
  enum class Status { Ok, Missing, TooLarge, Error };

  Status status = Status::Error;
  std::vector<uint8_t> bytes;  ///< The file's content when `status` is Ok.
  std::string error;           ///< One line, empty when `status` is Ok.
};

/// Crash-safe whole-file writes and bounded whole-file reads.
/// A write goes to a temporary file in the same folder, is flushed to disk and renamed over the old
/// file, and the folder entry is flushed too: after a crash at any moment the path holds either the
/// complete old content or the complete new content. Temporary files that a crash left behind
/// (`<name>.tmp-XXXXXX`, older than a minute) are removed by the next successful write. Writers of one path must not run concurrently
/// with themselves in one process; separate processes get separate temporary files.
class AtomicFile {
 public:
  /// Replaces the file at `path` with `bytes`. Returns false and fills `error` on failure, in which
  /// case the old file is untouched and the temporary file removed.
  static bool Write(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                    std::string* error = nullptr);
  /// Reads the whole file at `path`, refusing files larger than `maxBytes` and anything that is not a
  /// regular file (a FIFO, a device or a folder is an Error, found without blocking).
  static FileReadResult Read(const std::filesystem::path& path, std::size_t maxBytes);
};

}  // namespace taiga
