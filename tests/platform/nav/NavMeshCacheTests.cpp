/*
 * Checks a disk cache of built navigation meshes by requesting one small scene through it again
 * and again. The key comes from geometry and settings and names the file, so an equal request
 * finds the stored mesh and a different one gets its own file. The folder is global to the cache:
 * the fixture points it at a fresh scratch folder before each test, clears it afterwards, and
 * collects warnings from the log. The damage test overwrites the stored file, then compares both
 * mesh and file with sound bytes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/nav/NavMeshCache.h"
#include "FloorWithBlock.h"
#include "support/ScratchFolder.h"

namespace taiga {
namespace {

NavGeometry Yard() { return test::FloorWithBlock(); }

std::vector<uint8_t> Bytes(std::span<const uint8_t> s) { return {s.begin(), s.end()}; }

// A file that can't be opened gives an empty vector.
std::vector<uint8_t> ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary, so it is flushed and closed when the statement ends and the next read
// sees the whole file.
void WriteFile(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
  std::ofstream(p, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

class NavMeshCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = test::FreshScratchFolder("taiga-navcache");
    NavMeshCache::SetFolder(folder_);
    Log::SetQuiet(true);
    Log::SetSink([this](Log::Level level, const std::string& line) {
      if (level == Log::Level::Warning) warnings_.push_back(line);
    });
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture, so it must be gone before the fixture is.
    Log::SetSink(nullptr);
    Log::SetQuiet(false);
    NavMeshCache::SetFolder({});
    test::RemoveScratchFolder(folder_);
  }
  std::filesystem::path File() const { return NavMeshCache::FileFor(NavMeshCache::Key(Yard(), {})); }

  std::filesystem::path folder_;
  std::vector<std::string> warnings_;
};

TEST_F(NavMeshCacheTest, ALoadedMeshIsTheBuiltOneAndPlansTheSamePaths) {
  NavMesh built, loaded;
  ASSERT_EQ(NavMeshCache::Build(built, Yard(), {}, "test"), NavMeshCache::Outcome::Built);
  ASSERT_TRUE(std::filesystem::exists(File()));
  ASSERT_EQ(NavMeshCache::Build(loaded, Yard(), {}, "test"), NavMeshCache::Outcome::Loaded);
  EXPECT_EQ(Bytes(loaded.data()), Bytes(built.data()));
  const std::vector<Vector3> a = built.FindPath({0, 0, -10}, {0, 0, 10}), b = loaded.FindPath({0, 0, -10}, {0, 0, 10});
  ASSERT_GE(a.size(), 3u);  // round the block
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(Vector3::Distance(a[i], b[i]), 0.0f) << i;
  EXPECT_TRUE(warnings_.empty());
}

TEST_F(NavMeshCacheTest, OtherGeometryOrSettingsAreAnotherKey) {
  NavGeometry moved = Yard();
  moved.vertices[0].x += 0.01f;
  NavMeshSettings wider;
  wider.agentRadius = 1.5f;
  const uint64_t key = NavMeshCache::Key(Yard(), {});
  EXPECT_NE(NavMeshCache::Key(moved, {}), key);
  EXPECT_NE(NavMeshCache::Key(Yard(), wider), key);
  EXPECT_EQ(NavMeshCache::Key(Yard(), {}), key);
}

// Whatever is wrong with the file, the mesh is built again (with a warning) and the file made sound.
TEST_F(NavMeshCacheTest, ABadOrStaleFileIsRebuiltAndReplaced) {
  NavMesh reference;
  ASSERT_TRUE(reference.Build(Yard()));
  const std::vector<uint8_t> good = [&] {
    NavMesh m;
    NavMeshCache::Build(m, Yard(), {}, "test");
    return ReadFile(File());
  }();
  // The cases below cut to 20 bytes and change byte 33, so the file has to be longer than that.
  ASSERT_GT(good.size(), 40u);
  // A sound file, but for agent radius 1: copied under the default key, it is wrong only because
  // it belongs to another request.
  const std::filesystem::path otherFile = [&] {
    NavMeshSettings other;
    other.agentRadius = 1;
    NavMesh m;
    NavMeshCache::Build(m, Yard(), other, "test");
    return NavMeshCache::FileFor(NavMeshCache::Key(Yard(), other));
  }();
  struct Case {
    const char* name;
    std::function<std::vector<uint8_t>(std::vector<uint8_t>)> damage;
  };
  const Case cases[] = {
      {"empty", [](auto) { return std::vector<uint8_t>{}; }},
      {"header cut short", [](auto b) { b.resize(20); return b; }},
      {"mesh cut short", [](auto b) { b.resize(b.size() - 7); return b; }},
      {"longer", [](auto b) { b.push_back(0); return b; }},
      {"not a mesh file", [](auto b) { b[0] = 'X'; return b; }},
      {"another version", [](auto b) { b[8] += 1; return b; }},
      {"a flipped byte in the mesh", [](auto b) { b[b.size() / 2] ^= 0x40; return b; }},
      {"a flipped byte in the hash", [](auto b) { b[33] ^= 1; return b; }},
      {"of other settings", [&](auto) { return ReadFile(otherFile); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(File(), c.damage(good));
    warnings_.clear();
    NavMesh mesh;
    EXPECT_EQ(NavMeshCache::Build(mesh, Yard(), {}, "test"), NavMeshCache::Outcome::Built);
    EXPECT_EQ(warnings_.size(), 1u);
    // The reference was built without the cache, so a rebuild must give the same bytes as a plain
    // build.
    EXPECT_EQ(Bytes(mesh.data()), Bytes(reference.data()));
    EXPECT_EQ(ReadFile(File()), good);
    // A second request loads, which shows that the replaced file is accepted and not just present.
    NavMesh again;
    EXPECT_EQ(NavMeshCache::Build(again, Yard(), {}, "test"), NavMeshCache::Outcome::Loaded);
  }
}

// The hash guards the file; the mesh itself still refuses bytes whose header does not match their size.
TEST(NavMeshData, LoadRefusesBytesThatAreNotAWholeMesh) {
  NavMesh built;
  ASSERT_TRUE(built.Build(Yard()));
  const std::vector<uint8_t> bytes = Bytes(built.data());
  NavMesh mesh;
  EXPECT_TRUE(mesh.Load(bytes, {}));
  for (size_t size : {size_t(0), size_t(10), bytes.size() - 4, bytes.size() + 4}) {
    std::vector<uint8_t> cut = bytes;
    cut.resize(size);
    EXPECT_FALSE(mesh.Load(cut, {})) << size;
    // The mesh held valid data after the first load; a refused load must not leave that in place.
    EXPECT_FALSE(mesh.valid());
  }
  std::vector<uint8_t> counts = bytes;
  // Byte 24 changes while the total size stays the same, so only the mismatch between count and
  // size can give it away.
  counts[6 * 4] ^= 0x10;  // the polygon count
  EXPECT_FALSE(mesh.Load(counts, {}));
}

TEST_F(NavMeshCacheTest, WithoutAFolderMeshesAreBuiltAndNothingIsWritten) {
  NavMeshCache::SetFolder({});
  NavMesh mesh;
  EXPECT_EQ(NavMeshCache::Build(mesh, Yard(), {}, "test"), NavMeshCache::Outcome::Built);
  EXPECT_TRUE(mesh.valid());
  EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

TEST_F(NavMeshCacheTest, TheFolderKeepsTheFilesUsedLast) {
  // The old files are dated an hour back and one second apart, so old0 is the oldest. With
  // kMaxFiles of them, the newly built file makes one too many, and old0 is the one that has to
  // go.
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  for (int i = 0; i < NavMeshCache::kMaxFiles; ++i) {
    const std::filesystem::path p = folder_ / ("old" + std::to_string(i) + ".navmesh");
    WriteFile(p, {1, 2, 3});
    std::filesystem::last_write_time(p, old + std::chrono::seconds(i));
  }
  NavMesh mesh;
  NavMeshCache::Build(mesh, Yard(), {}, "test");
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder_)) files += e.path().extension() == ".navmesh";
  EXPECT_EQ(files, NavMeshCache::kMaxFiles);
  EXPECT_TRUE(std::filesystem::exists(File()));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "old0.navmesh"));
}

}  // namespace
}  // namespace taiga
