/*
 * Carries one pooled text from Show to its return to the pool. Show places it, stores its colour
 * and lifetime and starts Flash by its registered name; Flash then turns, raises and fades it
 * frame by frame.
 */
#include "progression/level/InGamePopup.h"

#include "platform/render/components/Camera.h"
#include "world/MonoPull.h"

namespace taiga {

TAIGA_REGISTER(InGamePopup)

void InGamePopup::Reflect(TypeBuilder<InGamePopup>& t) {
  TAIGA_FIELDS(t, InGamePopup, text, TTL, speed, fade_time)
      .Method("cr_Flash", &InGamePopup::Flash);
}

void InGamePopup::Show(Vector3 point, Color col, const std::string& val, float ttl) {
  object().SetActive(true);
  transform().SetPosition(point);
  if (text) {
    text->SetColor(col);
    text->text = val;
  }
  color_ = col;
  special_ttl_ = ttl != 0 ? ttl : TTL;
  StartRoutine("cr_Flash");
  if (text) text->sortingOrder = kSortingOrder;
}

float InGamePopup::AlphaAt(float t, float ttl, float fade) {
  // For a lifetime of 2 s and a fade of 0.5 s, alpha is 1 until 1.5 s and 0.25 / 0.5 = 0.5 at 1.75
  // s.
  return t >= ttl - fade ? (ttl - t) / fade : 1.0f;
}

void InGamePopup::FaceCamera() {
  Camera* camera = Camera::main();
  if (!camera) return;
  transform().LookAt(camera->transform().position());
  // Upright and facing the camera: the looked-at yaw turned round, no pitch or roll.
  transform().SetEulerAngles({0, transform().eulerAngles().y + 180, 0});
}

Routine InGamePopup::Flash() {
  float t = 0;
  const Color base = color_;
  while (t < special_ttl_) {
    FaceCamera();
    const float dt = Time::deltaTime();
    t += dt;
    transform().Translate(Vector3::up() * (speed * dt), true);
    // Alpha replaces the one given to Show; only red, green and blue are kept.
    if (text) text->SetColor(Color{base.r, base.g, base.b, AlphaAt(t, special_ttl_, fade_time)});
    co_await Wait::NextFrame();
  }
  if (MonoPull::Instance) MonoPull::Instance->Return(&object(), "Popup");
}

}  // namespace taiga
