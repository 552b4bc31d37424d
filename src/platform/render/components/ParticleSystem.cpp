/*
 * Drives an emitter from the component's settings and the object's current transform, once per
 * frame and on each manual burst.
 */
#include "platform/render/components/ParticleSystem.h"

#include "platform/engine/Transform.h"

namespace taiga {

TAIGA_REGISTER(ParticleSystem)

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
  TAIGA_FIELDS(t, ParticleSystem, playOnAwake, settings);
}

void ParticleSystem::OnCreated() {
  if (playOnAwake) emitter_.Play();
}

void ParticleSystem::OnFrame() {
  emitter_.settings = settings;
  emitter_.Simulate(Time::deltaTime(), transform().localToWorldMatrix());
}

void ParticleSystem::Emit(int count) {
  // Copied here as well, so a burst uses settings changed since the last frame.
  emitter_.settings = settings;
  emitter_.Emit(count, transform().localToWorldMatrix());
}

}  // namespace taiga
