/*
 * Combines the settings of nested groups by walking from an object up to its root.
 */
#include "platform/ui/CanvasGroup.h"

namespace taiga {

TAIGA_REGISTER(CanvasGroup)

namespace {

// The walk starts at the object itself and skips disabled groups; when it finds none, the callers'
// starting values of 1 and true stand.
template <class F>
void ForEachGroup(const SceneObject& object, F f) {
  for (const Transform* t = &object.transform(); t; t = t->parent())
    for (CanvasGroup* g : t->object().GetComponents<CanvasGroup>())
      if (g->enabled()) f(*g);
}

}  // namespace

float CanvasGroup::AlphaAt(const SceneObject& object) {
  float a = 1;
  // Two nested alphas of 0.5 give 0.25.
  ForEachGroup(object, [&](const CanvasGroup& g) { a *= g.alpha; });
  return a;
}

bool CanvasGroup::InteractableAt(const SceneObject& object) {
  bool ok = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
  return ok;
}

bool CanvasGroup::BlocksRaycastsAt(const SceneObject& object) {
  bool ok = true;
  ForEachGroup(object, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
  return ok;
}

}  // namespace taiga
