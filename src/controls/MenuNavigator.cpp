/*
 * Drives menu buttons from keyboard and gamepad input. Each frame OnFrame finds the top panel,
 * lists its pressable buttons and repairs the focus before it reads any input, so the handlers can
 * count on a focused button that is in the list. Moves go through Nearest, while next and previous
 * follow list order. PlaceFrame runs last and so draws the focus as this frame's input left it.
 */
#include "controls/MenuNavigator.h"

#include <algorithm>
#include <cmath>

#include "controls/MenuPanel.h"
#include "platform/input/Input.h"

namespace taiga {

TAIGA_REGISTER(MenuNavigator)

namespace {
constexpr float kFramePadding = 6;  ///< reference units the focus frame stands off its button
constexpr float kMinAlignment = 0.3f;  ///< cosine: a button at more than ~72 degrees off is not "that way"

Vector2 CentreOf(const Button& b) {
  const RectTransform* r = b.GetComponent<RectTransform>();
  return r ? r->center() : Vector2{};
}
}  // namespace

void MenuNavigator::Reflect(TypeBuilder<MenuNavigator>& t) {
  TAIGA_FIELDS(t, MenuNavigator, focusFrame, focused);
}

MenuPanel* MenuNavigator::TopPanel() {
  MenuPanel* top = nullptr;
  for (MenuPanel* p : Engine::Current().FindObjectsOfType<MenuPanel>()) top = p;  // later ones draw on top
  return top;
}

std::vector<Button*> MenuNavigator::Buttons(const MenuPanel& panel) {
  std::vector<Button*> out;
  // A button inside a nested panel belongs to that nearer panel and is left out here.
  for (Button* b : panel.GetComponentsInChildren<Button>())
    if (b->IsInteractable() && b->GetComponentInParent<MenuPanel>() == &panel) out.push_back(b);
  return out;
}

// Distance along the direction plus twice the distance across it: the button straight ahead wins over a
// nearer one off to the side.
Button* MenuNavigator::Nearest(const std::vector<Button*>& buttons, const Button& from, Vector2 direction) {
  const Vector2 origin = CentreOf(from);
  Button* best = nullptr;
  float bestScore = 0;
  for (Button* b : buttons) {
    if (b == &from) continue;
    const Vector2 d = CentreOf(*b) - origin;
    const float along = d.x * direction.x + d.y * direction.y;
    // The length test comes first, so buttons with practically the same centre never reach the
    // division.
    if (d.magnitude() < 1e-3f || along / d.magnitude() < kMinAlignment) continue;
    const float across = std::fabs(d.x * direction.y - d.y * direction.x);
    // Moving right, a button 100 units straight ahead scores 100, while one 40 ahead and 40 across
    // scores 40 + 80 = 120 and loses although it is nearer.
    const float score = along + 2 * across;
    if (!best || score < bestScore) {
      best = b;
      bestScore = score;
    }
  }
  return best;
}

// Needs a focused button, which OnFrame checks before calling. With nothing in that direction the
// focus stays, but the frame still appears.
void MenuNavigator::Move(const std::vector<Button*>& buttons, Vector2 direction) {
  keyboardUsed_ = true;
  if (Button* next = Nearest(buttons, *focused, direction)) focused = next;
}

void MenuNavigator::OnFrame() {
  MenuPanel* panel = TopPanel();
  std::vector<Button*> buttons = panel ? Buttons(*panel) : std::vector<Button*>{};
  // A different panel drops the old focus; an unset or unpressable firstSelected leaves it null
  // for the fallback below.
  if (panel != panel_.get()) {
    panel_ = panel;
    focused = panel && panel->firstSelected && panel->firstSelected->IsInteractable() ? panel->firstSelected.get() : nullptr;
  }
  // Also catches a focused button that was hidden or disabled since the last frame. Afterwards the
  // focus is either in the list or null.
  if (!focused || std::find(buttons.begin(), buttons.end(), focused.get()) == buttons.end())
    focused = buttons.empty() ? nullptr : buttons.front();
  if (panel && focused) {
    if (Input::GetButtonDown("UiUp")) Move(buttons, {0, -1});
    else if (Input::GetButtonDown("UiDown")) Move(buttons, {0, 1});
    else if (Input::GetButtonDown("UiLeft")) Move(buttons, {-1, 0});
    else if (Input::GetButtonDown("UiRight")) Move(buttons, {1, 0});
    else if (Input::GetButtonDown("UiNext")) {
      keyboardUsed_ = true;
      auto it = std::find(buttons.begin(), buttons.end(), focused.get());
      const bool back = Input::GetKey("Left Shift") || Input::GetKey("Right Shift");
      // Both directions wrap: with three buttons, stepping on from the third gives the first, and
      // stepping back from the first gives the third.
      if (back) focused = it == buttons.begin() ? buttons.back() : *(it - 1);
      else focused = it + 1 == buttons.end() ? buttons.front() : *(it + 1);
    } else if (Input::GetButtonDown("Submit")) {
      keyboardUsed_ = true;
      focused->Click();
    }
  }
  // Kept outside the focus check, so a panel with no pressable button still answers Cancel.
  if (panel && Input::GetButtonDown("Cancel"))
    if (Button* back = panel->ActiveBackButton()) back->Click();
  PlaceFrame();
}

void MenuNavigator::PlaceFrame() {
  if (!focusFrame) return;
  const RectTransform* target = focused ? focused->GetComponent<RectTransform>() : nullptr;
  const bool show = keyboardUsed_ && target && focused->object().activeInHierarchy();
  if (focusFrame->object().activeSelf() != show) focusFrame->object().SetActive(show);
  if (!show) return;
  const UiRect r = target->rect();
  const Affine2D m = target->localToCanvas();
  const Vector2 a = m.Apply(r.min), b = m.Apply(r.max);
  focusFrame->anchoredPosition = (a + b) * 0.5f;
  // Canvas corners (100, 40) and (300, 100) give a centre of (200, 70) and a size of 212 by 72.
  // The absolute values keep the size positive if the transform flips the corners.
  focusFrame->sizeDelta = {std::fabs(b.x - a.x) + 2 * kFramePadding, std::fabs(b.y - a.y) + 2 * kFramePadding};
}

}  // namespace taiga
