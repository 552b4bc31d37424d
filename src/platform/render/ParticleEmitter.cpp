/*
 * Simulates particles on the CPU and turns them into billboard triangles. Simulate moves and
 * removes the live particles, then spawns what the rate owes; BuildSprites reads the result
 * without changing it. Two flags carry the state: stopped_ ends emission, while playing_ stays set
 * until the last particle is gone.
 */
#include "platform/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

namespace taiga {

namespace {
constexpr float kGravity = 9.81f;
}  // namespace

void ParticleEmitter::Play() {
  // Does nothing while already running; after a Stop it restarts the cycle and keeps particles
  // that are still alive.
  if (!stopped_ && playing_) return;
  playing_ = true;
  stopped_ = false;
  time_ = 0;
  emitCarry_ = 0;
}

void ParticleEmitter::Stop(bool clear) {
  stopped_ = true;
  if (clear) particles_.clear();
  if (particles_.empty()) playing_ = false;
}

bool ParticleEmitter::isEmitting() const {
  return playing_ && !stopped_ && settings.emissionEnabled && (settings.looping || time_ < settings.duration);
}

// xorshift32: cheap, seeded per emitter.
float ParticleEmitter::NextFloat() {
  // A zero state would stay zero through these shifts, which is why the constructor turns seed 0
  // into 1.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // 24 bits fit a float exactly; the result can be both 0 and 1.
  return float(rng_ & 0xFFFFFF) / float(0xFFFFFF);
}

void ParticleEmitter::Spawn(const Matrix4x4& toWorld) {
  if (int(particles_.size()) >= settings.maxParticles) return;
  // Uniform direction inside the cone around +Z.
  float half = Mathf::Clamp(settings.coneAngle, 0.0f, 90.0f) * Mathf::kDeg2Rad;
  // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone's cap
  // instead of crowding them at the axis.
  float cosTheta = 1.0f - NextFloat() * (1.0f - std::cos(half));
  float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
  float phi = NextFloat() * 2.0f * Mathf::kPi;
  Vector3 local{sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
  Particle p;
  p.position = toWorld.MultiplyPoint3x4(Vector3::zero());
  p.velocity = toWorld.MultiplyVector(local).normalized() * settings.startSpeed;
  // The floor keeps the division of age by lifetime in BuildSprites away from zero.
  p.lifetime = std::max(settings.startLifetime, 1e-3f);
  particles_.push_back(p);
}

void ParticleEmitter::Emit(int count, const Matrix4x4& toWorld) {
  for (int i = 0; i < count; ++i) Spawn(toWorld);
  // stopped_ is left alone, so a burst on a stopped emitter ends playing once its particles die.
  if (count > 0) playing_ = true;
}

void ParticleEmitter::Simulate(float dt, const Matrix4x4& toWorld) {
  if (dt <= 0.0f) return;
  Vector3 gravity{0, -kGravity * settings.gravityModifier * dt, 0};
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (isEmitting()) {
    emitCarry_ += std::max(settings.rateOverTime, 0.0f) * dt;
    // At rate 10 and dt 0.016 each step adds 0.16; the seventh reaches 1.12, spawns one and
    // carries 0.12. Particles refused by maxParticles are not owed later.
    int due = int(emitCarry_);
    emitCarry_ -= float(due);
    for (int i = 0; i < due; ++i) Spawn(toWorld);
  }
  time_ += dt;
  if (settings.looping && settings.duration > 0.0f) time_ = std::fmod(time_, settings.duration);
  bool finished = stopped_ || (!settings.looping && time_ >= settings.duration);
  if (finished && particles_.empty()) playing_ = false;
}

SpriteBatch ParticleEmitter::BuildSprites(const Quaternion& cameraRotation) const {
  SpriteBatch batch;
  batch.shape = SpriteShape::SoftDisc;
  batch.blend = settings.additive ? BlendMode::Additive : BlendMode::Alpha;
  Vector3 right = cameraRotation * Vector3::right(), up = cameraRotation * Vector3::up();
  batch.vertices.reserve(particles_.size() * 6);
  for (const Particle& p : particles_) {
    float life = p.age / p.lifetime;
    float size = settings.startSize * Mathf::Lerp(1.0f, settings.endSizeFactor, life) * 0.5f;
    Color c = settings.startColor;
    // Full alpha until life 0.8, then a linear fade: 0.9 gives half.
    c.a *= Mathf::Clamp01((1.0f - life) * 5.0f);
    Vector3 r = right * size, u = up * size;
    SpriteVertex v[4] = {{p.position - r - u, c, {0, 0}}, {p.position + r - u, c, {1, 0}},
                         {p.position + r + u, c, {1, 1}}, {p.position - r + u, c, {0, 1}}};
    batch.vertices.insert(batch.vertices.end(), {v[0], v[1], v[2], v[0], v[2], v[3]});
  }
  return batch;
}

}  // namespace taiga
