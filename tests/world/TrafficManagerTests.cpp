#include <cmath>

#include "platform/render/components/MeshRenderer.h"
#include "world/TrafficFixture.h"
#include "world/TrafficManager.h"

namespace taiga::test {
namespace {

// A manager with a pool of parked cars (speed 0), the player at the origin, spawn nodes on the ground.
class TrafficManagerTest : public TrafficFixture {
 protected:
  void Make(int poolSize) {
    Build([&] {
      Ground();
      player_ = engine().CreateObject("Player");
      goal_ = &Node("Goal", {0, 0.5f, 900})->object();
      manager_ = engine().CreateObject("Traffic")->AddComponent<TrafficManager>();
      manager_->player = &player_->transform();
      for (int i = 0; i < poolSize; ++i) {
        CarAI* car = Car("Car" + std::to_string(i), {0, -30, 0}, 0, 0);
        car->object().SetActive(false);
        manager_->carPool.push_back(&car->object());
      }
    });
  }
  /// A spawn node at `distance` m from the player at `angle` degrees, `height` m up, heading for Goal.
  Transform* Point(float distance, float angle = 0, float height = 0) {
    Waypoint* w = nullptr;
    Build([&] {
      const float a = angle * Mathf::kDeg2Rad;
      w = ManualNode("SP" + std::to_string(points_++), {distance * std::sin(a), height + 0.5f, distance * std::cos(a)},
                     {goal_});
    });
    return &w->transform();
  }
  int ActiveInPool() const {
    int n = 0;
    for (auto& c : manager_->carPool) n += c->activeSelf();
    return n;
  }
  SceneObject* player_ = nullptr;
  Ref<SceneObject> goal_;
  TrafficManager* manager_ = nullptr;
  int points_ = 0;
};

TEST_F(TrafficManagerTest, PoolOfFourFillsOneCarEveryThreeSecondsFromTwo) {
  Make(4);
  for (int i = 0; i < 9; ++i) manager_->AddCar(Point(130, i * 40.0f));
  EXPECT_EQ(manager_->activeCount, 0) << "the first spawn waits 2 s";
  // (time, cars active): the first after 2 s, then one per 3 s until the pool is out.
  const std::pair<float, int> expected[] = {{1.9f, 0}, {2.2f, 1}, {4.9f, 1}, {5.2f, 2}, {8.2f, 3}, {11.2f, 4}, {20, 4}};
  float t = 0;
  for (auto [at, cars] : expected) {
    Seconds(at - t);
    t = at;
    EXPECT_EQ(manager_->activeCount, cars) << "at " << at << " s";
    EXPECT_EQ(ActiveInPool(), manager_->activeCount);
  }
}

TEST_F(TrafficManagerTest, PointCloserThan120MetresNeverGetsACar) {
  Make(2);
  manager_->AddCar(Point(100));
  Seconds(10);
  EXPECT_EQ(manager_->activeCount, 0);
}

TEST_F(TrafficManagerTest, RemembersTheLastNinePointsInOrder) {
  Make(1);
  std::vector<Transform*> points;
  for (int i = 0; i < 10; ++i) points.push_back(Point(300 + i));
  for (Transform* p : points) manager_->AddCar(p);
  ASSERT_EQ(manager_->lastSP.size(), 9u);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(manager_->lastSP[size_t(i)].get(), points[size_t(i) + 1]);
}

TEST_F(TrafficManagerTest, PointWhereACarStandsGetsNoSecondCar) {
  Make(2);
  manager_->AddCar(Point(130));
  Seconds(10);  // the parked car stays on the point: a second one there would be inside it
  EXPECT_EQ(manager_->activeCount, 1);
  manager_->AddCar(Point(130, 90));
  Seconds(1);
  EXPECT_EQ(manager_->activeCount, 2) << "a free point gets the next car at once";
}

TEST_F(TrafficManagerTest, ClearTrafficEmptiesThePoolAndSpawningResumes) {
  Make(3);
  for (int i = 0; i < 3; ++i) manager_->AddCar(Point(130, i * 90.0f));
  Seconds(12);  // three cars by 8 s; the timer has run out since 11 s
  ASSERT_EQ(manager_->activeCount, 3);
  manager_->ClearTraffic();
  EXPECT_EQ(manager_->activeCount, 0);
  EXPECT_EQ(ActiveInPool(), 0);
  Frames(1);
  EXPECT_EQ(manager_->activeCount, 1) << "the timer had run out";
}

TEST_F(TrafficManagerTest, FarCarsGoBackAtTheTownOrHighwayRadius) {
  struct Case {
    bool inCity;
    float distance;
    bool kept;
  };
  for (Case c : {Case{true, 185, false}, Case{false, 185, true}, Case{false, 290, true}, Case{false, 310, false}}) {
    Make(1);
    manager_->UpdateSpeeds(c.inCity);
    manager_->AddCar(Point(130));
    Seconds(2.2f);
    ASSERT_EQ(manager_->activeCount, 1);
    manager_->carPool[0]->transform().SetPosition({0, 0, c.distance});
    Frames(1);
    EXPECT_EQ(manager_->activeCount, c.kept ? 1 : 0) << (c.inCity ? "town " : "highway ") << c.distance;
    for (SceneObject* o : engine().roots()) engine().Destroy(o);
    Frames(1);
  }
}

TEST_F(TrafficManagerTest, CarOnABridgeAboveThePlayerGoesBack) {
  Make(1);
  Build([&] { Block("Bridge", {0, 11.5f, 130}, {10, 1, 40}); });
  manager_->AddCar(Point(130, 0, 12));
  Seconds(2.1f);
  EXPECT_EQ(manager_->activeCount, 0);
  EXPECT_FALSE(manager_->carPool[0]->activeSelf());
}

TEST_F(TrafficManagerTest, CarEndingItsOwnDriveIsCountedOut) {
  Make(1);
  Transform* dead = nullptr;
  Build([&] { dead = &ManualNode("Dead", {0, 0.5f, 140}, {})->transform(); });
  manager_->AddCar(dead);  // its first slot is empty: the car switches itself off
  Seconds(2.2f);
  EXPECT_EQ(manager_->activeCount, 0);
  EXPECT_EQ(ActiveInPool(), 0);
}

TEST_F(TrafficManagerTest, NewCarIsHiddenForOneAndAHalfSeconds) {
  Make(1);
  Build([&] {
    auto* mesh = engine().CreateObject("Body", &manager_->carPool[0]->transform());
    mesh->AddComponent<MeshRenderer>();
  });
  manager_->AddCar(Point(130));
  Seconds(2.1f);
  ASSERT_EQ(manager_->activeCount, 1);
  auto* body = manager_->carPool[0]->GetComponentInChildren<MeshRenderer>();
  EXPECT_FALSE(body->enabled());
  Seconds(1.3f);
  EXPECT_FALSE(body->enabled());
  Seconds(0.5f);  // ten waits of 0.15 s, each ending on a frame
  EXPECT_TRUE(body->enabled());
}

}  // namespace
}  // namespace taiga::test
