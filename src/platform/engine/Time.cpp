/*
 * Holds one global clock that the getters read and the Internal functions advance. BeginFrame
 * moves scaled and real time once per frame; each physics step is bracketed by BeginPhysicsStep
 * and EndPhysicsStep. Between those two calls deltaTime and time answer with the physics values,
 * so the calls must stay paired.
 */
#include "platform/engine/Time.h"

#include <algorithm>

namespace taiga::Time {
namespace {

struct Clock {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  // Totals add up in double and are narrowed to float only when read, so small frame times are not
  // lost in a long run.
  double time = 0;
  double unscaledTime = 0;
  double fixedTime = 0;
  uint64_t frameCount = 0;
  uint64_t physicsSteps = 0;
  bool inPhysicsStep = false;
  float physicsAlpha = 0;
};

Clock gClock;

}  // namespace

float deltaTime() { return gClock.inPhysicsStep ? gClock.fixedDeltaTime : gClock.deltaTime; }
float unscaledDeltaTime() { return gClock.unscaledDeltaTime; }
float fixedDeltaTime() { return gClock.fixedDeltaTime; }
void SetFixedDeltaTime(float seconds) { gClock.fixedDeltaTime = std::max(seconds, 0.0001f); }
float timeScale() { return gClock.timeScale; }
void SetTimeScale(float scale) { gClock.timeScale = std::max(scale, 0.0f); }
float time() { return float(gClock.inPhysicsStep ? gClock.fixedTime : gClock.time); }
float unscaledTime() { return float(gClock.unscaledTime); }
float fixedTime() { return float(gClock.fixedTime); }
uint64_t frameCount() { return gClock.frameCount; }
uint64_t physicsStepCount() { return gClock.physicsSteps; }
bool inPhysicsStep() { return gClock.inPhysicsStep; }
float physicsAlpha() { return gClock.physicsAlpha; }

namespace Internal {

// Also puts the time scale and step length back to their defaults.
void Reset() { gClock = Clock{}; }

void BeginFrame(float realSeconds) {
  // The cap comes before scaling: a 0.5 s frame at scale 2 counts as 1/3 s real and 2/3 s scaled.
  gClock.unscaledDeltaTime = std::min(std::max(realSeconds, 0.0f), kMaxFrameTime);
  gClock.deltaTime = gClock.unscaledDeltaTime * gClock.timeScale;
  gClock.time += gClock.deltaTime;
  gClock.unscaledTime += gClock.unscaledDeltaTime;
  ++gClock.frameCount;
}

void BeginPhysicsStep() {
  gClock.inPhysicsStep = true;
  // Advanced before the hooks run, so with the default step the first one reads 0.02.
  gClock.fixedTime += gClock.fixedDeltaTime;
}

void SetPhysicsAlpha(float alpha) { gClock.physicsAlpha = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }

void EndPhysicsStep() {
  gClock.inPhysicsStep = false;
  ++gClock.physicsSteps;
}

}  // namespace Internal
}  // namespace taiga::Time
