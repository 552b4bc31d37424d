#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Color.h"

namespace taiga {

class TerrainCollider;

/// A shape added to the ground: round about one point, or along a line through several (a ridge, a
/// valley). Its height falls off to nothing at `radius` metres from the line.
struct TerrainFeature {
  TAIGA_RECORD(TerrainFeature)
  std::string name;
  std::vector<Vector3> points;  ///< x and z in world metres (y is not read)
  float radius = 100;           ///< metres
  float height = 20;            ///< metres at the line; negative digs
  float sharpness = 1.5f;       ///< exponent of the fall-off: above 1 steeper sides, flatter top
  static void Reflect(TypeBuilder<TerrainFeature>& t);
};

/// A road or a river through the map: the ground is cut to a smooth profile along it and painted.
struct TerrainPath {
  TAIGA_RECORD(TerrainPath)
  std::string name;
  std::vector<Vector3> points;   ///< x and z in world metres
  float width = 7;               ///< metres of road surface or river bed
  float shoulder = 8;            ///< metres each side over which the ground blends back
  std::string surface = "asphalt";  ///< layer name painted on the road (rivers: their banks)
  float depth = 0;               ///< rivers: metres of the bed below the ground; 0 for a road
  static void Reflect(TypeBuilder<TerrainPath>& t);
};

/// A round patch: flattened for a place (a yard, a village square) and/or painted with a layer.
struct TerrainPatch {
  TAIGA_RECORD(TerrainPatch)
  std::string name;
  Vector3 position;              ///< x and z in world metres
  float radius = 25;             ///< metres
  std::string layer;             ///< layer painted inside (empty: none)
  bool flatten = true;           ///< level the ground to its mean height inside
  static void Reflect(TypeBuilder<TerrainPatch>& t);
};

/// The map's ground as a recipe: when created (before the terrain collider on the same object) it builds
/// the height grid and the layer weights from noise, features, roads, rivers and patches, gives them to
/// the TerrainCollider, and adds the drawn ground, road surfaces, bridges, river water and the river's
/// kill zones as child objects. The same recipe always gives the same world.
///
/// Layers: `layerNames` in layer order; the wheel logic reads asphalt, grass and sand by index 0, 1, 2.
/// Mud, snow and rock cells carry 0.51 of the layer whose grip they share (sand, sand, asphalt) so the
/// wheels see a sensible surface, and 0.49 of their own layer, which code finds with LayerIndex.
class TerrainRecipe : public Component {
  TAIGA_COMPONENT(TerrainRecipe)
 public:
  int seed = 1;
  float baseHeight = 40;        ///< metres
  float noiseHeight = 22;       ///< metres, rolling hills
  float noiseScale = 480;       ///< metres per noise cell
  float detailHeight = 3;       ///< metres, small bumps
  std::vector<std::string> layerNames{"asphalt", "grass", "sand", "mud", "snow", "rock"};
  std::vector<Color> layerColors{{0.2f, 0.2f, 0.21f, 1}, {0.33f, 0.4f, 0.2f, 1}, {0.55f, 0.47f, 0.33f, 1},
                                 {0.26f, 0.19f, 0.12f, 1}, {0.86f, 0.9f, 0.96f, 1}, {0.45f, 0.44f, 0.42f, 1}};
  float snowHeight = 105;       ///< metres above which the ground is snow
  float rockSlope = 0.75f;      ///< rise per metre above which the ground is rock
  std::vector<TerrainFeature> features;
  std::vector<TerrainPath> roads;
  std::vector<TerrainPath> rivers;
  std::vector<TerrainPatch> patches;
  float waterDepth = 3.2f;      ///< metres of water over a river bed
  Color waterColor{0.12f, 0.27f, 0.3f, 1};
  std::string killZoneComponent = "GameOver";  ///< put on the deep-water trigger volumes
  int chunkCells = 32;          ///< ground cells a side per drawn chunk
  float lodDistance = 300;      ///< metres where chunks switch to their coarse mesh
  float midDistance = 120;      ///< metres where chunks switch to their half-resolution mesh
  float drawDistance = 1100;    ///< metres beyond which chunks are not drawn

  static void Reflect(TypeBuilder<TerrainRecipe>& t);
  void OnCreated() override;

  /// The recipe of the scene, or null.
  static TerrainRecipe* Find();
  /// Index of a layer by name, or -1.
  int LayerIndex(const std::string& layer) const;
  /// Ground height in world metres at a world point (the built grid; 0 before it is built).
  float HeightAt(float x, float z) const;
  /// The graded centre line of the road of this name (world points about 4 m apart; empty when there is
  /// no such road or the ground is not built yet).
  std::vector<Vector3> RoadLine(const std::string& name) const;
  /// Rise per metre of the ground at a world point.
  float SlopeAt(float x, float z) const;
  /// Metres from a world point to the nearest road edge (0 on a road, large far away; capped at 200).
  float RoadDistance(float x, float z) const;
  /// Metres from a world point to the nearest river bank (capped at 200).
  float WaterDistance(float x, float z) const;
  /// Height of what one stands on at a world point: the top of a bridge deck where there is one (the
  /// ground lies far below it) or of the ramp onto it where that stands over the ground, else the ground.
  float SurfaceAt(float x, float z) const;
  /// Whether a world point lies inside a patch.
  bool InPatch(float x, float z, float margin = 0) const;
  bool built() const { return !heights_.empty(); }

 private:
  struct Stamp {
    float distance = 200;  ///< to the path's centre line, m
    float profile = 0;     ///< the path's height there, m
    int surface = -1;      ///< layer painted
    float halfWidth = 0;
  };
  void BuildHeights();
  void StampPaths(const std::vector<TerrainPath>& paths, bool river, std::vector<Stamp>& out);
  void FlattenPatches();
  void BuildWeights(TerrainCollider& terrain);
  void BuildDrawnGround();
  void BuildRoadsAndWater();
  std::vector<char> DeckSegments(size_t road) const;
  std::vector<float> RampTops(size_t road, const std::vector<char>& decks) const;
  int Sample(float x, float z) const;

  Vector3 origin_, size_;
  int n_ = 0;
  float spacing_ = 1;
  std::vector<float> heights_;        ///< metres, n x n
  std::vector<Stamp> roadStamp_, riverStamp_;
  struct Deck {        ///< a piece of bridge deck, or of the ramp onto one
    Vector3 a, b;     ///< the middle of the deck's top at its two ends (world)
    float halfWidth;  ///< m
  };
  std::vector<Deck> decks_;
  std::vector<std::vector<float>> roadProfiles_;  ///< per road: height at each resampled point
  std::vector<std::vector<Vector3>> roadPoints_, riverPoints_;
  std::vector<std::vector<float>> waterLevels_;   ///< per river, water height at each point
  std::vector<int> cellLayer_;        ///< the drawn layer of each weight-map cell
  int mapWidth_ = 0;
};

}  // namespace taiga
