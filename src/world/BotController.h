#pragma once

#include <map>
#include <vector>

#include "platform/engine/Api.h"
#include "world/BotSet.h"
#include "world/NPCNode.h"

namespace taiga {

class CarAI;
class MonoPull;
struct RaycastHit;

/// Keeps `max_objects` bots (pooled traffic cars with a CarAI) in a ring around the player: every
/// `respawn_cd` seconds ("cr_SpawnCD") it returns the bots that are too far away to the pool and, while
/// fewer than `max_objects` are out, spawns one on the ground between `min_spawn_radius` and
/// `max_spawn_radius`, taking a kind from the BotSet of the ground's layer. It also holds every road node
/// of the level (objects tagged "Node"), where cars find their starting node. Initialised by the level
/// controller (its registered "Init").
class BotController : public Component {
  TAIGA_COMPONENT(BotController)
 public:
  static constexpr float _aux_height = 1000;  ///< m above the player the spawn rays start
  static inline Ref<BotController> Instance;  ///< the live spawner
  std::vector<Ref<SceneObject>> nodes;        ///< every "Node" object, set by Init
  float max_spawn_radius = 150;               ///< m
  float min_spawn_radius = 80;                ///< m
  float destroy_radius_sqr = 40000;           ///< m^2 beyond which a bot goes back
  int max_objects = 5;
  float respawn_cd = 2;                       ///< s
  int layer_mask = -1;                        ///< layers the spawn rays hit
  std::vector<BotSet> setOfBot;
  Ref<MonoPull> pull;                         ///< the pool, set by Init
  std::vector<NPCNode> objects_spawned;       ///< bots out, in spawn order
  std::vector<NPCNode> all_inited_npc;        ///< one per pooled object ever spawned
  Ref<Transform> player;                      ///< set by Init
  const BotSet* currentBotSet = nullptr;      ///< the set of the last accepted spawn point
  std::map<int, const BotSet*> botSetDictionary;  ///< sets by ground layer

  Event<CarAI*> OnDeath, OnInit, OnSpawn, OnEated;

  static constexpr int kSpawnDraws = 100;
  static constexpr float kSpawnRayLength = 1500;  ///< m

  static void Reflect(TypeBuilder<BotController>& t);
  void OnDestroyed() override;

  /// Nodes, pool and player; starts "cr_SpawnCD" and builds the sets by layer.
  void Init();
  /// The sets by the layer of their objectWithAllowedLayer (two sets on one layer: the first is kept
  /// and an error names the second).
  void FillSetOfBotDictitonary();
  /// One bot at a random ring position (nothing when none is found).
  void Spawn();
  /// A ground point in the ring whose layer has a set (that set becomes currentBotSet); on failure
  /// `error` is set, "Err" logged and the zero vector returned.
  Vector3 GetRndSpawnPosition(bool& error);
  bool AllowedSetOfBots(const RaycastHit& hit);
  /// A key of currentBotSet, drawn at random.
  std::string GetRndObject() const;
  /// Back to the pool and out of objects_spawned.
  void ReturnInPull(const NPCNode& node);
  /// Every bot back to the pool.
  void Clear();
  /// The drivers of the bots out, in spawn order.
  std::vector<CarAI*> GetSpawnedObjects() const;
  /// The spawn routine: wait, recycle the far bots, spawn one if fewer than max_objects are out.
  Routine cr_SpawnCD();

  void OnNPCDestroy(CarAI* sender);
  void OnNPCDie(CarAI* sender);
  void OnNPCEaten(CarAI* sender);

 private:
  void Subscribe(NPCNode& node);
  void Recycle();
};

}  // namespace taiga
