#include "platform/render/ParticleSettings.h"

namespace taiga {

void ParticleSettings::Reflect(TypeBuilder<ParticleSettings>& t) {
  t.Field("looping", &ParticleSettings::looping)
      .Field("duration", &ParticleSettings::duration)
      .Field("emissionEnabled", &ParticleSettings::emissionEnabled)
      .Field("rateOverTime", &ParticleSettings::rateOverTime)
      .Field("startLifetime", &ParticleSettings::startLifetime)
      .Field("startSpeed", &ParticleSettings::startSpeed)
      .Field("startSize", &ParticleSettings::startSize)
      .Field("startColor", &ParticleSettings::startColor)
      .Field("endSizeFactor", &ParticleSettings::endSizeFactor)
      .Field("gravityModifier", &ParticleSettings::gravityModifier)
      .Field("coneAngle", &ParticleSettings::coneAngle)
      .Field("maxParticles", &ParticleSettings::maxParticles)
      .Field("additive", &ParticleSettings::additive);
}

}  // namespace taiga
