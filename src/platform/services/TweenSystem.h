#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/SystemOrder.h"
#include "platform/engine/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/services/Easing.h"

namespace taiga {

class CanvasGroup;
class Engine;
class Object;
class RectTransform;
class Transform;
class UiImage;

/// How a tween runs.
struct TweenOptions {
  Ease ease = Ease::Linear;
  bool unscaled = false;            ///< runs on real time, also while the game is paused
  float delay = 0;                  ///< seconds before it starts
  std::function<void()> onComplete; ///< called once after the last step (not when cancelled)
};

/// Fades and moves over time: UI image alpha, canvas group alpha, transform position, rect transform
/// anchored position, or any value through a function. Tweens step once a frame, after input and
/// before the components' frame hooks; a tween whose target is destroyed ends silently. Starting a tween
/// on a target does not stop others on it (the later one wins each frame). Loading a scene ends every
/// tween.
class TweenSystem : public EngineSystem {
 public:
  using Id = uint64_t;

  explicit TweenSystem(Engine& engine);
  int order() const override { return SystemOrder::kTweens; }
  void BeginFrame() override;
  void SceneUnloading() override { tweens_.clear(); }

  /// Calls `apply` with the eased fraction 0..1 each frame for `seconds`; ends with 1. `owner` (may be
  /// null) ends the tween when destroyed.
  Id Start(const Object* owner, float seconds, std::function<void(float)> apply, TweenOptions options = {});
  /// Fades the image's colour alpha from its current value to `alpha`.
  Id FadeAlpha(UiImage& image, float alpha, float seconds, TweenOptions options = {});
  Id FadeAlpha(CanvasGroup& group, float alpha, float seconds, TweenOptions options = {});
  /// Moves the world position from where it is to `to`.
  Id Move(Transform& transform, Vector3 to, float seconds, TweenOptions options = {});
  Id MoveAnchored(RectTransform& rect, Vector2 to, float seconds, TweenOptions options = {});

  void Cancel(Id id);
  /// Cancels every tween whose owner is `owner`.
  void CancelAll(const Object* owner);
  bool IsRunning(Id id) const;
  int count() const { return int(tweens_.size()); }

 private:
  struct Tween {
    Id id;
    Ref<Object> owner;
    bool hasOwner;
    float duration, elapsed = 0;
    std::function<void(float)> apply;
    TweenOptions options;
  };
  bool Step(Tween& t);

  std::vector<Tween> tweens_;
  Id nextId_ = 1;
};

}  // namespace taiga
