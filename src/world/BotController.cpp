/*
 * Keeps a limited number of pooled bots around the player. Init gathers the references and starts
 * a loop that, after each pause, returns distant bots to the pool and then adds at most one new
 * bot. A ray to the ground picks the place, and the layer it hits picks the bot set. Events from
 * the bots also take them off the active list or are passed on to listeners.
 */
#include "world/BotController.h"

#include <algorithm>

#include "core/Tags.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "core/LevelState.h"
#include "world/CarAI.h"
#include "world/MonoPull.h"

namespace taiga {

TAIGA_REGISTER(BotController)

void BotController::Reflect(TypeBuilder<BotController>& t) {
  TAIGA_FIELDS(t, BotController, max_spawn_radius, min_spawn_radius, destroy_radius_sqr, max_objects,
               respawn_cd, layer_mask, setOfBot)
      .Method("Init", &BotController::Init)
      .Method("Clear", &BotController::Clear)
      .Method("cr_SpawnCD", &BotController::cr_SpawnCD);
}

void BotController::OnDestroyed() {
  // A newer controller may have taken over Instance, so it is cleared only while it still points
  // here.
  if (Instance.get() == this) Instance = nullptr;
}

void BotController::Init() {
  Instance = this;
  nodes.clear();
  for (SceneObject* node : Engine::Current().FindAllWithTag(Tags::kNode)) nodes.push_back(node);
  objects_spawned.clear();
  all_inited_npc.clear();
  pull = MonoPull::Instance;
  player = LevelState::Current() ? LevelState::Current()->PlayerTruck() : nullptr;
  // The loop begins with a pause, so the bot sets filled on the next line are ready before its
  // first spawn.
  StartRoutine("cr_SpawnCD");
  FillSetOfBotDictitonary();
}

void BotController::FillSetOfBotDictitonary() {
  botSetDictionary.clear();
  for (const BotSet& set : setOfBot) {
    if (!set.objectWithAllowedLayer) continue;
    const int layer = set.objectWithAllowedLayer->layer;
    // On a duplicate layer the first set stays and the later one is only logged.
    if (botSetDictionary.count(layer)) {
      Log::Error("BotController: two bot sets on layer " + std::to_string(layer) + " (" +
                 set.objectWithAllowedLayer->name + ")");
      continue;
    }
    // The dictionary holds pointers into setOfBot, so that list must not change while they are in
    // use without filling the dictionary again.
    botSetDictionary[layer] = &set;
  }
}

Routine BotController::cr_SpawnCD() {
  for (;;) {
    co_await Wait::Seconds(respawn_cd);
    // A test scene's truck is registered after the level controller started the spawner.
    if (!player && LevelState::Current()) player = LevelState::Current()->PlayerTruck();
    // Recycling first frees places that the count below can use in the same pass.
    Recycle();
    if (int(objects_spawned.size()) < max_objects) Spawn();
  }
}

void BotController::Recycle() {
  if (!player) return;
  const Vector3 p = player->position();
  // Walk a copy so two far bots side by side are both returned in the same pass.
  const std::vector<NPCNode> out = objects_spawned;
  for (const NPCNode& node : out) {
    if (!node.obj) continue;
    const bool keep = node.npc && node.npc->dontDestroy;
    // Both sides are squared distances: a radius of 200 m needs destroy_radius_sqr = 40000. Bots
    // marked dontDestroy stay out at any distance.
    if (!keep && (node.obj->transform().position() - p).sqrMagnitude() > destroy_radius_sqr) ReturnInPull(node);
  }
}

void BotController::Spawn() {
  bool error = false;
  // This call also sets currentBotSet, which GetRndObject reads, so the position has to be found
  // before the key is drawn.
  const Vector3 position = GetRndSpawnPosition(error);
  if (error || !pull || !currentBotSet) return;
  const std::string key = GetRndObject();
  SceneObject* obj = pull->Pop(key);
  if (!obj) return;
  obj->transform().SetPosition(position);
  // The pool hands out the same objects again. Subscribing only on first sight keeps the handlers
  // from being added twice and firing twice.
  auto known = std::find_if(all_inited_npc.begin(), all_inited_npc.end(),
                            [&](const NPCNode& n) { return n.obj.get() == obj; });
  if (known == all_inited_npc.end()) {
    NPCNode node{obj, key, false, obj->GetComponent<CarAI>()};
    Subscribe(node);
    all_inited_npc.push_back(node);
    // push_back can move the elements, so the iterator is taken anew.
    known = all_inited_npc.end() - 1;
    OnInit.Invoke(node.npc.get());
  }
  objects_spawned.push_back(*known);
  // Init and OnSpawn run at each appearance, also for a reused bot, whereas OnInit fires once when
  // the object is first registered.
  if (known->npc) known->npc->Init();
  OnSpawn.Invoke(known->npc.get());
}

void BotController::Subscribe(NPCNode& node) {
  if (node.npc) {
    // The handlers capture a Ref and test it before each call instead of relying on a bare this.
    Ref<BotController> self = this;
    node.npc->OnDestroy.Add([self](CarAI* c) { if (self) self->OnNPCDestroy(c); });
    node.npc->OnDetached.Add([self](CarAI* c) { if (self) self->OnNPCDie(c); });
    node.npc->OnAttached.Add([self](CarAI* c) { if (self) self->OnNPCEaten(c); });
  }
  node.inited = true;
}

Vector3 BotController::GetRndSpawnPosition(bool& error) {
  error = false;
  const Vector3 p = player ? player->position() : Vector3::zero();
  // A qualifying draw is tested at the start of the next one, so the 100th draw is never tested.
  bool pending = false;
  Vector3 candidate;
  for (int draw = 0; draw < kSpawnDraws; ++draw) {
    if (pending) {
      RaycastHit hit;
      // The ray starts _aux_height above the player's own height, not above sea level, and ground
      // further down than kSpawnRayLength is not found.
      const Vector3 origin = p + Vector3(candidate.x, _aux_height, candidate.z);
      if (Physics::Raycast(origin, Vector3::down(), hit, kSpawnRayLength, uint32_t(layer_mask)) && AllowedSetOfBots(hit))
        return hit.point;
      pending = false;
    }
    const Vector2 d = Random::insideUnitCircle() * max_spawn_radius;
    // Draws fall in a disc of max_spawn_radius, and those within the minimum are dropped, which
    // leaves a ring. With 100 and 200 m about a quarter of them are lost; with a minimum at or
    // above the maximum none qualifies and the search ends in error.
    if (d.x * d.x + d.y * d.y > min_spawn_radius * min_spawn_radius) {
      candidate = {d.x, 0, d.y};
      pending = true;
    }
  }
  error = true;
  Log::Info("Err");
  return Vector3::zero();
}

bool BotController::AllowedSetOfBots(const RaycastHit& hit) {
  if (!hit.collider) return false;
  const int layer = hit.collider->object().layer;
  for (const auto& [setLayer, set] : botSetDictionary)
    if (set->objectWithAllowedLayer && set->objectWithAllowedLayer->layer == layer) {
      // The test has a side effect: it remembers the set of the layer that was hit for the key
      // draw in Spawn.
      currentBotSet = botSetDictionary[layer];
      return true;
    }
  return false;
}

std::string BotController::GetRndObject() const {
  if (!currentBotSet || currentBotSet->keys.empty()) return "";
  // The upper bound of the integer range is exclusive, so the index stays below the size.
  return currentBotSet->keys[size_t(Random::Range(0, int(currentBotSet->keys.size())))];
}

void BotController::ReturnInPull(const NPCNode& node) {
  if (pull) pull->Return(node.obj.get(), node.pull_key);
  auto it = std::find_if(objects_spawned.begin(), objects_spawned.end(),
                         [&](const NPCNode& n) { return n.obj.get() == node.obj.get(); });
  if (it != objects_spawned.end()) objects_spawned.erase(it);
}

// Returns the bots marked dontDestroy too. The list of known objects is kept, so a bot taken out
// again is not subscribed a second time.
void BotController::Clear() {
  for (const NPCNode& node : objects_spawned)
    if (pull) pull->Return(node.obj.get(), node.pull_key);
  objects_spawned.clear();
}

std::vector<CarAI*> BotController::GetSpawnedObjects() const {
  std::vector<CarAI*> out;
  for (const NPCNode& node : objects_spawned) out.push_back(node.npc.get());
  return out;
}

void BotController::OnNPCDestroy(CarAI* sender) {
  auto it = std::find_if(objects_spawned.begin(), objects_spawned.end(),
                         [&](const NPCNode& n) { return n.npc.get() == sender; });
  if (it != objects_spawned.end()) ReturnInPull(NPCNode(*it));
}

// Only passes the event on; the bot stays on the active list and counts towards max_objects until
// it is returned.
void BotController::OnNPCDie(CarAI* sender) { OnDeath.Invoke(sender); }

void BotController::OnNPCEaten(CarAI* sender) {
  if (!sender) return;
  auto it = std::find_if(objects_spawned.begin(), objects_spawned.end(),
                         [&](const NPCNode& n) { return n.obj.get() == &sender->object(); });
  if (it == objects_spawned.end()) return;
  // A copy is needed because ReturnInPull erases the list entry, and the node is still used for
  // the event afterwards. Listeners therefore see a list without this bot.
  const NPCNode node = *it;
  ReturnInPull(node);
  OnEated.Invoke(node.npc.get());
}

}  // namespace taiga
