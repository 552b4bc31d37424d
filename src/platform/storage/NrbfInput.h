#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace taiga {

/// Thrown inside the reader for input it refuses; `NrbfReader::Read` turns it into a result and it
/// never leaves the storage layer.
class NrbfError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Bounds-checked little-endian cursor over the bytes of one stream. Every read past the end
/// throws NrbfError; string lengths are checked against the bytes left before anything is copied.
class NrbfInput {
 public:
  /// A cursor at the start of `bytes`, which must outlive it.
  explicit NrbfInput(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  /// Next byte.
  uint8_t Byte();
  /// Next little-endian 32-bit signed integer.
  int32_t Int32();
  /// Next LengthPrefixedString of at most `maxLength` bytes.
  std::string String(std::size_t maxLength);
  /// Bytes not read yet.
  std::size_t Remaining() const { return bytes_.size() - offset_; }
  /// Bytes read so far.
  std::size_t Offset() const { return offset_; }
  /// Size of the whole stream.
  std::size_t Size() const { return bytes_.size(); }
  /// Throws NrbfError with `what` and the current offset.
  [[noreturn]] void Fail(const std::string& what) const;

 private:
  void Need(std::size_t count) const;

  std::span<const uint8_t> bytes_;
  std::size_t offset_ = 0;
};

}  // namespace taiga
