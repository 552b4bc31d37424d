#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace taiga {

/// Persistent key-value settings of integers, floats and strings, kept in `settings.db` (SQLite) in
/// the data folder. Reads and writes work on an in-memory copy; `Save` writes the whole copy to disk
/// in one transaction, so a crash before `Save` keeps the values of the previous `Save`.
/// A damaged database is moved aside to `settings.db.corrupt` and a new one started.
/// Main thread only. The game reaches the process-wide store through `Instance()`.
class SettingsStore {
 public:
  /// File name of the database inside the data folder.
  static constexpr const char* kFileName = "settings.db";

  SettingsStore() = default;
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  /// The process-wide store; closed until `Open` is called on it.
  static SettingsStore& Instance();

  /// Closes any open database, then opens (or creates) `dataFolder/settings.db` and loads its values.
  /// Returns false (and logs) when no database could be used; the store then keeps values in memory
  /// only and `Save` fails.
  bool Open(const std::filesystem::path& dataFolder);
  /// Closes the database and forgets every value in memory; changes made since the last `Save` are
  /// lost. Reopening loads what was saved.
  void Close();
  /// True while a database is open.
  bool IsOpen() const { return db_ != nullptr; }

  /// The integer under `key`, or `defaultValue` when the key is missing or holds another type.
  int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
  /// The float under `key`, or `defaultValue` when the key is missing or holds another type.
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  /// The string under `key`, or `defaultValue` when the key is missing or holds another type.
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  /// Stores an integer (replacing a value of any type); kept on disk from the next `Save`.
  void SetInt(const std::string& key, int32_t value);
  /// Stores a float (replacing a value of any type); kept on disk from the next `Save`.
  void SetFloat(const std::string& key, float value);
  /// Stores a string (replacing a value of any type); kept on disk from the next `Save`.
  void SetString(const std::string& key, const std::string& value);
  /// True when `key` holds a value of any type.
  bool HasKey(const std::string& key) const;
  /// Removes `key`; the removal reaches the disk with the next `Save`.
  void DeleteKey(const std::string& key);
  /// Removes every key; the removal reaches the disk with the next `Save`.
  void DeleteAll();
  /// Writes every value to disk in one transaction. Returns false (and logs) when that fails or
  /// when no database is open; the in-memory values are kept either way.
  bool Save();

 private:
  using Value = std::variant<int32_t, float, std::string>;

  /// Corrupt: the file is damaged or not ours. Unavailable: it could not be used (busy, I/O).
  enum class LoadStatus { Ok, Corrupt, Unavailable };

  LoadStatus OpenAndLoad();
  LoadStatus LoadValues();
  void ReadRow(sqlite3_stmt* select);
  bool WriteValues();
  void MoveAsideCorrupt();
  template <typename T>
  T Get(const std::string& key, const T& defaultValue) const;

  std::map<std::string, Value> values_;  ///< The working copy of every key.
  std::filesystem::path path_;           ///< The database file; empty when none was opened.
  sqlite3* db_ = nullptr;
  bool dirty_ = false;  ///< Values changed since the last load or save.
};

}  // namespace taiga
