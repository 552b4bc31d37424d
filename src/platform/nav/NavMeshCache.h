#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/nav/NavMesh.h"

namespace taiga {

/// Built navigation meshes kept on disk, so that a level whose geometry has not changed loads its mesh
/// instead of building it again (a second or more for the forest map). A file is named by the key of what
/// the mesh is built from (every triangle of the geometry and every setting) and holds that key, the
/// format version and a hash of the mesh bytes: one that is damaged, cut short, of another version or of
/// other input is never used; the mesh is built again and the file replaced, with a log line saying why.
/// The folder keeps the files used last (kMaxFiles). Without a folder (SetFolder not called, or empty)
/// meshes are simply built.
class NavMeshCache {
 public:
  static constexpr uint32_t kVersion = 1;
  static constexpr int kMaxFiles = 32;

  enum class Outcome { Loaded, Built, Failed };

  /// The folder of the process's cache (the game's: `navmesh` in the player's data folder).
  static void SetFolder(const std::filesystem::path& folder);
  static const std::filesystem::path& folder();

  /// What a mesh of this geometry and these settings is stored under.
  static uint64_t Key(const NavGeometry& geometry, const NavMeshSettings& settings);
  static std::filesystem::path FileFor(uint64_t key);

  /// Fills `mesh` from the cache when it holds a sound file for this input, else builds it and stores it.
  /// `what` names the mesh in log lines ("truck routes").
  static Outcome Build(NavMesh& mesh, const NavGeometry& geometry, const NavMeshSettings& settings,
                       const std::string& what);

 private:
  static bool Read(NavMesh& mesh, const std::filesystem::path& file, uint64_t key, const NavMeshSettings& settings,
                   const std::string& what);
  static void Write(const NavMesh& mesh, const std::filesystem::path& file, uint64_t key, const std::string& what);
  static void Prune();
};

}  // namespace taiga
