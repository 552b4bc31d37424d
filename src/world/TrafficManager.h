#pragma once

#include <vector>

#include "platform/engine/Api.h"

namespace taiga {

class CarAI;
class SphereCollider;

/// Keeps a fixed pool of traffic cars alive around the player. Scene content reports spawn points (road
/// nodes) as the player nears them (AddCar, from TrafficSpawnTrigger volumes); the manager remembers the
/// last nine and, every `spawnTime` seconds, activates one pooled car at a random remembered point at
/// least 120 m from the player, hidden for its first 1.5 s. Cars further than 1.2 x the traffic radius or
/// more than 10 m above or below the player go back to the pool. UpdateSpeeds (TownLimitTrigger volumes)
/// switches every car between town and highway speeds.
///
/// `activeCount` always equals the number of active pool cars: a pool car that is switched off by
/// anyone (the rules here, RemoveCar, ClearTraffic, or the car itself at a dead end) is counted out.
class TrafficManager : public Component {
  TAIGA_COMPONENT(TrafficManager)
 public:
  /// The live manager.
  static inline Ref<TrafficManager> instance;
  std::vector<Ref<SceneObject>> carPool;  ///< the pooled cars (each with a CarAI), inactive at start
  float spawnTime = 3;                    ///< s between spawns
  Ref<SphereCollider> trafficCollider;    ///< its radius is the traffic radius (150 m town, 250 m out)
  int activeCount = 0;                    ///< active pool cars
  std::vector<Ref<Transform>> lastSP;     ///< remembered spawn points, oldest first, at most 9
  Ref<Transform> _lastSP;                 ///< what FindClosestSP returned last
  float _spawnTimer = 2;                  ///< s until a spawn is allowed; may go below 0
  bool inCity = true;
  Ref<Transform> player;                  ///< the player, from the level controller on the first frame

  static constexpr int kRememberedPoints = 9;
  static constexpr float kMinSpawnDistance = 120;  ///< m from the player
  static constexpr float kHideSeconds = 1.5f;
  static constexpr float kTownRadius = 150, kHighwayRadius = 250;  ///< m
  static constexpr float kRemoveBeyond = 1.2f;     ///< x the traffic radius
  static constexpr float kMaxHeightDifference = 10;  ///< m
  static constexpr float kClearSpawnRadius = 8;     ///< m around a spawn point that must be free of cars

  static void Reflect(TypeBuilder<TrafficManager>& t);
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyed() override;

  /// Remembers `tr` (duplicates allowed, the oldest beyond nine dropped) and tries to spawn there now.
  void AddCar(Transform* tr);
  /// Activates one pooled car 2 m above `tr`, heading for its forward neighbour; nothing when the pool
  /// is full, the timer still runs, the point is nearer than 120 m, a pool car stands within 8 m of it
  /// or no car is free.
  void SpawnCar(Transform* tr);
  /// Switches off the car's mesh renderers (its own and all below it).
  static void HideCar(SceneObject& car);
  /// Shows them again 1.5 s later (ten waits of 0.15 s); started by SpawnCar.
  Routine UnhideCar(Ref<SceneObject> car);
  /// Returns a car to the pool.
  void RemoveCar(SceneObject* car);
  /// Every pool car back in the pool at once.
  void ClearTraffic();
  /// Town (true) or highway: every pool car's speed and the traffic radius.
  void UpdateSpeeds(bool inCityNow);
  /// The remembered point nearest the player between 40 m and 10 km away that is not the last answer;
  /// the manager's own transform when none is.
  Transform* FindClosestSP();
  /// Registers this manager unless one is live; else destroys this one's object.
  void singleton();
  /// Called by a pool car's CarAI when it is switched off: recounts activeCount.
  void CarDeactivated(SceneObject& car);

  /// The report's "traffic" section (registered at creation).
  static void RegisterReport();

 private:
  float TrafficRadius() const;
  int CountActive() const;
  bool InPool(const SceneObject& car) const;
  /// Whether an active pool car stands within kClearSpawnRadius of `point`.
  bool Occupied(Vector3 point) const;
};

}  // namespace taiga
