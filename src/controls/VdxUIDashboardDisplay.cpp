/*
 * Copies the dashboard inputs to labels and lamps from a timed routine rather than on each frame.
 * Enabling starts the routine, and the first frame finds the inputs and restarts it; until then
 * Refresh returns without touching anything.
 */
#include "controls/VdxUIDashboardDisplay.h"

#include "controls/VdxDashboardInputs.h"

namespace taiga {

TAIGA_REGISTER(VdxUIDashboardDisplay)

namespace {
constexpr float kRefreshSeconds = 0.04f;  ///< 25 Hz

void Lamp(const Ref<UiImage>& image, bool on, Color onColor) {
  // White is the unlit state, so a lamp that goes off drops its tint.
  if (image) image->color = on ? onColor : Color::white();
}
}  // namespace

void VdxUIDashboardDisplay::Reflect(TypeBuilder<VdxUIDashboardDisplay>& t) {
  using C = VdxUIDashboardDisplay;
  TAIGA_FIELDS(t, C, inputs, RPMLabel, KMHLabel, GearLabel, ABS, ESP, Park, Headlights)
      .Method("DisplayLoop", &C::DisplayLoop);
}

void VdxUIDashboardDisplay::OnFirstFrame() {
  inputs = GetComponent<VdxDashboardInputs>();
  // The enabled hook already started one loop; one is enough.
  StopAllRoutines();
  StartRoutine("DisplayLoop");
}

void VdxUIDashboardDisplay::OnEnabled() {
  // Stopping first keeps a single loop running however often the display is enabled.
  StopAllRoutines();
  StartRoutine("DisplayLoop");
}

Routine VdxUIDashboardDisplay::DisplayLoop() {
  for (;;) {
    co_await Wait::Seconds(kRefreshSeconds);
    Refresh();
  }
}

std::string VdxUIDashboardDisplay::GearText(float gear, bool neutral) {
  // Neutral is tested first, so a change into reverse shows "N" until the flag clears.
  if (neutral) return "N";
  if (gear < 0) return "R";
  return TextFormat::Fixed0(gear + 1);
}

void VdxUIDashboardDisplay::Refresh() {
  if (!inputs) return;
  if (RPMLabel) RPMLabel->text = TextFormat::Fixed0(inputs->RPM);
  if (KMHLabel) KMHLabel->text = TextFormat::Fixed0(inputs->KMH);
  if (GearLabel) GearLabel->text = GearText(inputs->Gear, inputs->NGear);
  Lamp(ABS, inputs->ABS, Color::red());
  Lamp(ESP, inputs->ESP, Color::red());
  Lamp(Park, inputs->Park, Color::red());
  Lamp(Headlights, inputs->Headlights, Color::green());
}

}  // namespace taiga
