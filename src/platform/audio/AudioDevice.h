#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/math/Vector3.h"

namespace taiga {

class AudioClip;

/// How one device voice sounds this frame.
struct VoiceSettings {
  Vector3 position;        ///< world metres (ignored when `positioned` is false)
  bool positioned = false; ///< false: heard at the listener, unattenuated
  float gain = 1;          ///< 0..1
  float pitch = 1;
  float minDistance = 1;   ///< metres
  float maxDistance = 500; ///< metres
  bool loop = false;
};

/// The sound card through OpenAL Soft: clips uploaded once as buffers, voices (AL sources) handed out by
/// id, and the listener. Open fails without a device and everything then stays silent; the audio system
/// keeps the playing state itself, so nothing else changes.
class AudioDevice {
 public:
  AudioDevice() = default;
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  /// Opens the default device; false (logged once) when there is none.
  bool Open();
  bool isOpen() const { return context_ != nullptr; }

  /// A new voice id, or 0 when the device has no more voices.
  unsigned NewVoice();
  void FreeVoice(unsigned voice);
  void Configure(unsigned voice, const VoiceSettings& settings);
  /// Starts `clip` on the voice from `offsetSeconds`.
  void Start(unsigned voice, const std::shared_ptr<AudioClip>& clip, float offsetSeconds);
  void Stop(unsigned voice);
  bool IsPlaying(unsigned voice) const;
  /// Listener pose in world axes (x right, y up, z forward).
  void SetListener(Vector3 position, Vector3 forward, Vector3 up);
  void SetMasterGain(float gain);

 private:
  unsigned Buffer(const std::shared_ptr<AudioClip>& clip);

  void* device_ = nullptr;   // ALCdevice
  void* context_ = nullptr;  // ALCcontext
  std::map<const AudioClip*, std::pair<std::shared_ptr<AudioClip>, unsigned>> buffers_;
};

}  // namespace taiga
