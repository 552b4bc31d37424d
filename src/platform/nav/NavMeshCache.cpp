/*
 * Stores built meshes as files named by a hash of their input. Build computes the key, tries Read,
 * and on a miss or a refused file builds the mesh and passes it to Write, which stores it and then
 * calls Prune. Read and Write share one header layout and must change together, with kVersion
 * raised so that older files are refused. The folder is one process-wide variable without a lock,
 * so it has to be set before meshes are built.
 */
#include "platform/nav/NavMeshCache.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/storage/AtomicFile.h"

namespace taiga {
namespace {

constexpr char kMagic[8] = {'T', 'H', 'N', 'A', 'V', 'M', 'S', 'H'};
// Comes to 40 bytes, with fields at offsets 0, 8, 12, 16, 24 and 32. Read uses these offsets as
// plain numbers, so a change here has to be made there too.
constexpr size_t kHeaderSize = 8 + 4 + 4 + 8 + 8 + 8;  // magic, version, reserved, key, size, hash
constexpr size_t kMaxFileBytes = size_t(256) << 20;
constexpr const char* kExtension = ".navmesh";

std::filesystem::path gFolder;

// A 64-bit hash of a byte stream (FNV-1a over 8-byte words, with a final mix).
class Hasher {
 public:
  // Takes whole 8-byte words, then one closing word for the rest, even when nothing is left. Ten
  // bytes give one full word and a tail of 2 bytes marked with the count 2.
  void Add(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
      uint64_t word;
      std::memcpy(&word, p + i, 8);
      Mix(word);
    }
    uint64_t tail = 0;
    std::memcpy(&tail, p + i, size - i);
    // At most 7 bytes remain, so on a little-endian machine the top byte is free for their count.
    // Without it, a trailing zero byte would hash like no byte at all.
    Mix(tail ^ (uint64_t(size - i) << 56));
  }
  template <class T>
  void Add(const T& value) {
    Add(&value, sizeof value);
  }
  uint64_t value() const {
    uint64_t h = h_;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
  }

 private:
  // Multiplication carries changes upwards only; the shift brings high bits back down so that they
  // affect later words.
  void Mix(uint64_t word) { h_ = (h_ ^ word) * 0x100000001b3ull; h_ ^= h_ >> 29; }
  uint64_t h_ = 0xcbf29ce484222325ull;
};

uint64_t HashBytes(std::span<const uint8_t> bytes) {
  Hasher h;
  h.Add(bytes.data(), bytes.size());
  return h.value();
}

template <class T>
void Put(std::vector<uint8_t>& out, T value) {
  const auto* p = reinterpret_cast<const uint8_t*>(&value);
  out.insert(out.end(), p, p + sizeof value);
}

template <class T>
T Get(const uint8_t* p) {
  T value;
  std::memcpy(&value, p, sizeof value);
  return value;
}

std::string Name(const std::filesystem::path& file) { return file.filename().string(); }

}  // namespace

void NavMeshCache::SetFolder(const std::filesystem::path& folder) { gFolder = folder; }
const std::filesystem::path& NavMeshCache::folder() { return gFolder; }

// A setting that affects the mesh has to be hashed here, or meshes built with different values
// would share a file. The array sizes go in ahead of the contents, so data moving from one array
// to the other changes the key. Floats are hashed by their bits: 0.0 and -0.0 give different keys.
uint64_t NavMeshCache::Key(const NavGeometry& g, const NavMeshSettings& s) {
  Hasher h;
  for (float f : {s.cellSize, s.cellHeight, s.agentHeight, s.agentRadius, s.agentMaxClimb, s.agentMaxSlope,
                  s.regionMinSize, s.edgeMaxLength, s.edgeMaxError})
    h.Add(f);
  h.Add(s.maxGridCells);
  h.Add(uint64_t(g.vertices.size()));
  if (!g.vertices.empty()) h.Add(g.vertices.data(), g.vertices.size() * sizeof(Vector3));
  h.Add(uint64_t(g.triangles.size()));
  if (!g.triangles.empty()) h.Add(g.triangles.data(), g.triangles.size() * sizeof(int));
  return h.value();
}

std::filesystem::path NavMeshCache::FileFor(uint64_t key) {
  char name[32];
  // Pads to 16 hex digits, so key 255 becomes 00000000000000ff.navmesh.
  std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(key));
  return gFolder / (std::string(name) + kExtension);
}

NavMeshCache::Outcome NavMeshCache::Build(NavMesh& mesh, const NavGeometry& geometry, const NavMeshSettings& settings,
                                          const std::string& what) {
  // With no folder or no triangles the disk is left alone, and nothing is logged here.
  if (gFolder.empty() || geometry.empty()) return mesh.Build(geometry, settings) ? Outcome::Built : Outcome::Failed;
  const auto start = std::chrono::steady_clock::now();
  const uint64_t key = Key(geometry, settings);
  const std::filesystem::path file = FileFor(key);
  if (Read(mesh, file, key, settings, what)) {
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Log::Info("navigation mesh (" + what + "): loaded from " + Name(file) + " in " + std::to_string(int(ms)) + " ms");
    return Outcome::Loaded;
  }
  if (!mesh.Build(geometry, settings)) return Outcome::Failed;
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  Log::Info("navigation mesh (" + what + "): built in " + std::to_string(int(ms)) + " ms, stored as " + Name(file));
  // A failed store is just logged by Write; the mesh in memory is good, so the outcome stays
  // Built.
  Write(mesh, file, key, what);
  return Outcome::Built;
}

bool NavMeshCache::Read(NavMesh& mesh, const std::filesystem::path& file, uint64_t key, const NavMeshSettings& settings,
                        const std::string& what) {
  FileReadResult read = AtomicFile::Read(file, kMaxFileBytes);
  // A missing file is the normal first run and passes without a warning, unlike the refusals
  // below.
  if (read.status == FileReadResult::Status::Missing) return false;
  auto refuse = [&](const std::string& why) {
    Log::Warning("navigation mesh (" + what + "): cached " + Name(file) + " " + why + "; building it again");
    return false;
  };
  if (read.status != FileReadResult::Status::Ok) return refuse("cannot be read (" + read.error + ")");
  const std::vector<uint8_t>& b = read.bytes;
  // The length test comes first: it keeps the fixed-offset reads that follow inside the buffer and
  // the subtraction from b.size() below from wrapping.
  if (b.size() < kHeaderSize || std::memcmp(b.data(), kMagic, sizeof kMagic) != 0) return refuse("is not a mesh file");
  if (Get<uint32_t>(&b[8]) != kVersion) return refuse("is of another version (" + std::to_string(Get<uint32_t>(&b[8])) + ")");
  if (Get<uint64_t>(&b[16]) != key) return refuse("was built from other geometry");
  const uint64_t size = Get<uint64_t>(&b[24]);
  // The stored size must match exactly: a file of 1040 bytes has to state 1000.
  if (size != b.size() - kHeaderSize) return refuse("is cut short or too long");
  const std::span<const uint8_t> data(b.data() + kHeaderSize, size_t(size));
  if (Get<uint64_t>(&b[32]) != HashBytes(data)) return refuse("is damaged (hash mismatch)");
  if (!mesh.Load(data, settings)) return refuse("is not a mesh this game reads");
  std::error_code ignored;
  // Prune sorts by this time, so a loaded file counts as fresh. Failing to set it affects nothing
  // but the pruning order, hence the ignored error.
  std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ignored);  // used last
  return true;
}

void NavMeshCache::Write(const NavMesh& mesh, const std::filesystem::path& file, uint64_t key, const std::string& what) {
  const std::span<const uint8_t> data = mesh.data();
  std::vector<uint8_t> out(kMagic, kMagic + sizeof kMagic);
  out.reserve(kHeaderSize + data.size());
  Put(out, kVersion);
  Put(out, uint32_t(0));
  Put(out, key);
  Put(out, uint64_t(data.size()));
  Put(out, HashBytes(data));
  out.insert(out.end(), data.begin(), data.end());
  std::error_code ec;
  // The return value is also false when the folder already exists, so ec is what tells a failure.
  std::filesystem::create_directories(gFolder, ec);
  std::string error;
  if (ec || !AtomicFile::Write(file, out, &error)) {
    Log::Warning("navigation mesh (" + what + "): cannot store " + file.string() + ": " + (ec ? ec.message() : error));
    return;
  }
  Prune();
}

// Keeps the kMaxFiles mesh files used last.
void NavMeshCache::Prune() {
  std::error_code ec;
  std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> files;
  for (const auto& entry : std::filesystem::directory_iterator(gFolder, ec))
    if (entry.path().extension() == kExtension && entry.is_regular_file(ec))
      files.emplace_back(entry.last_write_time(ec), entry.path());
  if (int(files.size()) <= kMaxFiles) return;
  // Newest first: with 35 files, indices 32 to 34 are removed. A file that cannot be removed stays
  // until a later store prunes again.
  std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (size_t i = size_t(kMaxFiles); i < files.size(); ++i) std::filesystem::remove(files[i].second, ec);
}

}  // namespace taiga
