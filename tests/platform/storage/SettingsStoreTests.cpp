/*
 * Tests a key-value settings store that keeps its values in a SQLite file. Changes stay in memory
 * until Save, so the tests close and reopen the store to see what really reached the disk. Two
 * tests damage the file first and expect Open to succeed with a fresh database while the old one
 * is kept under another name. The fixture collects log lines so that the report of such a move can
 * be checked.
 */
#include "platform/storage/SettingsStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/engine/Log.h"
#include "support/ScratchFolder.h"

namespace taiga {
namespace {

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test::FreshScratchFolder("taiga-settings", false);
    // The sink captures this fixture, so TearDown must remove it before the fixture is destroyed.
    Log::SetSink([this](Log::Level, const std::string& line) { logged_.push_back(line); });
    Log::SetQuiet(true);
  }
  void TearDown() override {
    Log::SetSink(nullptr);
    Log::SetQuiet(false);
    test::RemoveScratchFolder(folder_);
  }

  std::filesystem::path folder_;
  std::vector<std::string> logged_;
};

TEST_F(SettingsStoreTest, SavedValuesSurviveReopen) {
  {
    // The scope closes this store before the same folder is opened again below.
    SettingsStore store;
    ASSERT_TRUE(store.Open(folder_));
    store.SetInt("GoldCurrent", 1500);
    store.SetFloat("volume", 0.25f);
    store.SetString("name", "taiga");
    store.SetInt("gone", 1);
    // The key is saved before it is deleted, so the second Save has to remove a row that is
    // already on disk.
    ASSERT_TRUE(store.Save());
    store.DeleteKey("gone");
    ASSERT_TRUE(store.Save());
  }
  SettingsStore reopened;
  ASSERT_TRUE(reopened.Open(folder_));
  EXPECT_EQ(reopened.GetInt("GoldCurrent"), 1500);
  EXPECT_FLOAT_EQ(reopened.GetFloat("volume"), 0.25f);
  EXPECT_EQ(reopened.GetString("name"), "taiga");
  EXPECT_FALSE(reopened.HasKey("gone"));
}

TEST_F(SettingsStoreTest, UnsavedChangesAreLostAndSavedOnesKept) {
  SettingsStore store;
  ASSERT_TRUE(store.Open(folder_));
  store.SetInt("GoldCurrent", 100);
  ASSERT_TRUE(store.Save());
  store.SetInt("GoldCurrent", 999);
  store.SetInt("fresh", 5);
  // Close discards what was not saved: the 999 and the new key are lost and the saved 100 returns.
  store.Close();
  ASSERT_TRUE(store.Open(folder_));
  EXPECT_EQ(store.GetInt("GoldCurrent"), 100);
  EXPECT_FALSE(store.HasKey("fresh"));
  store.DeleteAll();
  store.Close();
  ASSERT_TRUE(store.Open(folder_));
  EXPECT_TRUE(store.HasKey("GoldCurrent"));  // DeleteAll was never saved
  store.DeleteAll();
  ASSERT_TRUE(store.Save());
  store.Close();
  ASSERT_TRUE(store.Open(folder_));
  EXPECT_FALSE(store.HasKey("GoldCurrent"));
}

TEST_F(SettingsStoreTest, GettersFallBackOnMissingKeyOrOtherType) {
  SettingsStore store;
  ASSERT_TRUE(store.Open(folder_));
  store.SetString("text", "12");
  store.SetInt("number", 12);
  // Values are not converted between types: the text "12" does not become a number, and the
  // integer 12 read as a float gives the fallback 2.5.
  EXPECT_EQ(store.GetInt("text", -1), -1);
  EXPECT_EQ(store.GetString("number", "none"), "none");
  EXPECT_FLOAT_EQ(store.GetFloat("number", 2.5f), 2.5f);
  EXPECT_EQ(store.GetInt("missing", 7), 7);
  store.SetFloat("number", 1.0f);  // replacing changes the type
  EXPECT_EQ(store.GetInt("number", -1), -1);
  EXPECT_FLOAT_EQ(store.GetFloat("number"), 1.0f);
}

TEST_F(SettingsStoreTest, CorruptDatabaseIsMovedAsideAndReplaced) {
  // An output stream does not create folders, so this has to come before the junk file is written.
  std::filesystem::create_directories(folder_);
  const std::filesystem::path db = folder_ / SettingsStore::kFileName;
  { std::ofstream(db, std::ios::binary) << std::string(4096, '\x5a'); }
  SettingsStore store;
  ASSERT_TRUE(store.Open(folder_));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "settings.db.corrupt"));
  // Exactly one line is expected, and it must name the file that was moved.
  ASSERT_EQ(logged_.size(), 1u);
  EXPECT_NE(logged_[0].find("settings.db.corrupt"), std::string::npos);
  store.SetInt("GoldCurrent", 42);
  ASSERT_TRUE(store.Save());
  store.Close();
  ASSERT_TRUE(store.Open(folder_));
  EXPECT_EQ(store.GetInt("GoldCurrent"), 42);
}

TEST_F(SettingsStoreTest, DatabaseDamagedInsideIsMovedAside) {
  {
    SettingsStore store;
    ASSERT_TRUE(store.Open(folder_));
    // The values alone come to 20,000 bytes, so the 8192 junk bytes written below land inside the
    // file.
    for (int i = 0; i < 200; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
    ASSERT_TRUE(store.Save());
  }
  // Overwrite the pages after the header: SQLite still recognises the file, but not its content.
  const std::filesystem::path db = folder_ / SettingsStore::kFileName;
  {
    // Opening for both reading and writing keeps the existing content; output alone would truncate
    // the file.
    std::fstream file(db, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(100);
    const std::string junk(8192, '\x13');
    file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
  }
  SettingsStore store;
  ASSERT_TRUE(store.Open(folder_));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "settings.db.corrupt"));
  // The damaged data is not salvaged: the store starts again without the old keys.
  EXPECT_FALSE(store.HasKey("key1"));
}

TEST_F(SettingsStoreTest, SaveWithoutOpenFailsButKeepsValues) {
  SettingsStore store;
  store.SetInt("a", 1);
  // With no database open there is nowhere to write, but the value set before stays readable in
  // memory.
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(store.GetInt("a"), 1);
}

}  // namespace
}  // namespace taiga
