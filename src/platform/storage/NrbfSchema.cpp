/*
 * Finds classes and members by exact name, first match first, and verifies that a schema's names
 * resolve; members name their class as text, so classes may be added in any order and Check
 * belongs after the last Add.
 */
#include "platform/storage/NrbfSchema.h"

namespace taiga {

int NrbfClass::MemberIndex(std::string_view member) const {
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (members[i].name == member) return static_cast<int>(i);
  }
  return -1;
}

// Growing a deque at its end leaves earlier elements in place, which keeps returned references
// valid; a vector could move them.
const NrbfClass& NrbfSchema::Add(NrbfClass type) { return classes_.emplace_back(std::move(type)); }

const NrbfClass* NrbfSchema::Find(std::string_view name) const {
  for (const NrbfClass& type : classes_) {
    if (type.name == name) return &type;
  }
  return nullptr;
}

bool NrbfSchema::Check(std::string* error) const {
  const auto fail = [error](const std::string& text) {
    if (error != nullptr) *error = text;
    return false;
  };
  if (Root() == nullptr) return fail("schema root class '" + root_ + "' is not defined");
  for (const NrbfClass& type : classes_) {
    for (const NrbfMember& member : type.members) {
      const bool needsClass =
          member.kind == NrbfMemberKind::Object || member.kind == NrbfMemberKind::ObjectArray;
      if (needsClass && Find(member.className) == nullptr) {
        return fail(type.name + "." + member.name + " names undefined class '" + member.className + "'");
      }
    }
  }
  return true;
}

}  // namespace taiga
