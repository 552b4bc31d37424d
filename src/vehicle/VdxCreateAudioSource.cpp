/*
 * Builds a child object with a configured audio source, optionally plays it, and can schedule its
 * removal through a routine running on that same source.
 */
#include "vehicle/VdxCreateAudioSource.h"

#include "platform/engine/Api.h"

namespace taiga {

namespace {
constexpr int kPriority = 128;
constexpr float kFully3D = 1;
constexpr const char* kContainerName = "All Audio Sources";

/// Removes a finished one-shot. Runs on the one-shot's own source, so it ends with that object.
Routine DestroyAfter(Ref<SceneObject> object, float seconds) {
  co_await Wait::Seconds(seconds);
  if (object) Destroy(object.get());
}
}  // namespace

AudioSource* VdxCreateAudioSource::NewAudioSource(SceneObject& go, const std::string& audioName, float minDistance,
                                                  float maxDistance, float volume, const AudioClipRef& audioClip,
                                                  bool loop, bool playNow, bool destroyAfterFinished) {
  SceneObject* holder = Engine::Current().CreateObject(audioName, &go.transform());
  holder->transform().SetPositionAndRotation(go.transform().position(), go.transform().rotation());
  auto* source = holder->AddComponent<AudioSource>();
  source->priority = kPriority;
  source->minDistance = minDistance;
  source->maxDistance = maxDistance;
  source->volume = volume;
  source->clip = audioClip;
  source->loop = loop;
  source->spatialBlend = kFully3D;
  if (playNow) source->Play();
  // The countdown starts here whether or not playNow is set, and loop does not extend it: a 2 s
  // clip loses its object after 2 s. Without a clip there is no length to wait for, so the caller
  // must not keep the returned source beyond this frame.
  if (destroyAfterFinished) {
    if (audioClip) source->StartRoutine(DestroyAfter(holder, audioClip->length()));
    else Destroy(holder);
  }
  // Without such a container the holder stays directly under go, where it was created.
  if (Transform* container = go.transform().Find(kContainerName)) holder->transform().SetParent(container);
  return source;
}

}  // namespace taiga
