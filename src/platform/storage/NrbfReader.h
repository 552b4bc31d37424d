#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/storage/NrbfFormat.h"
#include "platform/storage/NrbfGraph.h"
#include "platform/storage/NrbfInput.h"

namespace taiga {

/// Bounds the reader applies on top of the file's own size.
struct NrbfLimits {
  std::size_t maxDepth = 32;         ///< Records nested inside one another (inline values).
  std::size_t maxNameLength = 1024;  ///< Bytes of one class, member or library name.
  int32_t maxArrayLength = 65536;    ///< Elements of one array; never more than the file's bytes either.
  std::size_t maxObjects = 65536;    ///< Objects (instances and arrays) in one stream.
};

/// Outcome of `NrbfReader::Read`: the graph, or a one-line reason with the byte offset.
struct NrbfReadResult {
  bool ok = false;
  std::optional<NrbfGraph> graph;  ///< Set when `ok`; its root is an instance of the schema's root.
  std::string error;               ///< Why the stream was refused; empty when `ok`.
};

/// Reads a binary object-graph stream (MS-NRBF) against a schema. It accepts the records a
/// serializer writes for plain classes and one-dimensional class arrays (header, BinaryLibrary with
/// any name, ClassWithMembersAndTypes, ClassWithId, BinaryArray, ArraySingleObject, MemberReference,
/// ObjectNull and its run forms, MessageEnd). Every class record must match a schema class exactly
/// (name, member names, types, order); every length and count is bounded by `NrbfLimits` and by
/// the bytes of the stream before anything is allocated; references, also forward ones, must land on
/// an object of the declared type; nothing follows the end record. Only schema classes are built.
class NrbfReader {
 public:
  /// A reader over `schema`, which must outlive it and pass `NrbfSchema::Check`.
  explicit NrbfReader(const NrbfSchema& schema, NrbfLimits limits = {})
      : schema_(schema), limits_(limits) {}

  /// Parses `bytes`; never throws for any content.
  NrbfReadResult Read(std::span<const uint8_t> bytes);

 private:
  /// What a value position accepts: an instance of `type`, or an array of `type` when `array`.
  struct Expect {
    const NrbfClass* type = nullptr;
    bool array = false;
  };
  /// A link read as an id, resolved once every record is read.
  struct Pending {
    int32_t object = 0;
    std::size_t slot = 0;
    int32_t id = 0;
    std::optional<Expect> expect;  ///< What a member accepts; nullopt for array elements.
  };

  int32_t ReadHeader();
  void ReadBody();
  NrbfRecord NextRecord();
  void ReadLibrary();
  int32_t ReadRecordObject(NrbfRecord record, std::optional<Expect> expect);
  int32_t ReadClassWithMembersAndTypes(const NrbfClass* expected);
  int32_t ReadClassWithId(const NrbfClass* expected);
  const NrbfClass& ReadClassName(const NrbfClass* expected);
  void ReadMemberNames(const NrbfClass& type);
  void ReadMemberTypes(const NrbfClass& type);
  void ReadMemberType(const NrbfClass& type, const NrbfMember& member);
  void ReadLibraryId();
  void ReadMemberValues(int32_t index);
  void ReadLinkValue(int32_t object, std::size_t slot, Expect expect);
  int32_t ReadBinaryArray(const NrbfClass* expected);
  int32_t ReadArraySingleObject(const NrbfClass* expected);
  int32_t ReadArrayLength();
  void ReadElements(int32_t index);
  int32_t Register(int32_t id, NrbfObject object);
  void Resolve();
  void CheckRoot(int32_t rootId);
  const NrbfClass& ClassByName(const std::string& name);
  std::string Describe(const Expect& expect) const;

  const NrbfSchema& schema_;
  NrbfLimits limits_;
  NrbfInput* input_ = nullptr;
  std::optional<NrbfGraph> graph_;
  std::unordered_map<int32_t, int32_t> ids_;  ///< Stream object id -> graph index.
  std::set<int32_t> libraries_;               ///< Library ids declared so far.
  std::vector<Pending> pending_;
  std::size_t depth_ = 0;
};

}  // namespace taiga
