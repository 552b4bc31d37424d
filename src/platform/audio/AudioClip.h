#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/FieldCodec.h"

namespace taiga {

/// A sound in memory: 16-bit samples, one or two channels interleaved. Loaded from WAV files of
/// content/sounds or synthesized by name (ClipSynth); shared by every source that plays it. (No content
/// needs compressed sound, so there is no OGG decoder to be fed a hostile file.)
class AudioClip {
 public:
  AudioClip(std::string clipName, int channels, int frequency, std::vector<int16_t> samples);

  std::string name;  ///< asset name, the key content and the sound manager use

  int channels() const { return channels_; }
  int frequency() const { return frequency_; }  ///< samples per second per channel
  const std::vector<int16_t>& samples() const { return samples_; }
  /// Sample frames (one sample per channel each).
  int frameCount() const { return channels_ > 0 ? int(samples_.size()) / channels_ : 0; }
  /// Seconds at pitch 1.
  float length() const { return frequency_ > 0 ? float(frameCount()) / float(frequency_) : 0.0f; }

  /// Largest sound file read (about six minutes of 16-bit stereo at 44.1 kHz).
  static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

  /// Decodes a RIFF WAVE file (PCM 8/16 bit or 32-bit float, mono or stereo) of at most
  /// `kMaxFileBytes`; nullptr with `error` set when the bytes are not one.
  static std::shared_ptr<AudioClip> FromWav(const std::vector<uint8_t>& bytes, const std::string& name,
                                            std::string& error);
  /// Reads a .wav file (a regular file of at most `kMaxFileBytes`); nullptr (and a logged warning)
  /// when it cannot.
  static std::shared_ptr<AudioClip> Load(const std::string& path, const std::string& name);

 private:
  int channels_;
  int frequency_;
  std::vector<int16_t> samples_;
};

/// How content and components hold a clip.
using AudioClipRef = std::shared_ptr<AudioClip>;

/// A clip field is written in content as its asset name: "horn" (content/sounds/horn.wav, or the
/// synthesized clip of that name).
template <>
struct FieldCodec<AudioClipRef> {
  static const char* Name() { return "audio clip"; }
  static void Read(const Json& v, AudioClipRef& out, LoadContext& c);
  static void Write(const AudioClipRef& v, Json& out, SaveContext&);
};

}  // namespace taiga
