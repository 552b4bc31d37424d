#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>

#include "platform/engine/Api.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "progression/level/LevelLauncher.h"
#include "progression/level/LevelReport.h"
#include "progression/profile/PlayerData.h"
#include "progression/LevelSession.h"
#include "vehicle/TruckPlacement.h"
#include "vehicle/VdxCarControllerV2.h"
#include "world/CarAI.h"
#include "world/TrafficManager.h"
#include "world/VdxAICarController.h"
#include "world/map/TerrainRecipe.h"

namespace taiga::test {
namespace {

// The circle through three points in the ground plane: its centre (y 0) and radius.
std::pair<Vector3, float> Circle(Vector3 a, Vector3 b, Vector3 c) {
  const float d = 2 * (a.x * (b.z - c.z) + b.x * (c.z - a.z) + c.x * (a.z - b.z));
  const float a2 = a.x * a.x + a.z * a.z, b2 = b.x * b.x + b.z * b.z, c2 = c.x * c.x + c.z * c.z;
  const Vector3 centre((a2 * (b.z - c.z) + b2 * (c.z - a.z) + c2 * (a.z - b.z)) / d, 0,
                       (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d);
  return {centre, std::hypot(a.x - centre.x, a.z - centre.z)};
}

// Story level 1 on the forest map with the player's truck parked beside the town crossing for five
// minutes of game time: the pooled cars come and go on the Highway and the NorthRoad, every car stays on
// the asphalt, no two ever stand inside each other, none waits for good, and the AI truck laps its forest
// track.
TEST(MapTraffic, CarsDriveTheTownRoadsAndAITrucksLapForFiveMinutes) {
  {
    LevelSession session("taiga-maptraffic");
    Engine& engine = session.engine();
    ASSERT_TRUE(StartLevelFromCommandLine(GameRegime::Story, 1));
    engine.RunFrame(1.0f / 60.0f);
    VdxCarControllerV2* truck = TruckPlacement::PlayerTruck(engine);
    ASSERT_TRUE(truck);
    ASSERT_TRUE(TruckPlacement::PlaceOnGround(*truck, 250, -402, 90.0f));
    const TerrainRecipe* map = TerrainRecipe::Find();
    TrafficManager* manager = TrafficManager::instance.get();
    ASSERT_TRUE(map && manager);
    ASSERT_EQ(manager->carPool.size(), 16u);

    std::map<SceneObject*, std::pair<Vector3, float>> still;  // last place and seconds spent near it
    float worstOffRoad = 0, worstStill = 0, closest = 1e9f, worstOffLane = 0;
    Vector3 worstAt;
    int mostActive = 0;
    const int kFramesPerSample = 30;
    for (int sample = 0; sample < 300 * 2; ++sample) {
      for (int f = 0; f < kFramesPerSample; ++f) engine.RunFrame(1.0f / 60.0f);
      std::vector<Vector3> at;
      for (const Ref<SceneObject>& car : manager->carPool) {
        if (!car->activeSelf()) {
          still.erase(car.get());
          continue;
        }
        const Vector3 p = car->transform().position();
        at.push_back(p);
        // Cars leave the road only in the turning loops beyond a road's end, far out of town.
        if (std::hypot(p.x - 230, p.z + 370) < 400 && map->RoadDistance(p.x, p.z) > worstOffRoad) {
          worstOffRoad = map->RoadDistance(p.x, p.z);
          worstAt = p;
        }
        // Round a right turn at the crossing a car keeps to the arc its turn's nodes lie on.
        const CarAI* ai = car->GetComponent<CarAI>();
        const std::string node = ai->curNode ? ai->curNode->name : "";
        if (const size_t at = node.find("_right"); at != std::string::npos && node != node.substr(0, at) + "_right1") {
          const std::string lane = node.substr(0, at) + "_right";
          const auto arc = Circle(engine.Find(lane + "1")->transform().position(), engine.Find(lane + "3")->transform().position(),
                                  engine.Find(lane + "5")->transform().position());
          worstOffLane = std::max(worstOffLane, std::abs(std::hypot(p.x - arc.first.x, p.z - arc.first.z) - arc.second));
        }
        auto [it, fresh] = still.try_emplace(car.get(), std::pair{p, 0.0f});
        if (!fresh) {
          if (Vector3::Distance(it->second.first, p) > 1) it->second = {p, 0.0f};
          else it->second.second += kFramesPerSample / 60.0f;
          worstStill = std::max(worstStill, it->second.second);
        }
      }
      for (size_t i = 0; i < at.size(); ++i)
        for (size_t j = i + 1; j < at.size(); ++j) closest = std::min(closest, Vector3::Distance(at[i], at[j]));
      mostActive = std::max(mostActive, int(at.size()));
      ASSERT_EQ(manager->activeCount, int(at.size()));
    }
    EXPECT_GE(mostActive, 8) << "the pool fills round the town";
    // The road distance is read off the map's 4 m grid: a car on its lane reads up to about 2 m off.
    EXPECT_LT(worstOffRoad, 2.5f) << "m off the asphalt at " << worstAt.x << ", " << worstAt.z;
    EXPECT_GT(closest, CarAI::kOverlap) << "m between two cars' centres";
    EXPECT_LT(worstStill, 60.0f) << "seconds a car stood still at most";
    EXPECT_LT(worstOffLane, 0.6f) << "m off a right turn's arc";
    const std::vector<VdxAICarController*> trucks = engine.FindObjectsOfType<VdxAICarController>();
    ASSERT_EQ(trucks.size(), 2u);
    // The Ural on the link track, the Maz on the ridge track up to the felling clearing.
    for (const VdxAICarController* ai : trucks) EXPECT_GE(ai->lap, 1) << ai->object().name;
  }
}

// The player's truck parked off the road beside each river bridge for three minutes: traffic crosses
// the bridge on its deck (never below it, in the river), and stays on the road near it.
struct BridgeCase {
  const char* name;
  float parkX, parkZ;      ///< off the road, out of the cars' way
  float bridgeX, bridgeZ;  ///< the middle of the bridge
};
const BridgeCase kBridges[] = {
    {"NorthRoadBridge", 258, 150, 232, 38},
    {"CampTrackBridge", -283, 430, -310, 358},
};

TEST(MapTraffic, CarsCrossBothRiverBridgesOnTheirDecks) {
  for (const BridgeCase& c : kBridges) {
    SCOPED_TRACE(c.name);
    LevelSession session("taiga-mapbridges");
    Engine& engine = session.engine();
    ASSERT_TRUE(StartLevelFromCommandLine(GameRegime::Story, 1));
    engine.RunFrame(1.0f / 60.0f);
    const TerrainRecipe* map = TerrainRecipe::Find();
    TrafficManager* manager = TrafficManager::instance.get();
    VdxCarControllerV2* truck = TruckPlacement::PlayerTruck(engine);
    ASSERT_TRUE(map && manager && truck);
    ASSERT_GT(map->RoadDistance(c.parkX, c.parkZ), 6);
    ASSERT_TRUE(TruckPlacement::PlaceOnGround(*truck, c.parkX, c.parkZ, 0));
    ASSERT_LT(std::abs(map->HeightAt(c.parkX, c.parkZ) - map->SurfaceAt(c.bridgeX, c.bridgeZ)), 9)
        << "level enough with the deck that cars there are not taken away for height";
    ASSERT_GT(map->SurfaceAt(c.bridgeX, c.bridgeZ), map->HeightAt(c.bridgeX, c.bridgeZ) + 3) << "a deck over a valley";
    std::set<SceneObject*> crossed;
    float worstOffDeck = 0, worstOffRoad = 0;
    for (int sample = 0; sample < 180 * 2; ++sample) {
      for (int f = 0; f < 30; ++f) engine.RunFrame(1.0f / 60.0f);
      for (const Ref<SceneObject>& car : manager->carPool) {
        if (!car->activeSelf()) continue;
        const Vector3 p = car->transform().position();
        const float fromMiddle = std::hypot(p.x - c.bridgeX, p.z - c.bridgeZ);
        if (fromMiddle < 6) {
          crossed.insert(car.get());
          worstOffDeck = std::max(worstOffDeck, std::abs(p.y - map->SurfaceAt(p.x, p.z)));
        }
        if (fromMiddle < 120) worstOffRoad = std::max(worstOffRoad, map->RoadDistance(p.x, p.z));
      }
    }
    EXPECT_GE(crossed.size(), 2u) << "cars over the bridge";
    EXPECT_LT(worstOffDeck, 0.1f) << "m off the deck's top";
    EXPECT_LT(worstOffRoad, 2.5f) << "m off the road";
  }
}

// Decks are laid only where a road crosses the river: the two river bridges have theirs, and where a
// forest track joins the highway a little above the highway's graded bed no deck (with its kerb-high
// rails) lies across the highway.
TEST(MapTraffic, BridgeDecksOnlyWhereARoadCrossesTheRiver) {
  LevelSession session("taiga-mapdecks");
  Engine& engine = session.engine();
  ASSERT_TRUE(StartLevelFromCommandLine(GameRegime::Story, 15));
  const TerrainRecipe* map = TerrainRecipe::Find();
  ASSERT_TRUE(map);
  struct Place {
    const char* what;
    float x, z;
    bool bridged;
  };
  const Place places[] = {
      {"NorthRoad bridge", 231, 38, true},       {"CampTrack bridge", -310, 358, true},
      {"FarmTrack meets the highway", -780, -579, false}, {"GorgeTrack meets the highway", 422, -412, false},
  };
  std::vector<Vector3> decks;
  for (BoxCollider* box : engine.FindObjectsOfType<BoxCollider>())
    if (box->object().name == "BridgeDeck" && box->center == Vector3::zero()) decks.push_back(box->transform().position());
  for (const Vector3& d : decks) EXPECT_LT(map->WaterDistance(d.x, d.z), 30.0f) << "a deck at " << d.x << ", " << d.z;
  for (const Place& p : places) {
    bool near = false;
    for (const Vector3& d : decks) near = near || std::hypot(d.x - p.x, d.z - p.z) < 20;
    EXPECT_EQ(near, p.bridged) << p.what;
  }
}

// A road runs onto its bridge without a step: along each lane of both bridged roads, within 60 m of the
// bridge, what a wheel's ray meets (the ground, a ramp or the deck) never jumps between two points
// 5 cm apart by more than the road's steepest grade explains and a couple of centimetres (the deck
// stood 0.35 m over the ground at one end and 0.66 m at another), and the traffic's surface agrees.
TEST(MapTraffic, RoadsRunOntoTheirBridgeDecksWithoutAStep) {
  LevelSession session("taiga-mapramps");
  ASSERT_TRUE(StartLevelFromCommandLine(GameRegime::Story, 15));
  for (int f = 0; f < 5; ++f) session.engine().RunFrame(1.0f / 60.0f);  // the colliders reach the physics
  const TerrainRecipe* map = TerrainRecipe::Find();
  ASSERT_TRUE(map);
  const struct {
    const char* road;
    const BridgeCase& bridge;
    float lane;  ///< m from the centre line to a lane's middle
  } roads[] = {{"NorthRoad", kBridges[0], 1.9f}, {"CampTrack", kBridges[1], 1.75f}};
  RayFilter filter;
  filter.queryTriggers = false;
  filter.targets = RayTargets::StaticSolidsOnly;
  constexpr float kStep = 0.05f;
  for (const auto& r : roads) {
    SCOPED_TRACE(r.road);
    const std::vector<Vector3> line = map->RoadLine(r.road);
    ASSERT_GT(line.size(), 2u);
    float worst = 0, rise = 0, offSurface = 0;
    Vector3 worstAt;
    for (float side : {-r.lane, 0.0f, r.lane}) {
      float last = Mathf::kInfinity;
      for (size_t i = 0; i + 1 < line.size(); ++i) {
        const Vector3 a = line[i], b = line[i + 1];
        const Vector3 dir = Vector3{b.x - a.x, 0, b.z - a.z}.normalized(), across{dir.z, 0, -dir.x};
        const float length = std::hypot(b.x - a.x, b.z - a.z);
        for (float t = 0; t < length; t += kStep) {
          const Vector3 p = a + dir * t + across * side;
          if (std::hypot(p.x - r.bridge.bridgeX, p.z - r.bridge.bridgeZ) > 60) {
            last = Mathf::kInfinity;
            continue;
          }
          RaycastHit hit;
          ASSERT_TRUE(Physics::Raycast({p.x, map->SurfaceAt(p.x, p.z) + 4, p.z}, Vector3::down(), hit, 20, filter));
          if (last < Mathf::kInfinity && std::abs(hit.point.y - last) > worst) {
            worst = std::abs(hit.point.y - last);
            worstAt = p;
          }
          rise = std::max(rise, hit.point.y - map->HeightAt(p.x, p.z));
          offSurface = std::max(offSurface, std::abs(hit.point.y - map->SurfaceAt(p.x, p.z)));
          last = hit.point.y;
        }
      }
    }
    EXPECT_GT(rise, 3.0f) << "the samples cross the deck";
    EXPECT_LT(worst, 0.13f * kStep + 0.02f) << "m up or down in " << kStep << " m at " << worstAt.x << ", " << worstAt.z;
    EXPECT_LT(offSurface, 0.08f) << "m between the surface the cars ride (SurfaceAt) and what the trucks' wheels meet";
  }
}

}  // namespace
}  // namespace taiga::test
