/*
 * Reports the truck's live state as text and draws it on the overlay. Lines reads the truck, its
 * wheels and the device tilt without changing the truck; Draw calls it, sizes a box from the
 * number of lines, prints them downwards and adds the pedal bars below. Missing sounds or wheels
 * show as zero values, so the number and order of lines stay the same for any truck.
 */
#include "vehicle/VehicleDiagnostics.h"

#include "platform/input/Input.h"
#include "platform/ui/Overlay.h"
#include "vehicle/VdxCarControllerV2.h"

namespace taiga {

namespace {
std::string Flag(bool b) { return b ? "True" : "False"; }
std::string Num(float v) { return TextFormat::General(v); }

// Adds six lines for one wheel. A null wheel still adds its six, built from zeros and an untouched
// WheelHit, so the rows below it do not move.
void WheelLines(std::vector<std::string>& out, const std::string& name, const WheelCollider* wheel) {
  WheelHit hit;
  if (wheel) wheel->GetGroundHit(hit);
  out.push_back(name + " Wheel RPM : " + Num(wheel ? wheel->rpm() : 0.0f));
  out.push_back(name + " Wheel Torque : " + Num(wheel ? wheel->motorTorque : 0.0f));
  out.push_back(name + " Wheel brake : " + Num(wheel ? wheel->brakeTorque : 0.0f));
  out.push_back(name + " Wheel Force : " + Num(hit.force));
  // Grip is what slip leaves over: a slip of 0.3 in either direction shows 0.7, and a slip of 1 or
  // more shows 0.
  out.push_back(name + " Wheel Sideways Grip : " + Num(1 - Mathf::Clamp01(Mathf::Abs(hit.sidewaysSlip))));
  out.push_back(name + " Wheel Forward Grip : " + Num(1 - Mathf::Clamp01(Mathf::Abs(hit.forwardSlip))));
}
}  // namespace

std::vector<std::string> VehicleDiagnostics::Lines(const VdxCarControllerV2& car) {
  std::vector<std::string> out;
  Vector3 tilt = Input::acceleration();
  out.push_back("Engine RPM : " + TextFormat::Fixed0(car.engineRPM));
  out.push_back("Engine Running : " + Flag(car.engineRunning));
  out.push_back("Engine Starter : " + Flag(car.engineStarting));
  out.push_back("Engine Sound On Volume: " + Num(car.engineSoundOn ? car.engineSoundOn->volume : 0.0f));
  out.push_back("Engine Sound On Pitch: " + Num(car.engineSoundOn ? car.engineSoundOn->pitch : 0.0f));
  out.push_back("Engine Sound Off Volume: " + Num(car.engineSoundOff ? car.engineSoundOff->volume : 0.0f));
  out.push_back("Engine Sound Off Pitch: " + Num(car.engineSoundOff ? car.engineSoundOff->pitch : 0.0f));
  out.push_back("Speed (KM/H) : " + TextFormat::Fixed0(car.speed));
  out.push_back("Steer Angle : " + Num(car.steerAngle));
  out.push_back("Automatic Shifting : " + Flag(car.automaticGear));
  // Gears count from 0 inside the truck and from 1 on screen, so currentGear 0 reads "1". N stands
  // for a change in progress.
  out.push_back(car.changingGear ? "Gear No : N" : "Gear No : " + TextFormat::Int(car.currentGear + 1));
  out.push_back("Mobile Horizontal Tilt : " + Num(tilt.x));
  out.push_back("Mobile Vertical Tilt : " + Num(tilt.y));
  WheelLines(out, "Front Left", car.FrontLeftWheelCollider.get());
  WheelLines(out, "Front Right", car.FrontRightWheelCollider.get());
  WheelLines(out, "Rear Left", car.RearLeftWheelCollider.get());
  WheelLines(out, "Rear Right", car.RearRightWheelCollider.get());
  out.push_back("Ground Material : " + EnumToString(car._groundMaterial));
  WheelHit ground;
  if (car.RearLeftWheelCollider) car.RearLeftWheelCollider->GetGroundHit(ground);
  // Ground grip is taken from one wheel, as the stiffness of the rear left wheel's forward
  // friction curve.
  out.push_back("Ground Grip : " + Num(car.RearLeftWheelCollider ? car.RearLeftWheelCollider->forwardFriction.stiffness : 0.0f));
  out.push_back("ABS: " + Flag(car.ABS) + ". Current State: " + Flag(car.ABSAct));
  out.push_back("TCS: " + Flag(car.TCS) + ". Current State: " + Flag(car.TCSAct));
  out.push_back("ESP: " + Flag(car.ESP) + ". Current State: " + Flag(car.ESPAct));
  return out;
}

void VehicleDiagnostics::Draw(VdxCarControllerV2& car) {
  if (!car.demoGUI) return;
  constexpr float kLineHeight = 15, kWidth = 260, kLeft = 10, kTop = 10;
  // Built before the box is drawn, because the box height depends on the line count.
  std::vector<std::string> lines = Lines(car);
  Overlay::SetFontSize(12);
  // The four extra rows hold the three bars and one spare row. With the present 42 lines the
  // height is 15 * 46 + 10 = 700. A further bar would use up the spare row.
  Overlay::Box({kLeft - 5, kTop - 5, kWidth + 10, kLineHeight * (lines.size() + 4) + 10});
  float y = kTop;
  for (const std::string& line : lines) {
    Overlay::Label({kLeft, y, kWidth, kLineHeight}, line);
    y += kLineHeight;
  }
  // Gas, brake and clutch as red, green and blue bars.
  struct Bar {
    const char* name;
    float value;
    Color color;
  } bars[] = {{"Gas", car.gasInput, Color::red()}, {"Brake", car.brakeInput, Color::green()},
              {"Clutch", car.clutchInput, Color::blue()}};
  for (const Bar& bar : bars) {
    OverlayStyle style = OverlayStyle::Named("Label");
    style.background = true;
    style.textColor = bar.color;
    // The label's width is the gauge: 20 at rest, 120 at half pedal, 220 at full. The clamp keeps
    // it inside the 260 wide column.
    Overlay::Label({kLeft, y, 20 + 200 * Mathf::Clamp01(bar.value), kLineHeight}, bar.name, style);
    y += kLineHeight;
  }
  Overlay::SetFontSize(16);
}
}  // namespace taiga
