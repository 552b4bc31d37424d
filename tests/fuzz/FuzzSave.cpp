// The save reader: any bytes decode or are refused with a reason; what decodes writes back and reads
// back as the same record.
#include <cstdlib>

#include "progression/profile/GameDataFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace taiga;
  const GameDataDecodeResult decoded = GameDataFormat::Decode(std::span(data, size));
  if (!decoded.ok) {
    if (decoded.error.empty()) std::abort();
    return 0;
  }
  const std::vector<uint8_t> again = GameDataFormat::Encode(decoded.data);
  const GameDataDecodeResult reread = GameDataFormat::Decode(again);
  if (!reread.ok || !(reread.data == decoded.data)) std::abort();
  return 0;
}
