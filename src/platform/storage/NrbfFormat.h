#pragma once

#include <cstdint>

namespace taiga {

/// Record type bytes of the binary object-graph format (MS-NRBF 2.1.2.1). Only the records that a
/// save file of plain classes and class arrays uses are listed.
enum class NrbfRecord : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  ClassWithMembersAndTypes = 5,
  BinaryArray = 7,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySingleObject = 16,
};

/// How a member's type is described in a class record (MS-NRBF 2.1.2.2).
enum class NrbfBinaryType : uint8_t { Primitive = 0, Class = 4 };

/// Primitive type bytes (MS-NRBF 2.1.2.3) of the primitives the schema supports.
enum class NrbfPrimitive : uint8_t { Boolean = 1, Int32 = 8 };

/// BinaryArrayTypeEnumeration value of a one-dimensional array with lower bound 0.
inline constexpr uint8_t kNrbfSingleArray = 0;
/// Format version written in the stream header (major, minor).
inline constexpr int32_t kNrbfMajorVersion = 1;
inline constexpr int32_t kNrbfMinorVersion = 0;

}  // namespace taiga
