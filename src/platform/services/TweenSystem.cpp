#include "platform/services/TweenSystem.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiImage.h"

namespace taiga {

TweenSystem::TweenSystem(Engine&) {}

TweenSystem::Id TweenSystem::Start(const Object* owner, float seconds, std::function<void(float)> apply,
                                   TweenOptions options) {
  Tween t{nextId_++, const_cast<Object*>(owner), owner != nullptr, std::max(0.0f, seconds), 0, std::move(apply),
          std::move(options)};
  tweens_.push_back(std::move(t));
  return tweens_.back().id;
}

TweenSystem::Id TweenSystem::FadeAlpha(UiImage& image, float alpha, float seconds, TweenOptions options) {
  const float from = image.color.a;
  UiImage* target = &image;
  return Start(&image, seconds, [=](float k) { target->color.a = from + (alpha - from) * k; }, std::move(options));
}

TweenSystem::Id TweenSystem::FadeAlpha(CanvasGroup& group, float alpha, float seconds, TweenOptions options) {
  const float from = group.alpha;
  CanvasGroup* target = &group;
  return Start(&group, seconds, [=](float k) { target->alpha = from + (alpha - from) * k; }, std::move(options));
}

TweenSystem::Id TweenSystem::Move(Transform& transform, Vector3 to, float seconds, TweenOptions options) {
  const Vector3 from = transform.position();
  Transform* target = &transform;
  return Start(&transform, seconds, [=](float k) { target->SetPosition(from + (to - from) * k); }, std::move(options));
}

TweenSystem::Id TweenSystem::MoveAnchored(RectTransform& rect, Vector2 to, float seconds, TweenOptions options) {
  const Vector2 from = rect.anchoredPosition;
  RectTransform* target = &rect;
  return Start(&rect, seconds, [=](float k) { target->anchoredPosition = from + (to - from) * k; },
               std::move(options));
}

void TweenSystem::Cancel(Id id) {
  std::erase_if(tweens_, [&](const Tween& t) { return t.id == id; });
}

void TweenSystem::CancelAll(const Object* owner) {
  std::erase_if(tweens_, [&](const Tween& t) { return t.hasOwner && t.owner.get() == owner; });
}

bool TweenSystem::IsRunning(Id id) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.id == id; });
}

// Frame times add up with rounding (ten frames of 0.02 s make 0.19999999 s), so a tween that is within
// this of its end has ended; otherwise it would take one more frame than its duration says.
constexpr float kEndTolerance = 1e-5f;

// True when the tween is over (done or its owner gone).
bool TweenSystem::Step(Tween& t) {
  if (t.hasOwner && !t.owner) return true;
  float dt = t.options.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
  if (t.options.delay > 0) {
    t.options.delay -= dt;
    if (t.options.delay > kEndTolerance) return false;
    dt = std::max(0.0f, -t.options.delay);
    t.options.delay = 0;
  }
  t.elapsed += dt;
  float k = t.duration > 0 ? t.elapsed / t.duration : 1.0f;
  if (k >= 1.0f - kEndTolerance) k = 1.0f;
  t.apply(Evaluate(t.options.ease, k));
  return k >= 1.0f;
}

// Completion callbacks run after the pass, so they may start new tweens (a fade in followed by a fade out).
void TweenSystem::BeginFrame() {
  std::vector<std::function<void()>> completed;
  std::vector<Tween> running = std::move(tweens_);
  tweens_.clear();
  for (Tween& t : running) {
    bool ownerGone = t.hasOwner && !t.owner;
    if (!Step(t)) { tweens_.push_back(std::move(t)); continue; }
    if (!ownerGone && t.options.onComplete) completed.push_back(std::move(t.options.onComplete));
  }
  for (auto& done : completed) done();
}

}  // namespace taiga
