/*
 * Builds an object pool from the scene tree and lends its objects out by category name. Init has
 * to run before Pop, since it fills the maps in which keys are looked up. Pop takes the first free
 * node in list order and falls back on Extend, while Return undoes a Pop by clearing the node's
 * flag and deactivating the object.
 */
#include "world/MonoPull.h"

namespace taiga {

TAIGA_REGISTER(MonoPull)

void MonoPull::Reflect(TypeBuilder<MonoPull>& t) { t.Method("Init", &MonoPull::Init); }

void MonoPull::Init() {
  Instance = this;
  hash.clear();
  aux.clear();
  for (Transform* category : transform().children()) {
    const std::string& key = category->object().name;
    auto& nodes = hash[key];
    aux[key] = category->childCount() > 0 ? &category->GetChild(0)->object() : nullptr;
    // Starts at 1 because child 0 is the template, which is copied but not handed out itself.
    for (int i = 1; i < category->childCount(); ++i) {
      auto node = std::make_unique<PullNode>();
      node->obj = &category->GetChild(i)->object();
      nodes.push_back(std::move(node));
    }
  }
}

SceneObject* MonoPull::Pop(const std::string& key) {
  auto it = hash.find(key);
  if (it == hash.end()) {
    Log::Error("MonoPull: no category '" + key + "'");
    return nullptr;
  }
  PullNode* free = nullptr;
  for (auto& node : it->second)
    if (!node->active) { free = node.get(); break; }
  if (!free) free = Extend(key);
  if (!free || !free->obj) return nullptr;
  free->active = true;
  free->obj->SetActive(true);
  return free->obj.get();
}

PullNode* MonoPull::Extend(const std::string& key) {
  SceneObject* templ = aux[key].get();
  if (!templ) {
    Log::Error("MonoPull: category '" + key + "' has no template");
    return nullptr;
  }
  auto node = std::make_unique<PullNode>();
  // The copy becomes a sibling of the template, and its node starts free; Pop marks it as taken.
  node->obj = Engine::Current().Instantiate(*templ, templ->transform().parent());
  PullNode* raw = node.get();
  hash[key].push_back(std::move(node));
  return raw;
}

void MonoPull::Return(SceneObject* obj, const std::string& key) {
  auto it = hash.find(key);
  if (it == hash.end() || !obj) return;
  for (auto& node : it->second)
    if (node->obj.get() == obj) {
      node->active = false;
      obj->SetActive(false);
      return;
    }
}

void MonoPull::Return(SceneObject* obj) {
  // The keyed overload changes only the node's state, not the map or its lists.
  for (auto& [key, nodes] : hash)
    for (auto& node : nodes)
      if (node->obj.get() == obj) { Return(obj, key); return; }
}

}  // namespace taiga
