#pragma once

#include <cstdint>

namespace taiga {

/// The engine clock. Scaled values stand still while the time scale is 0. Inside a physics-step hook
/// deltaTime() reads fixedDeltaTime().
namespace Time {

/// Seconds of the current frame, scaled (fixedDeltaTime inside a physics step).
float deltaTime();
/// Seconds of the current frame, real time capped at 1/3 s, not scaled.
float unscaledDeltaTime();
/// The physics step length in seconds (default 0.02).
float fixedDeltaTime();
void SetFixedDeltaTime(float seconds);
/// Global time scale: 1 normal, 0 paused (no physics steps, scaled waits stop).
float timeScale();
void SetTimeScale(float scale);
/// Scaled seconds since the run began, at the start of this frame (or of this physics step).
float time();
/// Real seconds since the run began.
float unscaledTime();
/// Scaled seconds of simulated physics.
float fixedTime();
/// Frames since the run began (the first frame is 1).
uint64_t frameCount();
/// Physics steps since the run began.
uint64_t physicsStepCount();
/// True while physics-step hooks run.
bool inPhysicsStep();
/// Fraction 0..1 of a physics step the scaled time has run past the last step (for drawing between steps).
float physicsAlpha();

/// The largest real frame time one frame may account for.
inline constexpr float kMaxFrameTime = 1.0f / 3.0f;

// Written only by the engine's frame loop.
namespace Internal {
void Reset();
void BeginFrame(float realSeconds);
void BeginPhysicsStep();
void EndPhysicsStep();
void SetPhysicsAlpha(float alpha);
}  // namespace Internal

}  // namespace Time
}  // namespace taiga
