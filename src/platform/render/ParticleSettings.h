#pragma once

#include "platform/engine/Reflection.h"
#include "platform/math/Color.h"

namespace taiga {

/// Tuning of a particle emitter, as content sets it ({"settings": {"rateOverTime": 20, ...}}). Particles
/// leave along the emitter's +Z inside a cone and live in world space once emitted.
struct ParticleSettings {
  TAIGA_RECORD(ParticleSettings)
  bool looping = true;
  float duration = 5.0f;          ///< seconds of one emission cycle
  bool emissionEnabled = true;    ///< the emission switch (exhaust smoke, dust)
  float rateOverTime = 10.0f;     ///< particles per second (0..10000)
  float startLifetime = 2.0f;     ///< seconds
  float startSpeed = 5.0f;        ///< m/s along the emission direction
  float startSize = 1.0f;         ///< metres, billboard width
  Color startColor = Color::white();
  float endSizeFactor = 1.0f;     ///< size at the end of life relative to the start (growing smoke > 1)
  float gravityModifier = 0.0f;   ///< fraction of 9.81 m/s^2 pulling down
  float coneAngle = 25.0f;        ///< half angle in degrees of the emission cone (0 = a straight jet)
  int maxParticles = 1000;        ///< live particles at most
  bool additive = false;          ///< glow instead of alpha blending

  static void Reflect(TypeBuilder<ParticleSettings>& t);
};

}  // namespace taiga
