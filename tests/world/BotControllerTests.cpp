/*
 * Checks the spawner that keeps traffic cars around the player. Cars go from the MonoPull pool
 * into objects_spawned, one per period while there is room, and back to the pool when they are too
 * far away or when ReturnInPull is called. Make builds and initialises pool and spawner, then
 * Seconds lets time run. The tests read the spawned list, the pool's hash and two event counters.
 */
#include "world/BotController.h"
#include "world/MonoPull.h"
#include "world/TrafficFixture.h"

namespace taiga::test {
namespace {

// A pool category "Bot" (template and two instances, parked cars) and a spawner around a player at the
// origin on layer-0 ground, spawning every second between 20 and 60 m.
class BotControllerTest : public TrafficFixture {
 protected:
  // The set allows the layer of its marker object. The ground is on layer 0, so the default
  // matches it, while another number leaves the ground without a set.
  void Make(int maxObjects, int groundLayerOfTheSet = 0) {
    Build([&] {
      ground_ = Ground();
      player_ = engine().CreateObject("Player");
      SceneObject* root = engine().CreateObject("Pool");
      SceneObject* category = engine().CreateObject("Bot", &root->transform());
      for (const char* name : {"T", "A", "B"}) {
        // The pooled cars are switched off and 30 m below the ground, out of the way until they
        // are spawned.
        CarAI* car = Car(name, {0, -30, 0}, 0, 0);
        car->object().transform().SetParent(&category->transform());
        car->object().SetActive(false);
      }
      pool_ = root->AddComponent<MonoPull>();
      marker_ = engine().CreateObject("LayerMarker");
      marker_->layer = groundLayerOfTheSet;
      spawner_ = engine().CreateObject("Bots")->AddComponent<BotController>();
      spawner_->min_spawn_radius = 20;
      spawner_->max_spawn_radius = 60;
      // Compared as a square: bots are recycled beyond 100 m. That is well outside the 60 m ring,
      // so a fresh bot is not taken back at once.
      spawner_->destroy_radius_sqr = 100 * 100;
      spawner_->max_objects = maxObjects;
      spawner_->respawn_cd = 1;
      BotSet set;
      set.objectWithAllowedLayer = marker_;
      set.keys = {"Bot"};
      spawner_->setOfBot = {set};
    });
    // Both are initialised by hand, the pool before the spawner that draws from it.
    pool_->Init();
    spawner_->Init();
    spawner_->player = &player_->transform();
    spawner_->OnInit.Add([this](CarAI*) { ++inits_; });
    spawner_->OnSpawn.Add([this](CarAI*) { ++spawns_; });
  }
  SceneObject *ground_ = nullptr, *player_ = nullptr, *marker_ = nullptr;
  MonoPull* pool_ = nullptr;
  BotController* spawner_ = nullptr;
  int inits_ = 0, spawns_ = 0;
};

TEST_F(BotControllerTest, AddsOneBotPerPeriodUpToTheMostAllowed) {
  Make(5);
  // The half second puts each check midway between two spawns, so a frame more or less does not
  // change the count.
  Seconds(0.5f);
  for (int period = 1; period <= 7; ++period) {
    Seconds(1);
    EXPECT_EQ(int(spawner_->objects_spawned.size()), std::min(period, 5)) << "after " << period << " s";
  }
  for (const NPCNode& bot : spawner_->objects_spawned) {
    const Vector3 p = bot.obj->transform().position();
    // Measured on the flat, because the spawn radii are and the height of the ground should not
    // count.
    const float ring = Vector3(p.x, 0, p.z).magnitude();
    EXPECT_GT(ring, 20);
    EXPECT_LE(ring, 60.01f);
  }
  EXPECT_EQ(pool_->hash["Bot"].size(), 5u) << "two instances, then three copies of the template";
}

TEST_F(BotControllerTest, FirstSpawnOfAnObjectInitsEverySpawnSpawns) {
  Make(1);
  Seconds(1.05f);
  ASSERT_EQ(spawner_->objects_spawned.size(), 1u);
  // A copy, not a reference: ReturnInPull takes the entry out of the list, and the node is still
  // needed for the comparisons afterwards.
  const NPCNode first = spawner_->objects_spawned[0];
  spawner_->ReturnInPull(first);
  Seconds(1);
  ASSERT_EQ(spawner_->objects_spawned.size(), 1u);
  EXPECT_EQ(spawner_->objects_spawned[0].obj.get(), first.obj.get()) << "the pool hands the same one out again";
  EXPECT_EQ(inits_, 1);
  EXPECT_EQ(spawns_, 2);
  EXPECT_EQ(spawner_->all_inited_npc.size(), 1u);
  EXPECT_EQ(first.npc->OnDestroy.count(), 1) << "subscribed once";
}

TEST_F(BotControllerTest, FarBotsSideBySideAreBothRecycledInOnePass) {
  Make(3);
  Seconds(3.05f);
  ASSERT_EQ(spawner_->objects_spawned.size(), 3u);
  SceneObject* a = spawner_->objects_spawned[0].obj.get();
  SceneObject* b = spawner_->objects_spawned[1].obj.get();
  // The two far bots are neighbours in the list. A pass that removed the first and then stepped on
  // would skip the second.
  a->transform().SetPosition({500, 0, 0});
  b->transform().SetPosition({505, 0, 0});
  // This one is 900 m away, far beyond the limit, and stays only because of the flag.
  spawner_->objects_spawned[2].npc->dontDestroy = true;
  spawner_->objects_spawned[2].obj->transform().SetPosition({0, 0, 900});
  Seconds(1);
  // Both far ones went back in that pass; the pass then spawned one bot (the pool hands out a first).
  ASSERT_EQ(spawner_->objects_spawned.size(), 2u) << "the kept far one and one new bot";
  // With the two entries before it gone, the kept bot has moved from index 2 to index 0.
  EXPECT_EQ(spawner_->objects_spawned[0].obj->transform().position().z, 900);
  for (const NPCNode& n : spawner_->objects_spawned) EXPECT_NE(n.obj.get(), b);
  EXPECT_LT(spawner_->objects_spawned[1].obj->transform().position().magnitude(), 61);
}

TEST_F(BotControllerTest, GroundWithoutASetGivesErrAndNoBot) {
  // Layer 7 is not the ground's layer, so no set fits any spot the spawner picks.
  Make(3, 7);
  std::vector<std::string> lines;
  Log::SetSink([&](Log::Level, const std::string& line) { lines.push_back(line); });
  bool error = false;
  EXPECT_EQ(spawner_->GetRndSpawnPosition(error), Vector3::zero());
  EXPECT_TRUE(error);
  Seconds(2.05f);
  EXPECT_TRUE(spawner_->objects_spawned.empty());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Err"), lines.end());
}

TEST_F(BotControllerTest, NodesAreEveryObjectTaggedNode) {
  // The nodes are built before Make, so that they exist when the spawner's Init runs.
  Build([&] {
    Node("N1", {0, 0.5f, 0});
    Node("N2", {0, 0.5f, 10});
  });
  Make(1);
  EXPECT_EQ(spawner_->nodes.size(), 2u);
}

}  // namespace
}  // namespace taiga::test
