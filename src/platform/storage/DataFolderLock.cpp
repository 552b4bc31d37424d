#include "platform/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace taiga {

DataFolderLock::~DataFolderLock() { Release(); }

bool DataFolderLock::Acquire(const std::filesystem::path& folder, std::string* error) {
  Release();
  const std::filesystem::path path = folder / kFileName;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) {
    if (error != nullptr) *error = "cannot open " + path.string() + ": " + std::strerror(errno);
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int code = errno;
    ::close(fd);
    if (error != nullptr) {
      *error = code == EWOULDBLOCK ? "the data folder " + folder.string() + " is in use by another running game"
                                   : "cannot lock " + path.string() + ": " + std::strerror(code);
    }
    return false;
  }
  fd_ = fd;
  return true;
}

void DataFolderLock::Release() {
  if (fd_ < 0) return;
  ::close(fd_);  // closing the only descriptor drops the flock
  fd_ = -1;
}

}  // namespace taiga
