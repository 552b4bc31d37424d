#pragma once

namespace taiga {

class VdxCarControllerV2;

/// The truck the player drives now: the controlled truck tagged "Player" (also while the autopilot drives
/// it, so its buttons stay on show), else the first controlled one no AI drives, or nullptr. The HUD
/// pieces read and switch it.
VdxCarControllerV2* FindPlayerVehicle();

}  // namespace taiga
