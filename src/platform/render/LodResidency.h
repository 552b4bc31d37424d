#pragma once

namespace taiga {

/// Which GPU copies of a cell's level-of-detail meshes to keep, and which one a frame draws. Meant for
/// meshes built on demand (the ground's chunks), whose GPU copy can be dropped and made again at will:
/// a long drive across the map would otherwise leave the fine copy of every chunk it passed on the GPU.
///
/// Levels are 0 (near) to kLevels - 1 (far); `ends[i]` is the distance (metres) where level i stops
/// being drawn, rising with i, the last being the draw limit. A level's copy is freed once the cell
/// lies `keepMargin` past that level's band, so a camera moving to and fro across a band's edge never
/// frees and rebuilds the same copy frame after frame.
///
/// Uploads are paced: a frame may make only so many copies (its budget). A level the distance asks for
/// that is not on the GPU and finds the budget spent is drawn, until a later frame, with the copy of
/// the same cell that is on the GPU (the nearest level); a cell with no copy at all gets the level it
/// asks for whatever the budget (a hole in the ground would be worse than a slow frame; it happens on
/// the first frame of a level and after a jump of the camera, not on a drive).
class LodResidency {
 public:
  static constexpr int kLevels = 3;

  float keepMargin = 100;  ///< metres past a level's band before its copy is freed

  /// The level the distance asks for; -1 beyond the last band (not drawn).
  static int Wanted(float distance, const float (&ends)[kLevels]);
  /// Whether level `level`'s copy is to be freed at this distance.
  bool Frees(int level, float distance, const float (&ends)[kLevels]) const;
  /// The level drawn this frame, given which levels have a copy on the GPU; takes one from `budget` for
  /// each copy it makes (the level drawn is then not resident yet). -1 when `wanted` is -1.
  static int Drawn(int wanted, const bool (&resident)[kLevels], int& budget);
};

}  // namespace taiga
