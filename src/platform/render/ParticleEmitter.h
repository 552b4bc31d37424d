#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/render/ParticleSettings.h"
#include "platform/render/RenderFrame.h"

namespace taiga {

/// One live particle (world space).
struct Particle {
  Vector3 position;
  Vector3 velocity;  ///< m/s
  float age = 0;     ///< seconds since emission
  float lifetime = 1;
};

/// A CPU-simulated particle system drawn as camera-facing billboards. Play starts emitting, Stop ends
/// emission and lets the live particles run out; the system keeps playing until the last one dies.
/// Its random numbers come from its own generator, so particles never shift the game's random sequence.
class ParticleEmitter {
 public:
  ParticleSettings settings;

  explicit ParticleEmitter(uint32_t seed = 1) : rng_(seed ? seed : 1) {}

  void Play();
  /// Stops emitting; live particles finish their lives (or vanish at once with `clear`).
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  /// Emits now, whatever the emission switch says.
  void Emit(int count, const Matrix4x4& emitterToWorld);
  /// Advances by dt seconds: ages and moves particles, emits by rate while emitting.
  void Simulate(float dt, const Matrix4x4& emitterToWorld);

  /// Playing: started and not yet finished (live particles after Stop still count).
  bool isPlaying() const { return playing_; }
  /// Emitting: playing, not stopped, emission on, and within the duration unless looping.
  bool isEmitting() const;
  int particleCount() const { return int(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  /// Billboards facing a camera with this rotation, fading out over the last fifth of each life.
  SpriteBatch BuildSprites(const Quaternion& cameraRotation) const;

 private:
  float NextFloat();
  void Spawn(const Matrix4x4& emitterToWorld);

  std::vector<Particle> particles_;
  uint32_t rng_;
  float time_ = 0;         // seconds into the current cycle
  float emitCarry_ = 0;    // fraction of a particle owed by the rate
  bool playing_ = false;
  bool stopped_ = true;
};

}  // namespace taiga
