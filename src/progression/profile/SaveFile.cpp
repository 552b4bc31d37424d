#include "progression/profile/SaveFile.h"

#include <system_error>

#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "progression/profile/GameDataFormat.h"

namespace taiga {
namespace {

// Reads the save; `contentRefused` tells a file that was read and refused (damaged, too large,
// not ours) from one that could not be read at all (permissions, I/O).
SaveLoadResult ReadSave(const std::filesystem::path& path, bool& contentRefused) {
  SaveLoadResult result;
  contentRefused = false;
  FileReadResult file = AtomicFile::Read(path, SaveFile::kMaxFileBytes);
  if (file.status == FileReadResult::Status::Missing) {
    result.status = SaveLoadResult::Status::Missing;
    result.reason = "no save file at " + path.string();
    return result;
  }
  if (file.status != FileReadResult::Status::Ok) {
    contentRefused = file.status == FileReadResult::Status::TooLarge;
    result.reason = "save file rejected: " + file.error;
    return result;
  }
  GameDataDecodeResult decoded = GameDataFormat::Decode(file.bytes);
  if (!decoded.ok) {
    contentRefused = true;
    result.reason = "save file " + path.string() + " rejected: " + decoded.error;
    return result;
  }
  result.status = SaveLoadResult::Status::Ok;
  result.data = std::move(decoded.data);
  return result;
}

// Keeps the file at `path` as its backup when it is a good save. The backup is a second name for the
// old file (a hard link, then renamed into place), so it costs no copy and no extra flush; where
// links are not supported the bytes are written instead.
void KeepBackup(const std::filesystem::path& path) {
  FileReadResult file = AtomicFile::Read(path, SaveFile::kMaxFileBytes);
  if (file.status != FileReadResult::Status::Ok || !GameDataFormat::Decode(file.bytes).ok) return;
  const std::filesystem::path backup = SaveFile::BackupPath(path);
  std::filesystem::path link = backup;
  link += ".new";
  std::error_code code;
  std::filesystem::remove(link, code);
  std::filesystem::create_hard_link(path, link, code);
  if (!code) std::filesystem::rename(link, backup, code);
  if (code) {
    std::filesystem::remove(link, code);
    AtomicFile::Write(backup, file.bytes);
  }
}

}  // namespace

std::filesystem::path SaveFile::BackupPath(const std::filesystem::path& path) {
  std::filesystem::path backup = path;
  backup += kBackupSuffix;
  return backup;
}

std::filesystem::path SaveFile::DefaultPath() { return DataFolder::Path() / kFileName; }

bool SaveFile::Save(const GameData& data, const std::filesystem::path& path, std::string* error) {
  KeepBackup(path);
  return AtomicFile::Write(path, GameDataFormat::Encode(data), error);
}

SaveLoadResult SaveFile::Read(const std::filesystem::path& path) {
  bool contentRefused = false;
  return ReadSave(path, contentRefused);
}

SaveLoadResult SaveFile::Load(const std::filesystem::path& path) {
  bool contentRefused = false;
  SaveLoadResult result = ReadSave(path, contentRefused);
  if (result.status == SaveLoadResult::Status::Ok) return result;
  if (result.status == SaveLoadResult::Status::Rejected) {
    // A file that could not be read at all may still hold the player's progress: it is kept under
    // another name too, so the next save does not overwrite it.
    std::filesystem::path aside = path;
    aside += contentRefused ? ".corrupt" : ".unreadable";
    std::error_code code;
    std::filesystem::rename(path, aside, code);
    if (!code) result.movedTo = aside;
  }
  bool backupRefused = false;
  SaveLoadResult backup = ReadSave(BackupPath(path), backupRefused);
  if (backup.status != SaveLoadResult::Status::Ok) return result;
  result.status = SaveLoadResult::Status::Ok;
  result.data = std::move(backup.data);
  result.restoredFrom = BackupPath(path);
  return result;
}

}  // namespace taiga
