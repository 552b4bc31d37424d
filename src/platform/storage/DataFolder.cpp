#include "platform/storage/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace taiga {
namespace {

constexpr const char* kFolderName = "taiga-haul";

std::filesystem::path gOverride;

std::filesystem::path HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return home;
  const passwd* entry = getpwuid(getuid());
  if (entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
  return std::filesystem::current_path();
}

}  // namespace

void DataFolder::SetOverride(const std::filesystem::path& dir) { gOverride = dir; }

std::filesystem::path DataFolder::Path() { return gOverride.empty() ? DefaultPath() : gOverride; }

std::filesystem::path DataFolder::DefaultPath() {
  // The XDG base-directory rules ignore a relative XDG_DATA_HOME.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') return std::filesystem::path(xdg) / kFolderName;
  return HomeFolder() / ".local" / "share" / kFolderName;
}

bool DataFolder::EnsureExists(std::string* error) {
  std::error_code code;
  const std::filesystem::path path = Path();
  std::filesystem::create_directories(path, code);
  if (!code && std::filesystem::is_directory(path, code)) return true;
  if (error != nullptr) {
    *error = "cannot create data folder " + path.string() + ": " +
             (code ? code.message() : std::string("not a directory"));
  }
  return false;
}

}  // namespace taiga
