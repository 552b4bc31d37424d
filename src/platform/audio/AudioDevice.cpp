/*
 * Wraps one OpenAL device and context so that callers deal in integer voice ids, plain settings
 * and shared clips. Open has to succeed before anything sounds; until then context_ is null and
 * the voice and listener calls do nothing. A voice comes from NewVoice, is shaped by Configure and
 * begins with Start, which takes the clip's buffer from a cache that is filled on first use.
 * Voices belong to the caller and should be freed before this object goes, because OpenAL refuses
 * to delete a buffer that a source still holds.
 */
#include "platform/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Log.h"

namespace taiga {

namespace {

// The game's axes are left-handed (z forward); OpenAL's are right-handed (z towards the listener).
void ToAl(Vector3 v, float out[3]) {
  out[0] = v.x;
  out[1] = v.y;
  // Flipping one axis changes the handedness: (1, 2, 3) becomes (1, 2, -3). It holds for
  // directions as well as points.
  out[2] = -v.z;
}

}  // namespace

AudioDevice::~AudioDevice() {
  if (!context_) return;
  // OpenAL calls act on the current context, so the buffers go before it is released.
  for (auto& [clip, entry] : buffers_) alDeleteBuffers(1, &entry.second);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(static_cast<ALCcontext*>(context_));
  alcCloseDevice(static_cast<ALCdevice*>(device_));
}

bool AudioDevice::Open() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    Log::Warning("no sound device: the game runs silent");
    return false;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    Log::Warning("sound device refused a context: the game runs silent");
    return false;
  }
  device_ = device;
  context_ = context;
  // With a reference distance of 1 and a maximum of 500, a source 10 m away plays at 1/10 gain.
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  return true;
}

unsigned AudioDevice::Buffer(const std::shared_ptr<AudioClip>& clip) {
  auto it = buffers_.find(clip.get());
  if (it != buffers_.end()) return it->second.second;
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip->samples().data(),
               ALsizei(clip->samples().size() * sizeof(int16_t)), clip->frequency());
  buffers_[clip.get()] = {clip, buffer};  // holding the clip keeps its address from being reused
  return buffer;
}

unsigned AudioDevice::NewVoice() {
  if (!context_) return 0;
  ALuint source = 0;
  // Clears any older error, so that the check below speaks for alGenSources alone.
  alGetError();
  alGenSources(1, &source);
  return alGetError() == AL_NO_ERROR ? source : 0;
}

void AudioDevice::FreeVoice(unsigned voice) {
  if (!context_ || !voice) return;
  alSourceStop(voice);
  alDeleteSources(1, &voice);
}

void AudioDevice::Configure(unsigned voice, const VoiceSettings& s) {
  if (!context_ || !voice) return;
  float p[3] = {0, 0, 0};
  if (s.positioned) ToAl(s.position, p);
  // A relative source at the origin stays on the listener wherever that moves.
  alSourcei(voice, AL_SOURCE_RELATIVE, s.positioned ? AL_FALSE : AL_TRUE);
  alSourcefv(voice, AL_POSITION, p);
  alSourcef(voice, AL_GAIN, std::max(0.0f, s.gain));
  alSourcef(voice, AL_PITCH, std::clamp(s.pitch, 0.01f, 4.0f));
  alSourcef(voice, AL_REFERENCE_DISTANCE, std::max(0.01f, s.minDistance));
  alSourcef(voice, AL_MAX_DISTANCE, std::max(s.minDistance, s.maxDistance));
  alSourcei(voice, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
}

void AudioDevice::Start(unsigned voice, const std::shared_ptr<AudioClip>& clip, float offsetSeconds) {
  if (!context_ || !voice || !clip) return;
  // OpenAL rejects a new buffer on a playing source, hence the stop first.
  alSourceStop(voice);
  alSourcei(voice, AL_BUFFER, ALint(Buffer(clip)));
  alSourcef(voice, AL_SEC_OFFSET, offsetSeconds);
  alSourcePlay(voice);
}

void AudioDevice::Stop(unsigned voice) {
  if (context_ && voice) alSourceStop(voice);
}

bool AudioDevice::IsPlaying(unsigned voice) const {
  if (!context_ || !voice) return false;
  ALint state = 0;
  alGetSourcei(voice, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

void AudioDevice::SetListener(Vector3 position, Vector3 forward, Vector3 up) {
  if (!context_) return;
  float p[3], o[6];
  ToAl(position, p);
  ToAl(forward, o);
  ToAl(up, o + 3);
  alListenerfv(AL_POSITION, p);
  alListenerfv(AL_ORIENTATION, o);
}

void AudioDevice::SetMasterGain(float gain) {
  if (context_) alListenerf(AL_GAIN, std::max(0.0f, gain));
}

}  // namespace taiga
