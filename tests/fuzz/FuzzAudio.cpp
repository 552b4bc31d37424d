// Sound files: any bytes decode to a playable clip or are refused with a reason.
#include <cstdlib>

#include "platform/audio/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace taiga;
  std::string error;
  auto clip = AudioClip::FromWav(std::vector<uint8_t>(data, data + size), "fuzz", error);
  if (!clip && error.empty()) std::abort();
  if (clip && (clip->channels() < 1 || clip->channels() > 2 || clip->frequency() <= 0)) std::abort();
  return 0;
}
