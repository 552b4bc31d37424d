#pragma once

#include "platform/engine/Component.h"
#include "platform/render/ParticleEmitter.h"

namespace taiga {

/// Particles emitted from the object along its +Z (exhaust smoke, dust, sparks), simulated every frame
/// on scaled time, headless too, so isEmitting and particle counts behave the same with or without a
/// window. Content fields are the emitter's settings.
class ParticleSystem : public Component {
  TAIGA_COMPONENT(ParticleSystem)
 public:
  bool playOnAwake = true;
  ParticleSettings settings;

  static void Reflect(TypeBuilder<ParticleSystem>& t);
  void OnCreated() override;
  void OnFrame() override;

  void Play() { emitter_.Play(); }
  void Stop(bool clear = false) { emitter_.Stop(clear); }
  void Emit(int count);
  bool isPlaying() const { return emitter_.isPlaying(); }
  bool isEmitting() const { return emitter_.isEmitting(); }
  /// The emission switch.
  void SetEmissionEnabled(bool enabled) { settings.emissionEnabled = enabled; }
  int particleCount() const { return emitter_.particleCount(); }
  const ParticleEmitter& emitter() const { return emitter_; }

 private:
  ParticleEmitter emitter_;
};

}  // namespace taiga
