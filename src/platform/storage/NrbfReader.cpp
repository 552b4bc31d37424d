#include "platform/storage/NrbfReader.h"

#include <new>

namespace taiga {
namespace {

bool IsPrimitive(NrbfMemberKind kind) {
  return kind == NrbfMemberKind::Int32 || kind == NrbfMemberKind::Boolean;
}

uint8_t PrimitiveCode(NrbfMemberKind kind) {
  return static_cast<uint8_t>(kind == NrbfMemberKind::Int32 ? NrbfPrimitive::Int32
                                                            : NrbfPrimitive::Boolean);
}

[[noreturn]] void Refuse(const std::string& what) { throw NrbfError(what); }

}  // namespace

NrbfReadResult NrbfReader::Read(std::span<const uint8_t> bytes) {
  NrbfReadResult result;
  NrbfInput input(bytes);
  input_ = &input;
  graph_.emplace(schema_);
  ids_.clear();
  libraries_.clear();
  pending_.clear();
  depth_ = 0;
  try {
    const int32_t rootId = ReadHeader();
    ReadBody();
    Resolve();
    CheckRoot(rootId);
    result.ok = true;
    result.graph = std::move(graph_);
  } catch (const NrbfError& error) {
    result.error = error.what();
  } catch (const std::bad_alloc&) {
    result.error = "out of memory while reading";
  }
  graph_.reset();
  input_ = nullptr;
  return result;
}

int32_t NrbfReader::ReadHeader() {
  if (input_->Byte() != static_cast<uint8_t>(NrbfRecord::SerializedStreamHeader)) {
    input_->Fail("not a serialized object stream");
  }
  const int32_t rootId = input_->Int32();
  input_->Int32();  // header id, unused
  const int32_t major = input_->Int32();
  const int32_t minor = input_->Int32();
  if (major != kNrbfMajorVersion || minor != kNrbfMinorVersion) {
    input_->Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
  }
  return rootId;
}

void NrbfReader::ReadBody() {
  for (NrbfRecord record = NextRecord(); record != NrbfRecord::MessageEnd; record = NextRecord()) {
    ReadRecordObject(record, std::nullopt);
  }
  if (input_->Remaining() != 0) input_->Fail("data after the end record");
}

// The next record type, after any library records (which may stand before any record).
NrbfRecord NrbfReader::NextRecord() {
  while (true) {
    const uint8_t code = input_->Byte();
    switch (static_cast<NrbfRecord>(code)) {
      case NrbfRecord::BinaryLibrary:
        ReadLibrary();
        continue;
      case NrbfRecord::ClassWithId:
      case NrbfRecord::ClassWithMembersAndTypes:
      case NrbfRecord::BinaryArray:
      case NrbfRecord::MemberReference:
      case NrbfRecord::ObjectNull:
      case NrbfRecord::MessageEnd:
      case NrbfRecord::ObjectNullMultiple256:
      case NrbfRecord::ObjectNullMultiple:
      case NrbfRecord::ArraySingleObject:
        return static_cast<NrbfRecord>(code);
      default:
        input_->Fail("unsupported record type " + std::to_string(code));
    }
  }
}

void NrbfReader::ReadLibrary() {
  const int32_t id = input_->Int32();
  input_->String(limits_.maxNameLength);  // any library name is accepted
  if (!libraries_.insert(id).second)
    input_->Fail("library id " + std::to_string(id) + " declared twice");
}

// An instance or array record whose type byte was read; `expect` is what the position accepts
// (nullopt at the top level: any schema class or array).
int32_t NrbfReader::ReadRecordObject(NrbfRecord record, std::optional<Expect> expect) {
  if (++depth_ > limits_.maxDepth)
    input_->Fail("records nested deeper than " + std::to_string(limits_.maxDepth));
  const bool isArrayRecord =
      record == NrbfRecord::BinaryArray || record == NrbfRecord::ArraySingleObject;
  const bool isClassRecord =
      record == NrbfRecord::ClassWithMembersAndTypes || record == NrbfRecord::ClassWithId;
  if (!isArrayRecord && !isClassRecord) {
    input_->Fail(
        "unexpected record type " + std::to_string(int(record)) +
        (expect ? " where " + Describe(*expect) + " belongs" : std::string(" at the top level")));
  }
  if (expect && expect->array != isArrayRecord) {
    input_->Fail(std::string(isArrayRecord ? "an array" : "a class record") + " where " +
                 Describe(*expect) + " belongs");
  }
  const NrbfClass* expected = expect ? expect->type : nullptr;
  int32_t index = 0;
  switch (record) {
    case NrbfRecord::ClassWithMembersAndTypes:
      index = ReadClassWithMembersAndTypes(expected);
      break;
    case NrbfRecord::ClassWithId:
      index = ReadClassWithId(expected);
      break;
    case NrbfRecord::BinaryArray:
      index = ReadBinaryArray(expected);
      break;
    default:
      index = ReadArraySingleObject(expected);
      break;
  }
  --depth_;
  return index;
}

int32_t NrbfReader::ReadClassWithMembersAndTypes(const NrbfClass* expected) {
  const int32_t id = input_->Int32();
  const NrbfClass& type = ReadClassName(expected);
  const int32_t count = input_->Int32();
  if (count < 0 || static_cast<std::size_t>(count) != type.members.size()) {
    input_->Fail("class " + type.name + " stored with " + std::to_string(count) + " members, expected " +
                 std::to_string(type.members.size()));
  }
  ReadMemberNames(type);
  ReadMemberTypes(type);
  ReadLibraryId();
  const int32_t index =
      Register(id, NrbfObject{&type, false, std::vector<NrbfValue>(type.members.size())});
  ReadMemberValues(index);
  return index;
}

int32_t NrbfReader::ReadClassWithId(const NrbfClass* expected) {
  const int32_t id = input_->Int32();
  const int32_t metadataId = input_->Int32();
  const auto found = ids_.find(metadataId);
  if (found == ids_.end() || graph_->At(found->second).isArray) {
    input_->Fail("class record refers to unknown class id " + std::to_string(metadataId));
  }
  const NrbfClass& type = *graph_->At(found->second).type;
  if (expected != nullptr && &type != expected) {
    input_->Fail("a " + type.name + " where a " + expected->name + " belongs");
  }
  const int32_t index =
      Register(id, NrbfObject{&type, false, std::vector<NrbfValue>(type.members.size())});
  ReadMemberValues(index);
  return index;
}

const NrbfClass& NrbfReader::ReadClassName(const NrbfClass* expected) {
  const std::string name = input_->String(limits_.maxNameLength);
  const NrbfClass* type = schema_.Find(name);
  if (type == nullptr) input_->Fail("unknown class '" + name + "'");
  if (expected != nullptr && type != expected) {
    input_->Fail("a " + name + " where a " + expected->name + " belongs");
  }
  return *type;
}

const NrbfClass& NrbfReader::ClassByName(const std::string& name) {
  const NrbfClass* type = schema_.Find(name);
  if (type == nullptr) input_->Fail("unknown class '" + name + "'");
  return *type;
}

void NrbfReader::ReadMemberNames(const NrbfClass& type) {
  for (const NrbfMember& member : type.members) {
    const std::string name = input_->String(limits_.maxNameLength);
    if (name != member.name) {
      input_->Fail("class " + type.name + " has member '" + name + "' where '" + member.name +
                   "' belongs");
    }
  }
}

void NrbfReader::ReadMemberTypes(const NrbfClass& type) {
  for (const NrbfMember& member : type.members) {
    const uint8_t code = input_->Byte();
    const auto want = static_cast<uint8_t>(IsPrimitive(member.kind) ? NrbfBinaryType::Primitive
                                                                    : NrbfBinaryType::Class);
    if (code != want) {
      input_->Fail(type.name + "." + member.name + " stored with type kind " + std::to_string(code) +
                   ", expected " + std::to_string(want));
    }
  }
  for (const NrbfMember& member : type.members) ReadMemberType(type, member);
}

// The additional type information of one member must name exactly the schema's type.
void NrbfReader::ReadMemberType(const NrbfClass& type, const NrbfMember& member) {
  if (IsPrimitive(member.kind)) {
    const uint8_t code = input_->Byte();
    if (code != PrimitiveCode(member.kind)) {
      input_->Fail(type.name + "." + member.name + " stored as primitive type " + std::to_string(code));
    }
    return;
  }
  const std::string name = input_->String(limits_.maxNameLength);
  const std::string want = member.className + (member.kind == NrbfMemberKind::ObjectArray ? "[]" : "");
  if (name != want) {
    input_->Fail(type.name + "." + member.name + " stored as '" + name + "', expected '" + want + "'");
  }
  ReadLibraryId();
}

void NrbfReader::ReadLibraryId() {
  const int32_t id = input_->Int32();
  if (libraries_.count(id) == 0) input_->Fail("unknown library id " + std::to_string(id));
}

void NrbfReader::ReadMemberValues(int32_t index) {
  const NrbfClass& type = *graph_->At(index).type;
  for (std::size_t i = 0; i < type.members.size(); ++i) {
    const NrbfMember& member = type.members[i];
    NrbfValue value;
    if (member.kind == NrbfMemberKind::Int32) {
      value = input_->Int32();
    } else if (member.kind == NrbfMemberKind::Boolean) {
      const uint8_t byte = input_->Byte();
      if (byte > 1)
        input_->Fail(type.name + "." + member.name + " holds " + std::to_string(byte) +
                     ", not a boolean");
      value = byte == 1;
    } else {
      const Expect expect{schema_.Find(member.className), member.kind == NrbfMemberKind::ObjectArray};
      ReadLinkValue(index, i, expect);
      continue;
    }
    graph_->objects_[static_cast<std::size_t>(index)].values[i] = value;
  }
}

// A member that links to an object: null, a reference by id, or the object's record in place.
void NrbfReader::ReadLinkValue(int32_t object, std::size_t slot, Expect expect) {
  const NrbfRecord record = NextRecord();
  if (record == NrbfRecord::ObjectNull) {
    if (!expect.array && expect.type->isValueType)
      input_->Fail("null where " + Describe(expect) + " belongs");
    return;
  }
  if (record == NrbfRecord::MemberReference) {
    pending_.push_back(Pending{object, slot, input_->Int32(), expect});
    return;
  }
  const int32_t target = ReadRecordObject(record, expect);
  graph_->objects_[static_cast<std::size_t>(object)].values[slot] = NrbfRef{target};
}

int32_t NrbfReader::ReadBinaryArray(const NrbfClass* expected) {
  const int32_t id = input_->Int32();
  if (input_->Byte() != kNrbfSingleArray) input_->Fail("only one-dimensional arrays are supported");
  if (input_->Int32() != 1) input_->Fail("array rank other than 1");
  const int32_t length = ReadArrayLength();
  if (input_->Byte() != static_cast<uint8_t>(NrbfBinaryType::Class))
    input_->Fail("array of a non-class type");
  const NrbfClass& type = ClassByName(input_->String(limits_.maxNameLength));
  if (expected != nullptr && &type != expected) {
    input_->Fail("an array of " + type.name + " where an array of " + expected->name + " belongs");
  }
  ReadLibraryId();
  const int32_t index =
      Register(id, NrbfObject{&type, true, std::vector<NrbfValue>(static_cast<std::size_t>(length))});
  ReadElements(index);
  return index;
}

// An object[] array: its element class is the expected one, or, at the top level, that of the
// member that links to it (set in Resolve).
int32_t NrbfReader::ReadArraySingleObject(const NrbfClass* expected) {
  const int32_t id = input_->Int32();
  const int32_t length = ReadArrayLength();
  const int32_t index =
      Register(id, NrbfObject{expected, true, std::vector<NrbfValue>(static_cast<std::size_t>(length))});
  ReadElements(index);
  return index;
}

// Lengths are bounded by the limits and by the file: no allocation beyond what the file can fill.
int32_t NrbfReader::ReadArrayLength() {
  const int32_t length = input_->Int32();
  if (length < 0) input_->Fail("negative array length " + std::to_string(length));
  if (length > limits_.maxArrayLength || static_cast<std::size_t>(length) > input_->Size()) {
    input_->Fail("array length " + std::to_string(length) + " exceeds the limit");
  }
  return length;
}

void NrbfReader::ReadElements(int32_t index) {
  const std::size_t length = graph_->At(index).values.size();
  std::size_t next = 0;
  while (next < length) {
    const NrbfRecord record = NextRecord();
    if (record == NrbfRecord::ObjectNull || record == NrbfRecord::ObjectNullMultiple256 ||
        record == NrbfRecord::ObjectNullMultiple) {
      const int64_t nulls = record == NrbfRecord::ObjectNull              ? 1
                            : record == NrbfRecord::ObjectNullMultiple256 ? input_->Byte()
                                                                          : input_->Int32();
      if (nulls < 1 || static_cast<uint64_t>(nulls) > length - next)
        input_->Fail("null run outside the array");
      next += static_cast<std::size_t>(nulls);
      continue;
    }
    if (record == NrbfRecord::MemberReference) {
      pending_.push_back(Pending{index, next++, input_->Int32(), std::nullopt});
      continue;
    }
    const int32_t target = ReadRecordObject(record, Expect{graph_->At(index).type, false});
    graph_->objects_[static_cast<std::size_t>(index)].values[next++] = NrbfRef{target};
  }
}

int32_t NrbfReader::Register(int32_t id, NrbfObject object) {
  if (id == 0) input_->Fail("object id 0");
  if (ids_.count(id) != 0) input_->Fail("object id " + std::to_string(id) + " used twice");
  if (graph_->Size() >= limits_.maxObjects)
    input_->Fail("more than " + std::to_string(limits_.maxObjects) + " objects");
  const int32_t index = graph_->Append(std::move(object));
  ids_[id] = index;
  return index;
}

// Links every reference, types the object[] arrays by their members, then checks that every
// member and element lands on an object of its declared type.
void NrbfReader::Resolve() {
  std::vector<NrbfObject>& objects = graph_->objects_;
  for (const Pending& link : pending_) {
    const auto found = ids_.find(link.id);
    if (found == ids_.end()) Refuse("reference to missing object id " + std::to_string(link.id));
    objects[static_cast<std::size_t>(link.object)].values[link.slot] = NrbfRef{found->second};
    if (!link.expect) continue;
    NrbfObject& target = objects[static_cast<std::size_t>(found->second)];
    if (target.isArray && link.expect->array && target.type == nullptr) target.type = link.expect->type;
    if (target.isArray != link.expect->array || target.type != link.expect->type) {
      Refuse("object id " + std::to_string(link.id) + " is not " + Describe(*link.expect));
    }
  }
  for (const NrbfObject& object : objects) {
    if (!object.isArray) continue;
    if (object.type == nullptr) Refuse("an object array that no member uses");
    for (const NrbfValue& element : object.values) {
      const auto* ref = std::get_if<NrbfRef>(&element);
      const NrbfObject* target = ref ? &objects[static_cast<std::size_t>(ref->index)] : nullptr;
      if (target != nullptr && (target->isArray || target->type != object.type)) {
        Refuse("an array of " + object.type->name + " holds an object of another type");
      }
    }
  }
}

void NrbfReader::CheckRoot(int32_t rootId) {
  const auto found = ids_.find(rootId);
  if (found == ids_.end()) Refuse("root object id " + std::to_string(rootId) + " is missing");
  const NrbfObject& root = graph_->At(found->second);
  if (root.isArray || root.type != schema_.Root())
    Refuse("root object is not a " + schema_.Root()->name);
  graph_->root = found->second;
}

std::string NrbfReader::Describe(const Expect& expect) const {
  const std::string name = expect.type != nullptr ? expect.type->name : std::string("object");
  return expect.array ? "an array of " + name : "a " + name;
}

}  // namespace taiga
