/*
 * Registers the emitter's tuning fields with reflection; a field missing from this list is not
 * registered here.
 */
#include "platform/render/ParticleSettings.h"

namespace taiga {

void ParticleSettings::Reflect(TypeBuilder<ParticleSettings>& t) {
  TAIGA_FIELDS(t, ParticleSettings, looping, duration, emissionEnabled, rateOverTime, startLifetime,
               startSpeed, startSize, startColor, endSizeFactor, gravityModifier, coneAngle, maxParticles,
               additive);
}

}  // namespace taiga
