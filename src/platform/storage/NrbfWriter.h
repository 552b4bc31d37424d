#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/storage/NrbfFormat.h"
#include "platform/storage/NrbfGraph.h"

namespace taiga {

/// Writes an object graph in the binary object-graph format (MS-NRBF) the way the reference
/// serializer does: header, one library, the root instance, then every referenced object in the
/// order it was first met (breadth first). Value-type instances are written inline with negative
/// ids; a class's first instance carries its member names and types, later ones only refer to it.
/// Null runs in arrays use ObjectNull / ObjectNullMultiple256 / ObjectNullMultiple.
class NrbfWriter {
 public:
  /// Library (assembly) name recorded for every class, e.g. "Game, Version=0.0.0.0, ...".
  explicit NrbfWriter(std::string libraryName) : libraryName_(std::move(libraryName)) {}

  /// The bytes of `graph`, starting at `graph.root`.
  std::vector<uint8_t> Write(const NrbfGraph& graph);

 private:
  void WriteInstance(const NrbfObject& object, int32_t id);
  void WriteClassRecord(const NrbfClass& type, int32_t id);
  void WriteMemberType(const NrbfMember& member);
  void WriteMemberValue(const NrbfMember& member, const NrbfValue& value);
  void WriteArray(const NrbfObject& array, int32_t id);
  void WriteNulls(int32_t count);
  void WriteLink(int32_t target);
  int32_t IdOf(int32_t index);
  void EnsureLibrary();
  void Byte(uint8_t value) { bytes_.push_back(value); }
  void Record(NrbfRecord record) { Byte(static_cast<uint8_t>(record)); }
  void Int32(int32_t value);
  void String(const std::string& text);

  std::string libraryName_;
  const NrbfGraph* graph_ = nullptr;
  std::vector<uint8_t> bytes_;
  int32_t lastId_ = 0;                            ///< Ids (objects and library) are handed out in order.
  int32_t libraryId_ = 0;                         ///< 0 until the library record is written.
  std::map<int32_t, int32_t> ids_;                ///< Object index -> id of reference objects.
  std::map<const NrbfClass*, int32_t> classIds_;  ///< Class -> id of its first written instance.
  std::deque<int32_t> pending_;                   ///< Referenced objects not written yet.
};

}  // namespace taiga
