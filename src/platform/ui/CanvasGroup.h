#pragma once

#include "platform/engine/Api.h"

namespace taiga {

/// Fades and locks a whole UI subtree: alpha multiplies the colour alpha of every image and label below
/// it; interactable false makes its buttons and scrollbars ignore pointers; blocksRaycasts false lets
/// pointers pass through its graphics. Nested groups multiply.
class CanvasGroup : public Component {
  TAIGA_COMPONENT(CanvasGroup)
 public:
  float alpha = 1;            ///< 0..1
  bool interactable = true;
  bool blocksRaycasts = true;

  static void Reflect(TypeBuilder<CanvasGroup>& t) {
    TAIGA_FIELDS(t, CanvasGroup, alpha, interactable, blocksRaycasts);
  }

  /// Product of the alphas of the enabled groups on `object` and its parents.
  static float AlphaAt(const SceneObject& object);
  /// False when an enabled group on `object` or a parent is not interactable.
  static bool InteractableAt(const SceneObject& object);
  /// False when an enabled group on `object` or a parent does not block raycasts.
  static bool BlocksRaycastsAt(const SceneObject& object);
};

}  // namespace taiga
