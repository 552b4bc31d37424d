#include "platform/storage/NrbfInput.h"

namespace taiga {

void NrbfInput::Fail(const std::string& what) const {
  throw NrbfError(what + " (at byte " + std::to_string(offset_) + ")");
}

void NrbfInput::Need(std::size_t count) const {
  if (count > Remaining()) Fail("file ends early");
}

uint8_t NrbfInput::Byte() {
  Need(1);
  return bytes_[offset_++];
}

int32_t NrbfInput::Int32() {
  Need(4);
  uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(bytes_[offset_++]) << (8 * i);
  return static_cast<int32_t>(bits);
}

// The length is 7 bits per byte, low group first, at most five bytes (MS-NRBF 2.1.1.6).
std::string NrbfInput::String(std::size_t maxLength) {
  uint64_t length = 0;
  for (int group = 0;; ++group) {
    if (group == 5) Fail("string length takes more than five bytes");
    const uint8_t byte = Byte();
    length |= static_cast<uint64_t>(byte & 0x7f) << (7 * group);
    if ((byte & 0x80) == 0) break;
  }
  if (length > maxLength) Fail("string of " + std::to_string(length) + " bytes is too long");
  Need(static_cast<std::size_t>(length));
  std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_),
                   static_cast<std::size_t>(length));
  offset_ += static_cast<std::size_t>(length);
  return text;
}

}  // namespace taiga
