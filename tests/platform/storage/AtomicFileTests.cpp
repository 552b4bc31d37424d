/*
 * Exercises whole-file writes and size-limited reads against real files in a scratch folder that
 * is made anew for each test. The write tests look at the folder afterwards, since leftover
 * temporary files matter as much as the content. The read tests check the status as well as the
 * bytes, because a missing, oversized, empty or special file has to be told apart by the caller.
 */
#include "platform/storage/AtomicFile.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace taiga {
namespace {

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test::FreshScratchFolder("taiga-atomic");
  }
  void TearDown() override { test::RemoveScratchFolder(folder_); }

  // Counts the direct entries of the folder, temporary files included; the empty braces become the
  // end iterator.
  std::size_t FileCount() const {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder_), {}));
  }

  std::filesystem::path folder_;
};

TEST_F(AtomicFileTest, WriteReplacesContentAndLeavesNoTemporaryFile) {
  const std::filesystem::path path = folder_ / "save.dat";
  const std::vector<uint8_t> first = {1, 2, 3};
  const std::vector<uint8_t> second = {9, 8};
  ASSERT_TRUE(AtomicFile::Write(path, first));
  ASSERT_TRUE(AtomicFile::Write(path, second));
  const FileReadResult read = AtomicFile::Read(path, 100);
  EXPECT_EQ(read.status, FileReadResult::Status::Ok);
  EXPECT_EQ(read.bytes, second);
  // One entry means that neither write left its temporary file beside the target.
  EXPECT_EQ(FileCount(), 1u);
}

TEST_F(AtomicFileTest, WriteRemovesOnlyStaleTemporaryFiles) {
  const std::filesystem::path path = folder_ / "save.dat";
  const std::filesystem::path stale = folder_ / "save.dat.tmp-AbC123";
  const std::filesystem::path fresh = folder_ / "save.dat.tmp-XyZ789";
  const std::filesystem::path other = folder_ / "other.dat.tmp-AbC123";
  for (const auto& file : {stale, fresh, other}) std::ofstream(file) << "partial";
  // Age and name both count: an hour-old leftover of save.dat goes, while a recent one and one
  // belonging to other.dat stay. The times are set after the files are written, as writing would
  // stamp them with the present.
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  std::filesystem::last_write_time(stale, old);
  std::filesystem::last_write_time(other, old);
  ASSERT_TRUE(AtomicFile::Write(path, std::vector<uint8_t>{1}));
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(fresh));
  EXPECT_TRUE(std::filesystem::exists(other));
}

TEST_F(AtomicFileTest, WriteIntoMissingFolderFailsWithReason) {
  std::string error;
  // Write does not create the parent folder, and its error names the path so that the cause can be
  // found.
  EXPECT_FALSE(AtomicFile::Write(folder_ / "absent" / "save.dat", std::vector<uint8_t>{1}, &error));
  EXPECT_NE(error.find("absent"), std::string::npos);
}

TEST_F(AtomicFileTest, ReadReportsMissingTooLargeAndEmpty) {
  EXPECT_EQ(AtomicFile::Read(folder_ / "none", 10).status, FileReadResult::Status::Missing);
  const std::filesystem::path big = folder_ / "big";
  ASSERT_TRUE(AtomicFile::Write(big, std::vector<uint8_t>(11, 7)));
  // The limit is inclusive: 11 bytes fail against 10, with no partial content returned, and pass
  // against 11.
  const FileReadResult tooLarge = AtomicFile::Read(big, 10);
  EXPECT_EQ(tooLarge.status, FileReadResult::Status::TooLarge);
  EXPECT_TRUE(tooLarge.bytes.empty());
  EXPECT_EQ(AtomicFile::Read(big, 11).bytes.size(), 11u);
  const std::filesystem::path empty = folder_ / "empty";
  std::ofstream(empty).close();
  // An empty file is a successful read, so callers must test the status and not whether bytes came
  // back.
  const FileReadResult none = AtomicFile::Read(empty, 10);
  EXPECT_EQ(none.status, FileReadResult::Status::Ok);
  EXPECT_TRUE(none.bytes.empty());
}

// A folder, a FIFO with no writer (whose plain open would wait forever) and a character device are
// refused as not regular files, without blocking.
TEST_F(AtomicFileTest, ReadRefusesWhatIsNotARegularFile) {
  const std::filesystem::path fifo = folder_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // /dev/zero never reaches an end, so reading it until end of file would not finish.
  for (const std::filesystem::path& path : {folder_, fifo, std::filesystem::path("/dev/zero")}) {
    const FileReadResult result = AtomicFile::Read(path, 10);
    EXPECT_EQ(result.status, FileReadResult::Status::Error) << path;
    EXPECT_NE(result.error.find("not a regular file"), std::string::npos) << result.error;
  }
}

}  // namespace
}  // namespace taiga
