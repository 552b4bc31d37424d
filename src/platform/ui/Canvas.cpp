/*
 * Fixes a canvas's height in reference units and lets its width follow the screen's aspect.
 */
#include "platform/ui/Canvas.h"

#include "platform/ui/UiSystem.h"

namespace taiga {

TAIGA_REGISTER(Canvas)

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
  TAIGA_FIELDS(t, Canvas, referenceWidth, referenceHeight, sortingOrder);
}

void Canvas::OnCreated() { Engine::Current().System<UiSystem>(); }

Vector2 Canvas::size() const {
  float aspect = referenceWidth / referenceHeight;
  // Without a UI system the reference aspect stays.
  if (UiSystem* ui = Engine::Current().FindSystem<UiSystem>()) aspect = ui->screenAspect();
  return {referenceHeight * aspect, referenceHeight};
}

// A 1080-pixel-high screen with referenceHeight 720 gives 1.5.
float Canvas::scaleFactor() const {
  UiSystem* ui = Engine::Current().FindSystem<UiSystem>();
  float height = ui ? float(ui->screenHeight()) : referenceHeight;
  return height / referenceHeight;
}

}  // namespace taiga
