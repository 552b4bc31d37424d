#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace taiga {
namespace {

// No whole-file read of ours needs more; keeps `limit + 1` below from overflowing.
constexpr std::size_t kMaxReadBytes = std::size_t{1} << 30;

std::string Describe(const std::string& what, const std::filesystem::path& path) {
  return what + " " + path.string() + ": " + std::strerror(errno);
}

void SetError(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Flushes the folder entry so that the rename itself survives a power loss.
bool SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// Writes, flushes and closes the temporary file; false leaves errno set.
bool FillTemporary(int fd, std::span<const uint8_t> bytes) {
  const bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  const int savedErrno = errno;
  const bool closed = ::close(fd) == 0;
  errno = ok ? errno : savedErrno;
  return ok && closed;
}

// Reads to the end of the file, starting with a buffer of `expected` bytes and stopping after
// `limit` + 1 bytes, so that a file that grew after fstat is still seen to be too large.
bool ReadUpTo(int fd, std::size_t expected, std::size_t limit, std::vector<uint8_t>& bytes) {
  bytes.resize(std::min(expected, limit) + 1);
  std::size_t done = 0;
  while (true) {
    const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
    if (done > limit) break;
    if (done == bytes.size()) bytes.resize(std::min(bytes.size() * 2, limit + 1));
  }
  bytes.resize(done);
  return true;
}

// Removes temporary files that writers killed mid-write left beside `path`. Only files older than
// a minute go, so that a write still running in another process is never disturbed.
void RemoveStaleTemporaries(const std::filesystem::path& path) {
  std::error_code code;
  const std::string prefix = path.filename().string() + ".tmp-";
  const auto cutoff = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1);
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  for (const auto& entry : std::filesystem::directory_iterator(folder, code)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) != 0 || name.size() != prefix.size() + 6) continue;
    const auto written = entry.last_write_time(code);
    if (!code && written < cutoff) std::filesystem::remove(entry.path(), code);
  }
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                       std::string* error) {
  std::string temporary = path.string() + ".tmp-XXXXXX";
  const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    SetError(error, Describe("cannot create temporary file for", path));
    return false;
  }
  ::fchmod(fd, 0644);
  if (!FillTemporary(fd, bytes) || ::rename(temporary.c_str(), path.c_str()) != 0) {
    SetError(error, Describe("cannot write", path));
    ::unlink(temporary.c_str());
    return false;
  }
  if (!SyncFolder(path.parent_path())) {
    SetError(error, Describe("cannot flush the folder of", path));
    return false;
  }
  RemoveStaleTemporaries(path);
  return true;
}

FileReadResult AtomicFile::Read(const std::filesystem::path& path, std::size_t maxBytes) {
  maxBytes = std::min(maxBytes, kMaxReadBytes);
  FileReadResult result;
  // Non-blocking, so that a FIFO or a device in place of the file cannot stall the open; anything but a
  // regular file is refused below before a byte is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    result.status = errno == ENOENT ? FileReadResult::Status::Missing : FileReadResult::Status::Error;
    result.error = Describe("cannot open", path);
    return result;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    result.error = "not a regular file: " + path.string();
  } else if (static_cast<std::size_t>(info.st_size) > maxBytes) {
    result.status = FileReadResult::Status::TooLarge;
  } else if (!ReadUpTo(fd, static_cast<std::size_t>(info.st_size), maxBytes, result.bytes)) {
    result.error = Describe("cannot read", path);
  } else {
    result.status =
        result.bytes.size() > maxBytes ? FileReadResult::Status::TooLarge : FileReadResult::Status::Ok;
  }
  ::close(fd);
  if (result.status == FileReadResult::Status::TooLarge) {
    result.error = "file larger than " + std::to_string(maxBytes) + " bytes: " + path.string();
  }
  if (result.status != FileReadResult::Status::Ok) result.bytes.clear();
  return result;
}

}  // namespace taiga
