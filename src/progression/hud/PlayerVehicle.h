#pragma once

namespace taiga {

class VdxCarControllerV2;

/// The truck the player drives now: the first active controller that the player controls (canControl)
/// and no AI drives, or nullptr. The HUD pieces read and switch it.
VdxCarControllerV2* FindPlayerVehicle();

}  // namespace taiga
