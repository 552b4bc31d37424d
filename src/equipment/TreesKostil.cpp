/*
 * Pairs each object of the hierarchy with an upright log in a container of its own, in one pass
 * over a list taken beforehand.
 */
#include "equipment/TreesKostil.h"

#include "platform/physics/Collider.h"

namespace taiga {

namespace {

const Vector3 kUpright{-90, 0, 0};  ///< Euler degrees: the template's length (+Z) turned upwards

void Collect(Transform& t, std::vector<Transform*>& out) {
  out.push_back(&t);
  for (Transform* child : t.children()) Collect(*child, out);
}

}  // namespace

TAIGA_REGISTER(TreesKostil)

void TreesKostil::Reflect(TypeBuilder<TreesKostil>& t) {
  TAIGA_FIELDS(t, TreesKostil, treesContainer, log);
}

void TreesKostil::OnFirstFrame() {
  std::vector<Transform*> entries;
  // Listed first because the loop below moves entries to new parents, which would disturb a walk
  // over the live children.
  Collect(transform(), entries);
  Engine& engine = Engine::Current();
  for (size_t i = 0; i < entries.size(); ++i) {
    Transform& entry = *entries[i];
    // Done before the log is created, and the log goes beside the entry rather than under it, so
    // its colliders stay as the template has them.
    for (Collider* c : entry.object().GetComponentsInChildren<Collider>(true)) c->SetEnabled(false);
    const Vector3 at = entry.position();
    SceneObject* container = engine.CreateObject("Tree " + std::to_string(i));
    container->transform().SetPosition(at);
    SceneObject* copy = log ? engine.Instantiate(*log, at, Quaternion::Euler(kUpright)) : nullptr;
    container->transform().SetParent(treesContainer.get());
    entry.SetParent(&container->transform());
    if (!copy) continue;
    copy->transform().SetParent(&container->transform());
    copy->SetActive(true);  // a template kept switched off in the scene gives live logs
  }
}

}  // namespace taiga
