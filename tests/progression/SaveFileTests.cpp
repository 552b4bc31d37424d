/*
 * Tests the binary save format and the file handling built on it. The format tests decode fixture
 * files, compare them with values written out here, encode them again, and feed cut, flipped and
 * edited bytes to Decode, which must either give a reason or return values that pass Validate. The
 * file tests work in a scratch folder and follow a save through writing, loading, moving aside,
 * falling back to the backup and a kill in the middle of writing. Both groups draw their expected
 * records from FixtureCases and NewProfile.
 */
#include "progression/profile/SaveFile.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "progression/profile/GameDataFormat.h"
#include "progression/profile/ProfileValues.h"
#include "support/ScratchFolder.h"

namespace taiga {
namespace {

// Encode writes a library name into the file, so the comparison byte for byte holds only if it
// gets the name that the fixtures carry. The round-trip test leaves the argument out.
constexpr const char* kFixtureLibrary =
    "SaveFixtures, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// A file that cannot be opened gives an empty vector, which Decode then rejects.
std::vector<uint8_t> Fixture(const std::string& name) {
  std::ifstream file(std::string(TAIGA_FIXTURES_DIR) + "/save/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A truck as the fixture README lists it: type price bought current, then the six upgrades.
PlayerCar Car(CarType type, int32_t price, bool bought, bool current, std::array<int32_t, 6> levels) {
  PlayerCar car(type, price, bought);
  car.current = current;
  car.engineUpgradeStory = levels[0];
  car.engineUpgradeCareer = levels[1];
  car.brakeUpgradeStory = levels[2];
  car.brakeUpgradeCareer = levels[3];
  car.steerUpgradeStory = levels[4];
  car.steerUpgradeCareer = levels[5];
  return car;
}

// The numbers go by position: currentCar, playerLevel, missionLevel, highestLevelStory,
// highestLevelCareer, steeringType, the three tutorial flags, menuSteeringChoose. All are int32_t,
// so two swapped values would still compile.
GameData Record(std::array<int32_t, 10> v, std::vector<PlayerCar> cars) {
  return GameData{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], std::move(cars)};
}

// Level 1 in all six upgrades is a truck that was never upgraded.
constexpr std::array<int32_t, 6> kOnes = {1, 1, 1, 1, 1, 1};

// Everything is 0 except playerLevel, the two highest levels and menuSteeringChoose, which start
// at 1.
GameData NewProfile() { return Record({0, 1, 0, 1, 1, 0, 0, 0, 0, 1}, DefaultPlayerCars()); }

// The values the fixture README gives for each file.
struct FixtureCase {
  const char* file;
  GameData expected;
};

// The order matters: the file tests below take entry 0 as the new profile and entry 1 as the
// progressed one.
std::vector<FixtureCase> FixtureCases() {
  // Listed twice in the shared-reference record: the decoded list holds trucks by value, so one
  // stored truck referred to twice becomes two equal entries.
  const PlayerCar kraz = Car(CarType::Kraz, 60000, true, true, kOnes);
  return {
      {"new-profile.dat", NewProfile()},
      {"progressed.dat", Record({3, 1, 7, 8, 12, 2, 1, 1, 1, 0},
                                {Car(CarType::UAZ, 0, true, false, {3, 5, 2, 11, 4, 6}),
                                 Car(CarType::Zil, 20000, true, true, {1, 7, 1, 1, 1, 1}),
                                 Car(CarType::Ural, 40000, false, false, kOnes),
                                 Car(CarType::Kraz, 60000, false, false, kOnes),
                                 Car(CarType::Maz, 85000, true, false, {1, 1, 1, 1, 10, 1})})},
      {"shared-reference.dat",
       Record({0, 2, 3, 4, 2, 1, 1, 0, 0, 0}, {Car(CarType::UAZ, 0, true, false, kOnes), kraz, kraz})},
      {"null-cars.dat", Record({0, 1, 2, 3, 1, 3, 0, 0, 0, 0}, {})},
  };
}

TEST(GameDataFormat, FixturesLoadToTheirListedValues) {
  for (const FixtureCase& c : FixtureCases()) {
    const GameDataDecodeResult result = GameDataFormat::Decode(Fixture(c.file));
    ASSERT_TRUE(result.ok) << c.file << ": " << result.error;
    EXPECT_EQ(result.data, c.expected) << c.file;
  }
}

// Only these two files can come back identical. The decoded record no longer tells a null list
// from an empty one, or a shared truck from two equal ones, so the other two fixtures are left
// out.
TEST(GameDataFormat, EncodeMatchesReferenceSerializerByteForByte) {
  for (const char* file : {"new-profile.dat", "progressed.dat"}) {
    const GameDataDecodeResult loaded = GameDataFormat::Decode(Fixture(file));
    ASSERT_TRUE(loaded.ok) << loaded.error;
    EXPECT_EQ(GameDataFormat::Encode(loaded.data, kFixtureLibrary), Fixture(file)) << file;
  }
}

// Makes records that Validate accepts, which the round-trip test asserts first, so a later
// mismatch points at the format and not at the data. Both limits of pick are included. playerLevel
// and steeringType take the full int32 range, while the highest levels stop at kMaxLevelNumber.
GameData RandomProfile(std::mt19937& random) {
  const auto pick = [&random](int32_t low, int32_t high) {
    return std::uniform_int_distribution<int32_t>(low, high)(random);
  };
  GameData data;
  data.cars.resize(static_cast<std::size_t>(pick(0, 12)));
  for (PlayerCar& car : data.cars) {
    car = Car(static_cast<CarType>(pick(0, kCarTypeCount - 1)), pick(0, 1 << 30), pick(0, 1) == 1,
              pick(0, 1) == 1,
              {pick(1, 11), pick(1, 11), pick(1, 11), pick(1, 11), pick(1, 11), pick(1, 11)});
  }
  // currentCar is an index into the list, so it stays below the list's size and is 0 when there
  // are no trucks.
  data.currentCar = data.cars.empty() ? 0 : pick(0, static_cast<int32_t>(data.cars.size()) - 1);
  data.playerLevel = pick(INT32_MIN, INT32_MAX);
  data.missionLevel = pick(0, GameData::kMaxLevelNumber);
  data.highestLevelStory = pick(0, GameData::kMaxLevelNumber);
  data.highestLevelCareer = pick(0, GameData::kMaxLevelNumber);
  data.steeringType = pick(INT32_MIN, INT32_MAX);
  data.tutorialCompleted = pick(0, 1);
  data.tutorialCompletedLogging = pick(0, 1);
  data.tutorialCompletedTow = pick(0, 1);
  data.menuSteeringChoose = pick(0, 1);
  return data;
}

TEST(GameDataFormat, RandomProfilesRoundTrip) {
  // With a fixed seed, the profile number printed on failure leads to the same data on the next
  // run.
  std::mt19937 random(20240611);
  for (int i = 0; i < 500; ++i) {
    const GameData data = RandomProfile(random);
    ASSERT_EQ(data.Validate(), "");
    const GameDataDecodeResult result = GameDataFormat::Decode(GameDataFormat::Encode(data));
    ASSERT_TRUE(result.ok) << result.error;
    ASSERT_EQ(result.data, data) << "profile " << i;
  }
}

TEST(GameDataFormat, EveryTruncationIsRejected) {
  const std::vector<uint8_t> bytes = Fixture("progressed.dat");
  // Runs from an empty file to one byte short of the whole; the full size is left out because that
  // file is good.
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    const GameDataDecodeResult result = GameDataFormat::Decode(std::span(bytes.data(), size));
    EXPECT_FALSE(result.ok) << size;
    EXPECT_FALSE(result.error.empty());
  }
}

// Any single flipped bit either makes the file rejected or loads values the game can use.
TEST(GameDataFormat, EveryBitFlipIsRejectedOrLoadsValidValues) {
  for (const char* file : {"progressed.dat", "shared-reference.dat", "null-cars.dat"}) {
    const std::vector<uint8_t> original = Fixture(file);
    // Counts the flips that still load, so a decoder that rejects everything cannot pass.
    int loaded = 0;
    for (std::size_t i = 0; i < original.size(); ++i) {
      for (int bit = 0; bit < 8; ++bit) {
        // A new copy each time keeps flips from adding up, so exactly one bit differs from the
        // original.
        std::vector<uint8_t> bytes = original;
        bytes[i] ^= static_cast<uint8_t>(1u << bit);
        const GameDataDecodeResult result = GameDataFormat::Decode(bytes);
        if (!result.ok) {
          EXPECT_FALSE(result.error.empty());
          continue;
        }
        ++loaded;
        // A successful decode has to imply valid values, since a flip inside a plain number can
        // leave the structure intact.
        EXPECT_EQ(result.data.Validate(), "") << file << " byte " << i << " bit " << bit;
      }
    }
    // Flips in the library name and in plain values still load; most others do not.
    EXPECT_GT(loaded, 0) << file;
  }
}

// Swaps the first match of one byte pattern for another, which may have a different length: the
// null truck case puts one byte in place of five. Patterns therefore need enough surrounding bytes
// for the first match to be the intended one, and a pattern that is not found fails the test.
std::vector<uint8_t> Replace(std::vector<uint8_t> bytes, const std::vector<uint8_t>& from,
                             const std::vector<uint8_t>& to) {
  const auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
  EXPECT_NE(at, bytes.end());
  // The position is kept as a number because erase invalidates the iterator.
  const auto offset = at - bytes.begin();
  bytes.erase(at, at + static_cast<long>(from.size()));
  bytes.insert(bytes.begin() + offset, to.begin(), to.end());
  return bytes;
}

// Takes the characters without the terminating zero, which would not match inside the file.
std::vector<uint8_t> Text(const std::string& text) { return {text.begin(), text.end()}; }

TEST(GameDataFormat, HostileFilesAreRejectedWithReason) {
  const std::vector<uint8_t> good = Fixture("progressed.dat");
  // BinaryArray id 3, one-dimensional, rank 1, then the length.
  const std::vector<uint8_t> arrayLength = {0x07, 3, 0, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0};
  std::vector<uint8_t> hugeArray = arrayLength;
  // Replaces the length 5 in the last four bytes. The bytes are little-endian, so 00 00 00 80 is
  // 0x80000000, or 2^31, which reads as -2147483648 in a signed Int32; hence the negative length
  // in the expected reason.
  std::copy_n(std::vector<uint8_t>{0x00, 0x00, 0x00, 0x80}.begin(), 4, hugeArray.end() - 4);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    // Part of the message that Decode must give. It shows that a file was refused for the defect
    // planted in it and not by some other check.
    const char* reason;
  };
  // The first byte of a text pattern is the length of the name, so the replacement names keep the
  // same number of letters and the bytes after them stay in place. CarType is split from its \x07
  // because C and a are hex digits and would be read as part of the escape.
  const Case cases[] = {
      {"wrong root class", Replace(good, Text("\x08GameData"), Text("\x08GameDatX")),
       "unknown class 'GameDatX'"},
      {"foreign class",
       Replace(good,
               Text("\x07"
                    "CarType"),
               Text("\x07"
                    "Process")),
       "stored as 'Process'"},
      {"renamed member", Replace(good, Text("\x05price"), Text("\x05prize")), "'prize'"},
      {"Int32 stored as Int64",
       Replace(good, {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x01, 0x01},
               {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x09, 0x01, 0x01}),
       "primitive type 9"},
      {"array length 2^31", Replace(good, arrayLength, hugeArray), "negative array length"},
      {"cars refers to a truck", Replace(good, {0x09, 3, 0, 0, 0, 0x07}, {0x09, 4, 0, 0, 0, 0x07}),
       "not an array of PlayerCar"},
      {"dangling reference", Replace(good, {0x09, 8, 0, 0, 0}, {0x09, 99, 0, 0, 0}),
       "missing object id 99"},
      {"truck type 7",
       Replace(good, {0xf6, 0xff, 0xff, 0xff, 0xf7, 0xff, 0xff, 0xff, 0x04},
               {0xf6, 0xff, 0xff, 0xff, 0xf7, 0xff, 0xff, 0xff, 0x07}),
       "cars[1].type out of range: 7"},
      {"null truck", Replace(good, {0x09, 8, 0, 0, 0}, {0x0a}), "cars[4] is null"},
  };
  for (const Case& c : cases) {
    const GameDataDecodeResult result = GameDataFormat::Decode(c.bytes);
    EXPECT_FALSE(result.ok) << c.name;
    EXPECT_NE(result.error.find(c.reason), std::string::npos) << c.name << ": " << result.error;
  }
}

// Gives each test a new folder, with path_ as the save's place in it under the real file name. The
// backup and the files moved aside land in the same folder and go away with it.
class SaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test::FreshScratchFolder("taiga-save");
    path_ = folder_ / SaveFile::kFileName;
  }
  void TearDown() override { test::RemoveScratchFolder(folder_); }

  std::filesystem::path folder_;
  std::filesystem::path path_;
};

TEST_F(SaveFileTest, SaveThenLoadGivesTheSameRecord) {
  const GameData data = FixtureCases()[1].expected;
  std::string error;
  ASSERT_TRUE(SaveFile::Save(data, path_, &error)) << error;
  const SaveLoadResult result = SaveFile::Load(path_);
  ASSERT_EQ(result.status, SaveLoadResult::Status::Ok) << result.reason;
  EXPECT_EQ(result.data, data);
}

// There is no backup either, so nothing can be restored. Missing is kept apart from Rejected
// because a first start is not damage.
TEST_F(SaveFileTest, MissingFileIsReportedAsMissing) {
  const SaveLoadResult result = SaveFile::Load(path_);
  EXPECT_EQ(result.status, SaveLoadResult::Status::Missing);
  EXPECT_TRUE(result.movedTo.empty());
}

TEST_F(SaveFileTest, RejectedFileIsMovedAside) {
  std::vector<uint8_t> bytes = Fixture("new-profile.dat");
  // Half of a real save begins correctly, so the rejection has to come from running out of bytes.
  bytes.resize(bytes.size() / 2);
  {
    std::ofstream(path_, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  const SaveLoadResult result = SaveFile::Load(path_);
  EXPECT_EQ(result.status, SaveLoadResult::Status::Rejected);
  EXPECT_EQ(result.reason.find('\n'), std::string::npos);
  EXPECT_NE(result.reason.find("ends early"), std::string::npos) << result.reason;
  EXPECT_EQ(result.movedTo, std::filesystem::path(path_.string() + ".corrupt"));
  EXPECT_FALSE(std::filesystem::exists(path_));
  // The same size as the bytes written shows that the content was moved whole.
  EXPECT_EQ(std::filesystem::file_size(result.movedTo), bytes.size());
}

// One byte over kMaxFileBytes is the smallest size that breaks the limit.
TEST_F(SaveFileTest, OversizedFileIsRejectedAndMovedAside) {
  { std::ofstream(path_, std::ios::binary) << std::string(SaveFile::kMaxFileBytes + 1, '\0'); }
  const SaveLoadResult result = SaveFile::Load(path_);
  EXPECT_EQ(result.status, SaveLoadResult::Status::Rejected);
  EXPECT_FALSE(result.movedTo.empty());
}

// Something at the save path that cannot be read at all (here a folder, since tests may run as root and
// read any file) is kept under another name, and the next save writes a good file.
TEST_F(SaveFileTest, UnreadableFileIsKeptAsideAndNotOverwritten) {
  // The inner folder marks this directory, so finding it again under the new name proves that the
  // original was moved and not deleted.
  std::filesystem::create_directories(path_ / "progress");
  const SaveLoadResult result = SaveFile::Load(path_);
  EXPECT_EQ(result.status, SaveLoadResult::Status::Rejected);
  // The suffix differs from the .corrupt of a file whose content was read and refused.
  EXPECT_EQ(result.movedTo, std::filesystem::path(path_.string() + ".unreadable"));
  EXPECT_TRUE(std::filesystem::exists(result.movedTo / "progress"));
  ASSERT_TRUE(SaveFile::Save(FixtureCases()[0].expected, path_));
  EXPECT_EQ(SaveFile::Load(path_).status, SaveLoadResult::Status::Ok);
}

TEST_F(SaveFileTest, ReplacedGoodSaveBecomesTheBackupButADamagedOneNever) {
  const GameData first = NewProfile();
  const GameData second = FixtureCases()[1].expected;
  ASSERT_TRUE(SaveFile::Save(first, path_));
  // The first save replaced nothing, so there is nothing to back up yet.
  EXPECT_FALSE(std::filesystem::exists(SaveFile::BackupPath(path_)));
  ASSERT_TRUE(SaveFile::Save(second, path_));
  EXPECT_EQ(SaveFile::Read(SaveFile::BackupPath(path_)).data, first);
  { std::ofstream(path_, std::ios::binary | std::ios::trunc) << "damaged"; }
  // The file being replaced is damaged now. Copying it to the backup would push out the one good
  // older save, so the backup must still hold the first record.
  ASSERT_TRUE(SaveFile::Save(second, path_));
  EXPECT_EQ(SaveFile::Read(SaveFile::BackupPath(path_)).data, first);
  EXPECT_EQ(SaveFile::Read(path_).data, second);
}

// A missing or rejected save loads from a good backup and says what was wrong with the save.
TEST_F(SaveFileTest, LoadFallsBackToTheBackup) {
  const GameData first = NewProfile();
  const GameData second = FixtureCases()[1].expected;
  // Both cases start from two saves, which leave the second record at the path and the first in
  // the backup.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"missing", [&] { std::filesystem::remove(path_); }},
      {"damaged", [&] { std::ofstream(path_, std::ios::binary | std::ios::trunc) << "damaged"; }},
  };
  for (const auto& [name, damage] : cases) {
    ASSERT_TRUE(SaveFile::Save(first, path_));
    ASSERT_TRUE(SaveFile::Save(second, path_));
    damage();
    const SaveLoadResult result = SaveFile::Load(path_);
    // The status is Ok even though the save itself was unusable; restoredFrom and reason are what
    // tell a caller that the newest progress was lost.
    ASSERT_EQ(result.status, SaveLoadResult::Status::Ok) << name;
    EXPECT_EQ(result.data, first) << name;
    EXPECT_EQ(result.restoredFrom, SaveFile::BackupPath(path_)) << name;
    EXPECT_FALSE(result.reason.empty()) << name;
    // Removed so that a leftover backup cannot make the next case pass.
    std::filesystem::remove(SaveFile::BackupPath(path_));
  }
}

// A child saves two alternating profiles as fast as it can and is killed at random moments; after
// every kill the file must load as one of the two.
TEST_F(SaveFileTest, SaveKilledAtRandomMomentsAlwaysLeavesALoadableFile) {
  GameData first = NewProfile();
  GameData second = FixtureCases()[1].expected;
  // A good file is in place before any child starts, so even the very first save of a child
  // replaces something.
  ASSERT_TRUE(SaveFile::Save(first, path_));
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    // The pipe carries one byte from child to parent, and a new one is made for each round.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Tell the parent once the first save is done, then keep saving until killed.
      SaveFile::Save(second, path_);
      const char byte = 1;
      (void)!::write(ready[1], &byte, 1);
      // The loop has no exit, so the child ends only by the kill and never reaches the teardown
      // that would delete the folder it shares with the parent.
      for (int i = 0;; ++i) SaveFile::Save(i % 2 == 0 ? first : second, path_);
    }
    char byte = 0;
    // Blocks until the child's first save is done, so the kill falls among the repeated saves and
    // not in the start of the process.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 2000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // waitpid has returned, so nobody is writing any more and the file is exactly what the kill
    // left.
    const SaveLoadResult result = SaveFile::Read(path_);
    ASSERT_EQ(result.status, SaveLoadResult::Status::Ok) << "round " << round << ": " << result.reason;
    // Either record is right, since the kill may come before or after the new file takes the old
    // one's place. A mixture of the two is not.
    ASSERT_TRUE(result.data == first || result.data == second) << "round " << round;
  }
}

}  // namespace
}  // namespace taiga
