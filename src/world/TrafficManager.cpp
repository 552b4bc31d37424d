/*
 * Keeps a fixed pool of cars around the player by activating and deactivating them, without
 * creating or destroying any. AddCar remembers a spawn point and tries it at once; OnFrame tries a
 * random remembered point when the timer has run out, then takes out cars that are too far away or
 * at too different a height. SpawnCar checks all conditions itself, so a call may end without a
 * car. activeCount caches the number of active pool cars, so code that switches cars on or off has
 * to refresh it.
 */
#include "world/TrafficManager.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/RunReport.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/components/MeshRenderer.h"
#include "core/LevelState.h"
#include "world/BotController.h"
#include "world/CarAI.h"
#include "world/Waypoint.h"

namespace taiga {

TAIGA_REGISTER(TrafficManager)

namespace {
constexpr float kSpawnLift = 2;          ///< m above the spawn node
constexpr int kUnhideSteps = 10;
constexpr float kUnhideStep = 0.15f;     ///< s
constexpr float kClosestMin = 40, kClosestMax = 10000;  ///< m

void SetRenderersEnabled(SceneObject& car, bool enabled) {
  for (MeshRenderer* r : car.GetComponentsInChildren<MeshRenderer>(true)) r->SetEnabled(enabled);
}

Json CarJson(const SceneObject& car) {
  const CarAI* ai = car.GetComponent<CarAI>();
  if (!ai) return {{"name", car.name}};
  const std::string reason = ai->StopReason();
  return {{"name", car.name},
          {"node", ai->curNode ? ai->curNode->name : ""},
          {"speed", ai->speed},
          {"stopped", ai->speed == 0},
          {"reason", reason},
          {"passing", ai->passing()},
          {"position", {car.transform().position().x, car.transform().position().y, car.transform().position().z}}};
}
}  // namespace

void TrafficManager::Reflect(TypeBuilder<TrafficManager>& t) {
  TAIGA_FIELDS(t, TrafficManager, carPool, spawnTime, trafficCollider, activeCount, lastSP, _spawnTimer,
               inCity, player)
      .Method("ClearTraffic", &TrafficManager::ClearTraffic)
      .Method("UpdateSpeeds", &TrafficManager::UpdateSpeeds);
}

void TrafficManager::OnCreated() {
  instance = this;
  RegisterReport();
}

void TrafficManager::OnDestroyed() {
  // Another manager may have taken over the pointer by now, and its registration must survive this
  // one's end.
  if (instance.get() == this) instance = nullptr;
}

void TrafficManager::OnFirstFrame() {
  if (LevelState* level = LevelState::Current()) player = level->PlayerTruck();
}

void TrafficManager::singleton() {
  if (!instance || instance.get() == this) instance = this;
  else Engine::Current().Destroy(&object());
}

float TrafficManager::TrafficRadius() const {
  // An attached collider's own radius takes precedence, so a radius set in the scene holds until
  // UpdateSpeeds overwrites it.
  if (trafficCollider) return trafficCollider->radius;
  return inCity ? kTownRadius : kHighwayRadius;
}

bool TrafficManager::InPool(const SceneObject& car) const {
  return std::any_of(carPool.begin(), carPool.end(), [&](const Ref<SceneObject>& c) { return c.get() == &car; });
}

int TrafficManager::CountActive() const {
  return int(std::count_if(carPool.begin(), carPool.end(), [](const Ref<SceneObject>& c) { return c && c->activeSelf(); }));
}

bool TrafficManager::Occupied(Vector3 point) const {
  // A car put where another stands would never see it (each ray starts inside the other's box) and the
  // two would drive on as one.
  return std::any_of(carPool.begin(), carPool.end(), [&](const Ref<SceneObject>& c) {
    return c && c->activeSelf() && Vector3::Distance(c->transform().position(), point) < kClearSpawnRadius;
  });
}

void TrafficManager::CarDeactivated(SceneObject& car) {
  // A recount, unlike a decrement, stays right when the same car is reported twice.
  if (InPool(car)) activeCount = CountActive();
}

void TrafficManager::AddCar(Transform* tr) {
  if (!tr) return;
  lastSP.push_back(tr);
  // Drops the oldest point once the list is over its limit. Duplicates are kept, so a point added
  // twice is twice as likely to come up in OnFrame's random choice.
  if (int(lastSP.size()) > kRememberedPoints) lastSP.erase(lastSP.begin());
  SpawnCar(tr);
}

void TrafficManager::SpawnCar(Transform* tr) {
  // The timer is tested here too, so calls from AddCar cannot exceed the spawn rate.
  if (!tr || activeCount >= int(carPool.size()) || _spawnTimer > 0) return;
  if (player && Vector3::Distance(tr->position(), player->position()) < kMinSpawnDistance) return;
  if (Occupied(tr->position())) return;
  SceneObject* car = nullptr;
  for (const Ref<SceneObject>& c : carPool)
    if (c && !c->activeSelf()) { car = c.get(); break; }
  if (!car) return;
  // Position, next node and hidden renderers are all set before SetActive, so the car does not
  // become active at the place where it was last taken out.
  car->transform().SetPositionAndRotation(tr->position() + Vector3(0, kSpawnLift, 0), tr->rotation());
  CarAI* ai = car->GetComponent<CarAI>();
  const Waypoint* node = tr->object().GetComponent<Waypoint>();
  // The car already stands at the spawn node, so it heads for that node's first successor. A point
  // without a Waypoint or without successors leaves curNode empty.
  if (ai) ai->curNode = node && !node->possibleNodes.empty() ? node->possibleNodes[0] : Ref<SceneObject>();
  HideCar(*car);
  car->SetActive(true);
  StartRoutine(UnhideCar(car));
  if (ai) ai->UpdateSpeeds(inCity);
  activeCount = CountActive();
  _spawnTimer = spawnTime;
}

void TrafficManager::HideCar(SceneObject& car) { SetRenderersEnabled(car, false); }

Routine TrafficManager::UnhideCar(Ref<SceneObject> car) {
  // Ten waits of 0.15 s keep the car hidden for about 1.5 s. The reference is tested afterwards
  // because the car may be gone by then.
  for (int i = 0; i < kUnhideSteps; ++i) co_await Wait::Seconds(kUnhideStep);
  if (car) SetRenderersEnabled(*car, true);
}

void TrafficManager::RemoveCar(SceneObject* car) {
  if (!car) return;
  car->SetActive(false);
  activeCount = CountActive();
}

void TrafficManager::ClearTraffic() {
  for (const Ref<SceneObject>& c : carPool)
    if (c) c->SetActive(false);
  activeCount = 0;
}

void TrafficManager::UpdateSpeeds(bool inCityNow) {
  inCity = inCityNow;
  // Inactive cars are updated as well, not only those on the road.
  for (const Ref<SceneObject>& c : carPool)
    if (CarAI* ai = c ? c->GetComponent<CarAI>() : nullptr) ai->UpdateSpeeds(inCityNow);
  if (trafficCollider) trafficCollider->radius = inCity ? kTownRadius : kHighwayRadius;
}

// Picks the remembered point nearest to the player within the allowed range, leaving out the one
// returned last time. With points at 30, 60 and 90 m and a player standing still, successive calls
// give 60, 90, then 60 again; 30 is below the minimum. If nothing fits, the manager's own
// transform is returned and remembered instead, which makes the previous point eligible again.
Transform* TrafficManager::FindClosestSP() {
  Transform* best = nullptr;
  float bestDistance = Mathf::kInfinity;
  for (const Ref<Transform>& sp : lastSP) {
    if (!sp || !player || sp.get() == _lastSP.get()) continue;
    const float d = Vector3::Distance(sp->position(), player->position());
    if (d > kClosestMin && d < kClosestMax && d < bestDistance) {
      bestDistance = d;
      best = sp.get();
    }
  }
  _lastSP = best ? best : &transform();
  return _lastSP.get();
}

void TrafficManager::OnFrame() {
  _spawnTimer -= Time::deltaTime();
  if (activeCount < int(carPool.size()) && !lastSP.empty() && _spawnTimer < 0)
    SpawnCar(lastSP[size_t(Random::Range(0, int(lastSP.size())))].get());
  // Spawning above works without a player, but the removal checks below need a position to measure
  // from.
  if (!player) return;
  const Vector3 p = player->position();
  for (const Ref<SceneObject>& c : carPool)
    if (c && c->activeSelf() && std::abs(c->transform().position().y - p.y) > kMaxHeightDifference) c->SetActive(false);
  if (activeCount > 0) {
    const float limit = kRemoveBeyond * TrafficRadius();
    for (const Ref<SceneObject>& c : carPool)
      if (c && c->activeSelf() && Vector3::Distance(c->transform().position(), p) > limit) c->SetActive(false);
  }
  // Recounted after both removal passes, so the next frame's spawn test sees the places they
  // freed.
  activeCount = CountActive();
}

void TrafficManager::RegisterReport() {
  // The callback captures nothing and looks up the manager when it runs, so it follows a replaced
  // instance and reports no pool cars once there is none. Bots share the list of cars but not the
  // count: botsOut includes inactive bots, while the list leaves them out.
  RunReport::SetSection("traffic", [] {
    Json cars = Json::array();
    int active = 0;
    if (TrafficManager* m = instance.get()) {
      active = m->activeCount;
      for (const Ref<SceneObject>& c : m->carPool)
        if (c && c->activeSelf()) cars.push_back(CarJson(*c));
    }
    int bots = 0;
    if (BotController* b = BotController::Instance.get()) {
      bots = int(b->objects_spawned.size());
      for (const NPCNode& n : b->objects_spawned)
        if (n.obj && n.obj->activeSelf()) cars.push_back(CarJson(*n.obj));
    }
    return Json{{"activeCount", active}, {"botsOut", bots}, {"cars", cars}};
  });
}

}  // namespace taiga
