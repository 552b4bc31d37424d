/*
 * Builds short mono sounds from formulas. Each recipe in Table gives a duration and a function of
 * time and noise, which Render samples at kRate, clamps and stores as 16-bit values. Make runs the
 * recipe on every call and caches nothing, so two calls give separate clips with equal samples.
 * That equality rests on Render creating a fresh Noise with the same starting state each time.
 */
#include "platform/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>

#include "platform/audio/AudioClip.h"

namespace taiga {

namespace {

constexpr float kTau = 6.2831853f;
constexpr float kRate = float(ClipSynth::kFrequency);

// A repeatable noise source: the same clip every run.
class Noise {
 public:
  float Next() {
    // Unsigned arithmetic wraps, so the overflow here is well defined and part of the generator.
    state_ = state_ * 1664525u + 1013904223u;
    // The top 24 bits divided by 2^23 give 0 up to 2, shifted to -1 up to 1; a state of 0x80000000
    // yields exactly 0.
    return float(state_ >> 8) / float(1u << 23) - 1.0f;
  }
  /// Noise through a one-pole low-pass; `k` 0..1, smaller is darker.
  float Low(float k) { return low_ += (Next() - low_) * k; }

 private:
  uint32_t state_ = 22222u;
  // The last filter output, carried between calls. From 0, a noise value of 0.5 with k at 0.1
  // moves it to 0.05, so a small k also makes the result quieter.
  float low_ = 0;
};

float Sine(float hz, float t) { return std::sin(kTau * hz * t); }
// Rises from -1 to 1 once per cycle, starting at 0: a quarter cycle gives 0.5, half a cycle drops
// to -1.
float Saw(float hz, float t) { return 2.0f * (hz * t - std::floor(hz * t + 0.5f)); }
float Square(float hz, float t) { return Sine(hz, t) >= 0 ? 1.0f : -1.0f; }

using Wave = std::function<float(float t, Noise& n)>;

std::shared_ptr<AudioClip> Render(const std::string& name, float seconds, const Wave& wave) {
  Noise noise;
  // The fraction is dropped: 0.15 s is 3307.5 frames and becomes 3307.
  int frames = int(seconds * kRate);
  std::vector<int16_t> samples(static_cast<size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    // Recipes may exceed full scale, and converting an out-of-range float to int16_t is undefined,
    // so the clamp must precede the cast.
    float v = std::clamp(wave(float(i) / kRate, noise), -1.0f, 1.0f);
    samples[size_t(i)] = int16_t(v * 32000.0f);
  }
  return std::make_shared<AudioClip>(name, 1, ClipSynth::kFrequency, std::move(samples));
}

// Loops last exactly one second and use whole-hertz tones, so their ends meet.
std::shared_ptr<AudioClip> EngineLoop(const std::string& name, float brightness) {
  return Render(name, 1.0f, [=](float t, Noise& n) {
    // Swings between 0 and 1 thirty times a second to pulse the 60 Hz tone.
    float firing = 0.5f + 0.5f * Sine(30, t);
    return 0.45f * Sine(60, t) * firing + 0.2f * brightness * Saw(120, t) + 0.15f * Sine(90, t) + 0.08f * n.Low(0.1f);
  });
}

std::shared_ptr<AudioClip> Jingle(const std::string& name, const std::vector<float>& notes, float step, float last) {
  // Needs at least one note, since size() - 1 would wrap on an empty list. Four notes with a step
  // of 0.15 and a last of 0.5 make 0.95 s.
  float total = step * float(notes.size() - 1) + last;
  return Render(name, total, [=](float t, Noise&) {
    // The last note may outlast a step, so the index is capped: at 0.8 s with a step of 0.15 it
    // would be 5, but four notes hold it at 3.
    size_t i = std::min(size_t(t / step), notes.size() - 1);
    float start = step * float(i), length = i + 1 == notes.size() ? last : step;
    // Each note fades in over 5 ms, which avoids a click, and decays to about 5% by its end.
    float local = t - start, envelope = std::exp(-3.0f * local / length) * std::min(1.0f, local * 200.0f);
    return 0.5f * envelope * (Sine(notes[i], t) + 0.3f * Sine(notes[i] * 2, t));
  });
}

const std::map<std::string, std::function<std::shared_ptr<AudioClip>(const std::string&)>>& Table() {
  static const std::map<std::string, std::function<std::shared_ptr<AudioClip>(const std::string&)>> table = {
      {"engine_on", [](const std::string& n) { return EngineLoop(n, 1.0f); }},
      {"engine", [](const std::string& n) { return EngineLoop(n, 1.0f); }},
      {"engine_off", [](const std::string& n) { return EngineLoop(n, 0.3f); }},
      {"engine_start", [](const std::string& n) {
         return Render(n, 1.2f, [](float t, Noise& nz) {
           // The tone's phase is hz * t, so a rising hz counts twice: the pitch heard is 40 +
           // 120t, reaching 124 Hz at 0.7 s.
           float whine = t < 0.7f ? 0.3f * Saw(40 + 60 * t, t) : 0.0f;
           float catchUp = t > 0.6f ? 0.5f * Sine(60, t) * std::exp(-2.0f * (t - 0.6f)) : 0.0f;
           return whine + catchUp + 0.05f * nz.Low(0.2f);
         });
       }},
      {"wind", [](const std::string& n) { return Render(n, 1.0f, [](float, Noise& nz) { return 0.6f * nz.Low(0.03f) * 4.0f; }); }},
      {"brake", [](const std::string& n) {
         return Render(n, 1.0f, [](float t, Noise& nz) { return 0.25f * Sine(2200, t) * (0.7f + 0.3f * Sine(7, t)) + 0.05f * nz.Next(); });
       }},
      {"horn", [](const std::string& n) {
         // The two squares add up to 2, 0 or -2, so the output is 0.4, 0 or -0.4.
         return Render(n, 1.0f, [](float t, Noise&) { return 0.25f * (Square(370, t) + Square(466, t)) * 0.8f; });
       }},
      {"skid", [](const std::string& n) {
         return Render(n, 1.0f, [](float t, Noise& nz) { return 0.3f * Sine(1000, t) * (0.5f + 0.5f * Sine(13, t)) + 0.3f * nz.Next(); });
       }},
      {"skid_asphalt", [](const std::string& n) {
         return Render(n, 1.0f, [](float t, Noise& nz) { return 0.3f * Sine(1000, t) * (0.5f + 0.5f * Sine(13, t)) + 0.3f * nz.Next(); });
       }},
      {"skid_grass", [](const std::string& n) { return Render(n, 1.0f, [](float, Noise& nz) { return 2.0f * nz.Low(0.08f); }); }},
      {"skid_sand", [](const std::string& n) { return Render(n, 1.0f, [](float, Noise& nz) { return 1.5f * nz.Low(0.25f); }); }},
      {"hydraulic", [](const std::string& n) {
         return Render(n, 1.0f, [](float t, Noise& nz) { return 0.35f * Sine(100, t) + 0.15f * Saw(200, t) + 0.2f * nz.Low(0.3f); });
       }},
      {"saw", [](const std::string& n) {
         return Render(n, 1.0f, [](float t, Noise& nz) { return 0.4f * Saw(150, t) * (0.8f + 0.2f * Sine(25, t)) + 0.2f * nz.Next(); });
       }},
      {"crash", [](const std::string& n) {
         return Render(n, 0.8f, [](float t, Noise& nz) {
           // At 0.8 s the decay is below 1%, so the cut at the end is hardly heard.
           return std::exp(-6.0f * t) * (0.7f * nz.Next() + 0.5f * Sine(55, t));
         });
       }},
      {"gear", [](const std::string& n) {
         return Render(n, 0.15f, [](float t, Noise& nz) { return std::exp(-40.0f * t) * (0.6f * nz.Next() + 0.4f * Sine(120, t)); });
       }},
      {"logfall", [](const std::string& n) {
         return Render(n, 1.2f, [](float t, Noise& nz) {
           // Here hz falls with time, so the pitch heard is 60 - 40t, down to 12 Hz at the end.
           return std::exp(-4.0f * t) * 0.8f * Sine(60 - 20 * t, t) + std::exp(-8.0f * t) * 0.4f * nz.Next();
         });
       }},
      {"win", [](const std::string& n) { return Jingle(n, {523.25f, 659.25f, 783.99f, 1046.5f}, 0.15f, 0.5f); }},
      {"fail", [](const std::string& n) { return Jingle(n, {392.0f, 329.63f, 261.63f}, 0.25f, 0.6f); }},
  };
  return table;
}

}  // namespace

std::shared_ptr<AudioClip> ClipSynth::Make(const std::string& name) {
  auto it = Table().find(name);
  return it == Table().end() ? nullptr : it->second(name);
}

const std::vector<std::string>& ClipSynth::names() {
  static const std::vector<std::string> list = [] {
    std::vector<std::string> n;
    // The map is ordered by key, so the names come out sorted.
    for (auto& [name, make] : Table()) n.push_back(name);
    return n;
  }();
  return list;
}

}  // namespace taiga
