/*
 * Turns an object graph into a byte stream by working through a queue of objects. Write queues the
 * root, and while one object is written its links either embed the target on the spot or give it
 * an id and queue it, until the queue runs dry. Object ids, inline ids and the library id come
 * from one counter, and the id maps ensure that a referenced object is queued once and a class
 * described once. All of this state belongs to a single Write call, which resets it at the start.
 */
#include "platform/storage/NrbfWriter.h"

namespace taiga {

std::vector<uint8_t> NrbfWriter::Write(const NrbfGraph& graph) {
  graph_ = &graph;
  bytes_.clear();
  lastId_ = 0;
  libraryId_ = 0;
  ids_.clear();
  classIds_.clear();
  pending_.clear();
  // The header carries the root's id, so the root is registered before any byte goes out; from a
  // zeroed counter it gets id 1, and the library then takes 2.
  const int32_t rootId = IdOf(graph.root);
  Record(NrbfRecord::SerializedStreamHeader);
  Int32(rootId);
  Int32(-1);  // header id: unused by readers, the reference serializer writes -1
  Int32(kNrbfMajorVersion);
  Int32(kNrbfMinorVersion);
  while (!pending_.empty()) {
    const int32_t index = pending_.front();
    pending_.pop_front();
    const NrbfObject& object = graph.At(index);
    if (object.isArray) {
      WriteArray(object, ids_.at(index));
    } else {
      WriteInstance(object, ids_.at(index));
    }
  }
  Record(NrbfRecord::MessageEnd);
  graph_ = nullptr;
  return std::move(bytes_);
}

// Reference objects get the next positive id when first met and are queued; later links reuse it.
int32_t NrbfWriter::IdOf(int32_t index) {
  const auto found = ids_.find(index);
  if (found != ids_.end()) return found->second;
  ids_[index] = ++lastId_;
  pending_.push_back(index);
  return lastId_;
}

void NrbfWriter::EnsureLibrary() {
  if (libraryId_ != 0) return;
  libraryId_ = ++lastId_;
  Record(NrbfRecord::BinaryLibrary);
  Int32(libraryId_);
  String(libraryName_);
}

void NrbfWriter::WriteInstance(const NrbfObject& object, int32_t id) {
  EnsureLibrary();
  const auto known = classIds_.find(object.type);
  if (known != classIds_.end()) {
    Record(NrbfRecord::ClassWithId);
    Int32(id);
    Int32(known->second);
  } else {
    // Recorded before the member values are written, so an instance of the same class reached
    // inside them already uses the short form. The id is negative when that first instance was an
    // inline one.
    classIds_[object.type] = id;
    WriteClassRecord(*object.type, id);
  }
  for (std::size_t i = 0; i < object.values.size(); ++i) {
    WriteMemberValue(object.type->members[i], object.values[i]);
  }
}

void NrbfWriter::WriteClassRecord(const NrbfClass& type, int32_t id) {
  Record(NrbfRecord::ClassWithMembersAndTypes);
  Int32(id);
  String(type.name);
  Int32(static_cast<int32_t>(type.members.size()));
  for (const NrbfMember& member : type.members) String(member.name);
  // The format stores names, type bytes and extra type details as three separate runs, hence the
  // repeated passes in the same member order.
  for (const NrbfMember& member : type.members) {
    const bool primitive =
        member.kind == NrbfMemberKind::Int32 || member.kind == NrbfMemberKind::Boolean;
    Byte(static_cast<uint8_t>(primitive ? NrbfBinaryType::Primitive : NrbfBinaryType::Class));
  }
  for (const NrbfMember& member : type.members) WriteMemberType(member);
  Int32(libraryId_);
}

// The additional type information of one member: the primitive type, or the class and library.
void NrbfWriter::WriteMemberType(const NrbfMember& member) {
  switch (member.kind) {
    case NrbfMemberKind::Int32:
      Byte(static_cast<uint8_t>(NrbfPrimitive::Int32));
      break;
    case NrbfMemberKind::Boolean:
      Byte(static_cast<uint8_t>(NrbfPrimitive::Boolean));
      break;
    case NrbfMemberKind::Object:
      String(member.className);
      Int32(libraryId_);
      break;
    case NrbfMemberKind::ObjectArray:
      String(member.className + "[]");
      Int32(libraryId_);
      break;
  }
}

void NrbfWriter::WriteMemberValue(const NrbfMember& member, const NrbfValue& value) {
  if (member.kind == NrbfMemberKind::Int32) {
    Int32(std::get<int32_t>(value));
  } else if (member.kind == NrbfMemberKind::Boolean) {
    Byte(std::get<bool>(value) ? 1 : 0);
  } else if (const auto* ref = std::get_if<NrbfRef>(&value)) {
    WriteLink(ref->index);
  } else {
    Record(NrbfRecord::ObjectNull);
  }
}

// Value types are written in place, each with a fresh negative id; others by reference.
void NrbfWriter::WriteLink(int32_t target) {
  const NrbfObject& object = graph_->At(target);
  if (!object.isArray && object.type->isValueType) {
    // Inline ids take the next counter value negated: after id 4 comes -5. The target is not
    // entered in `ids_`, so two links to one value object write two copies.
    WriteInstance(object, -++lastId_);
    return;
  }
  const int32_t id = IdOf(target);
  Record(NrbfRecord::MemberReference);
  Int32(id);
}

void NrbfWriter::WriteArray(const NrbfObject& array, int32_t id) {
  EnsureLibrary();
  Record(NrbfRecord::BinaryArray);
  Int32(id);
  Byte(kNrbfSingleArray);
  Int32(1);  // rank
  Int32(static_cast<int32_t>(array.values.size()));
  Byte(static_cast<uint8_t>(NrbfBinaryType::Class));
  String(array.type->name);
  Int32(libraryId_);
  int32_t nulls = 0;
  for (const NrbfValue& element : array.values) {
    const auto* ref = std::get_if<NrbfRef>(&element);
    // Nulls are only counted here and flushed before the next link or after the loop: null, null,
    // A, null becomes a run of two, the link, then a single ObjectNull.
    if (ref == nullptr) {
      ++nulls;
      continue;
    }
    WriteNulls(nulls);
    nulls = 0;
    WriteLink(ref->index);
  }
  WriteNulls(nulls);
}

void NrbfWriter::WriteNulls(int32_t count) {
  if (count == 1) {
    Record(NrbfRecord::ObjectNull);
  } else if (count > 1 && count < 256) {
    Record(NrbfRecord::ObjectNullMultiple256);
    Byte(static_cast<uint8_t>(count));
  } else if (count >= 256) {
    // A count of 256 no longer fits the one-byte form, so it is stored in four bytes.
    Record(NrbfRecord::ObjectNullMultiple);
    Int32(count);
  }
}

void NrbfWriter::Int32(int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<uint8_t>(bits >> shift));
}

// LengthPrefixedString: the UTF-8 byte count in 7-bit groups, low group first, then the bytes.
void NrbfWriter::String(const std::string& text) {
  auto length = static_cast<uint32_t>(text.size());
  while (length >= 0x80) {
    // The high bit says another group follows: 300 gives 0xAC, then 0x02.
    Byte(static_cast<uint8_t>(length | 0x80));
    length >>= 7;
  }
  Byte(static_cast<uint8_t>(length));
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

}  // namespace taiga
