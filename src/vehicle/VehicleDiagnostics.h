#pragma once

#include <string>
#include <vector>

namespace taiga {

class VdxCarControllerV2;

/// The truck's diagnostic box (when `demoGUI` is set): engine, gearbox, wheels and aids as labelled lines,
/// with bars for gas, brake and clutch.
class VehicleDiagnostics {
 public:
  /// Draws the box on the immediate-mode overlay.
  static void Draw(VdxCarControllerV2& car);
  /// The box's lines, top to bottom.
  static std::vector<std::string> Lines(const VdxCarControllerV2& car);
};

}  // namespace taiga
