/*
 * Keeps settings in an in-memory map backed by an SQLite table. Open loads the whole table into
 * the map, after which the getters and setters touch only the map, and changes set a dirty flag.
 * Save writes the complete map back when that flag is set. Close discards the map without saving,
 * and Open starts with a Close, so changes last only if Save succeeded first. A damaged database
 * is moved aside and replaced by a new one during Open.
 */
#include "platform/storage/SettingsStore.h"

#include <sqlite3.h>

#include <memory>
#include <system_error>

#include "platform/engine/Log.h"

namespace taiga {
namespace {

struct StatementDeleter {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// `value` has no declared type, so SQLite applies no conversion and keeps each value as the
// integer, real or text that was bound. ReadRow relies on this to restore the original variant
// type.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value)";

Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  return Statement(statement);
}

// A file that is not a database, a damaged one or one whose `settings` table has another shape.
bool IsCorruption(int code) {
  // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
  // 0xff gives 11, SQLITE_CORRUPT.
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
}

// SQLITE_OK when the file passes SQLite's quick consistency check, SQLITE_CORRUPT when the check
// finds damage, else the error that stopped the check (not a database, busy, I/O).
int QuickCheck(sqlite3* db) {
  Statement check = Prepare(db, "PRAGMA quick_check");
  if (!check) return sqlite3_errcode(db);
  if (sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(db);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
  return text != nullptr && std::string(text) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

void BindValue(sqlite3_stmt* insert, const std::variant<int32_t, float, std::string>& value) {
  if (const auto* i = std::get_if<int32_t>(&value)) {
    sqlite3_bind_int(insert, 2, *i);
  } else if (const auto* f = std::get_if<float>(&value)) {
    sqlite3_bind_double(insert, 2, *f);
  } else {
    const std::string& s = std::get<std::string>(value);
    sqlite3_bind_text(insert, 2, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
  }
}

}  // namespace

SettingsStore::~SettingsStore() { Close(); }

SettingsStore& SettingsStore::Instance() {
  static SettingsStore store;
  return store;
}

bool SettingsStore::Open(const std::filesystem::path& dataFolder) {
  Close();
  std::error_code code;
  std::filesystem::create_directories(dataFolder, code);
  path_ = dataFolder / kFileName;
  LoadStatus status = OpenAndLoad();
  if (status == LoadStatus::Corrupt) {
    MoveAsideCorrupt();
    // With the damaged file gone, this attempt creates an empty database. If the rename failed, it
    // meets the same file again and Open gives up, as there is only one retry.
    status = OpenAndLoad();
  }
  if (status == LoadStatus::Ok) return true;
  Log::Error("settings store unavailable, settings will not persist: " + path_.string());
  Close();
  return false;
}

SettingsStore::LoadStatus SettingsStore::OpenAndLoad() {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  if (sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    // SQLite usually hands out a handle even when opening fails, and it has to be closed too.
    sqlite3_close_v2(db_);
    db_ = nullptr;
    return LoadStatus::Unavailable;
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, 2000);
  const LoadStatus status = LoadValues();
  if (status != LoadStatus::Ok) {
    // LoadValues has finalized its statements by now, so the file is really closed before
    // MoveAsideCorrupt renames it.
    sqlite3_close_v2(db_);
    db_ = nullptr;
  }
  return status;
}

// Reads every row into `values_`. Rows of a type the store does not write (blobs, nulls) are
// skipped.
SettingsStore::LoadStatus SettingsStore::LoadValues() {
  const auto failure = [this] {
    return IsCorruption(sqlite3_errcode(db_)) ? LoadStatus::Corrupt : LoadStatus::Unavailable;
  };
  const int check = QuickCheck(db_);
  // Damage reported as a result row is not an SQLite error, so `failure` could not recognise it
  // from the connection's error code; it is mapped to Corrupt directly.
  if (check != SQLITE_OK) return check == SQLITE_CORRUPT ? LoadStatus::Corrupt : failure();
  if (sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK) return failure();
  Statement select = Prepare(db_, "SELECT key, value FROM settings");
  if (!select) return failure();
  values_.clear();
  int step = SQLITE_ROW;
  while ((step = sqlite3_step(select.get())) == SQLITE_ROW) ReadRow(select.get());
  if (step != SQLITE_DONE) return failure();
  dirty_ = false;
  return LoadStatus::Ok;
}

void SettingsStore::ReadRow(sqlite3_stmt* select) {
  const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
  if (key == nullptr) return;
  switch (sqlite3_column_type(select, 1)) {
    case SQLITE_INTEGER:
      values_[key] = sqlite3_column_int(select, 1);
      break;
    case SQLITE_FLOAT:
      values_[key] = static_cast<float>(sqlite3_column_double(select, 1));
      break;
    case SQLITE_TEXT:
      // Passing the byte count keeps text with embedded zero bytes whole.
      values_[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)),
                                 static_cast<std::size_t>(sqlite3_column_bytes(select, 1)));
      break;
    default:
      break;
  }
}

void SettingsStore::MoveAsideCorrupt() {
  // The journal files go along: left beside a new database they would be replayed into it.
  std::error_code code;
  const std::string base = path_.string();
  // Rename errors are ignored, since the journal files often do not exist. An earlier `.corrupt`
  // file is replaced. The suffix goes after `.corrupt` so that SQLite still finds the journals
  // beside the moved database.
  std::filesystem::rename(base, base + ".corrupt", code);
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    std::filesystem::rename(base + suffix, base + ".corrupt" + suffix, code);
  }
  Log::Warning("settings store damaged, moved aside to " + base + ".corrupt; starting a new one");
}

void SettingsStore::Close() {
  if (db_ != nullptr) sqlite3_close_v2(db_);
  db_ = nullptr;
  values_.clear();
  dirty_ = false;
}

template <typename T>
T SettingsStore::Get(const std::string& key, const T& defaultValue) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  // No conversion between types: after SetInt("a", 3), GetFloat("a", 0.5f) returns 0.5, just as
  // for a missing key.
  const T* value = std::get_if<T>(&found->second);
  return value != nullptr ? *value : defaultValue;
}

int32_t SettingsStore::GetInt(const std::string& key, int32_t defaultValue) const {
  return Get<int32_t>(key, defaultValue);
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) const {
  return Get<float>(key, defaultValue);
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
  return Get<std::string>(key, defaultValue);
}

void SettingsStore::SetInt(const std::string& key, int32_t value) {
  values_[key] = value;
  dirty_ = true;
}

void SettingsStore::SetFloat(const std::string& key, float value) {
  values_[key] = value;
  dirty_ = true;
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  dirty_ = true;
}

bool SettingsStore::HasKey(const std::string& key) const { return values_.count(key) != 0; }

// The erase stands first because `||` short-circuits: with `dirty_` in front, an already changed
// store would skip the deletion.
void SettingsStore::DeleteKey(const std::string& key) { dirty_ = values_.erase(key) != 0 || dirty_; }

void SettingsStore::DeleteAll() {
  dirty_ = dirty_ || !values_.empty();
  values_.clear();
}

bool SettingsStore::Save() {
  if (db_ == nullptr) {
    Log::Warning("settings not saved: no settings store open");
    return false;
  }
  if (!dirty_) return true;
  if (!WriteValues()) {
    // The message is read before the rollback, which would overwrite it. `dirty_` stays set, so a
    // later Save tries again.
    Log::Error(std::string("cannot save settings: ") + sqlite3_errmsg(db_));
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  dirty_ = false;
  return true;
}

// Replaces the table's content with `values_` in one transaction.
bool SettingsStore::WriteValues() {
  // IMMEDIATE takes the write lock at the start, so a competing writer is met here, within the
  // busy timeout, and not halfway through. The DELETE belongs to the same transaction, so a
  // rollback brings the old rows back. Every failed return below leaves that rollback to Save.
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE; DELETE FROM settings", nullptr, nullptr, nullptr) !=
      SQLITE_OK) {
    return false;
  }
  Statement insert = Prepare(db_, "INSERT INTO settings (key, value) VALUES (?1, ?2)");
  if (!insert) return false;
  for (const auto& [key, value] : values_) {
    sqlite3_bind_text(insert.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    BindValue(insert.get(), value);
    if (sqlite3_step(insert.get()) != SQLITE_DONE) return false;
    // A stepped statement must be reset before it accepts new bindings; both parameters are bound
    // again for each row, so nothing carries over.
    sqlite3_reset(insert.get());
  }
  return sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace taiga
