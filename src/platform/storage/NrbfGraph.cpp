#include "platform/storage/NrbfGraph.h"

#include <stdexcept>
#include <string>

namespace taiga {
namespace {

bool IsLink(NrbfMemberKind kind) {
  return kind == NrbfMemberKind::Object || kind == NrbfMemberKind::ObjectArray;
}

NrbfValue DefaultValue(NrbfMemberKind kind) {
  switch (kind) {
    case NrbfMemberKind::Int32:
      return int32_t{0};
    case NrbfMemberKind::Boolean:
      return false;
    default:
      return std::monostate{};
  }
}

std::optional<int32_t> LinkOf(const NrbfValue& value) {
  if (const auto* ref = std::get_if<NrbfRef>(&value)) return ref->index;
  return std::nullopt;
}

}  // namespace

int32_t NrbfGraph::Append(NrbfObject object) {
  objects_.push_back(std::move(object));
  return static_cast<int32_t>(objects_.size() - 1);
}

int32_t NrbfGraph::AddInstance(std::string_view className) {
  const NrbfClass* type = schema_->Find(className);
  if (type == nullptr) throw std::invalid_argument("no class " + std::string(className));
  NrbfObject object{type, false, {}};
  for (const NrbfMember& member : type->members) object.values.push_back(DefaultValue(member.kind));
  return Append(std::move(object));
}

int32_t NrbfGraph::AddArray(std::string_view elementClass, std::size_t length) {
  const NrbfClass* type = schema_->Find(elementClass);
  if (type == nullptr) throw std::invalid_argument("no class " + std::string(elementClass));
  return Append(NrbfObject{type, true, std::vector<NrbfValue>(length)});
}

const NrbfMember& NrbfGraph::Member(int32_t object, std::string_view member, NrbfMemberKind kind) const {
  const NrbfObject& owner = At(object);
  const int index = owner.isArray ? -1 : owner.type->MemberIndex(member);
  const bool kindMatches = index >= 0 && (owner.type->members[index].kind == kind ||
                                          (IsLink(kind) && IsLink(owner.type->members[index].kind)));
  if (!kindMatches) {
    throw std::invalid_argument(owner.type->name + " has no member " + std::string(member) +
                                " of the requested kind");
  }
  return owner.type->members[static_cast<std::size_t>(index)];
}

NrbfValue& NrbfGraph::Slot(int32_t object, std::string_view member, NrbfMemberKind kind) {
  Member(object, member, kind);
  NrbfObject& owner = objects_.at(static_cast<std::size_t>(object));
  return owner.values[static_cast<std::size_t>(owner.type->MemberIndex(member))];
}

void NrbfGraph::CheckTarget(std::optional<int32_t> target, const NrbfMember& member) const {
  if (!target) return;
  const NrbfObject& object = At(*target);
  const bool wantArray = member.kind == NrbfMemberKind::ObjectArray;
  if (object.isArray != wantArray || object.type->name != member.className) {
    throw std::invalid_argument("link of " + member.name + " to an object of the wrong type");
  }
}

void NrbfGraph::SetInt32(int32_t object, std::string_view member, int32_t value) {
  Slot(object, member, NrbfMemberKind::Int32) = value;
}

void NrbfGraph::SetBoolean(int32_t object, std::string_view member, bool value) {
  Slot(object, member, NrbfMemberKind::Boolean) = value;
}

void NrbfGraph::SetLink(int32_t object, std::string_view member, std::optional<int32_t> target) {
  CheckTarget(target, Member(object, member, NrbfMemberKind::Object));
  Slot(object, member, NrbfMemberKind::Object) =
      target ? NrbfValue(NrbfRef{*target}) : NrbfValue(std::monostate{});
}

void NrbfGraph::SetElement(int32_t array, std::size_t element, std::optional<int32_t> target) {
  NrbfObject& owner = objects_.at(static_cast<std::size_t>(array));
  if (!owner.isArray) throw std::invalid_argument(owner.type->name + " is not an array");
  if (target && (At(*target).isArray || At(*target).type != owner.type)) {
    throw std::invalid_argument("array of " + owner.type->name + " given an element of another type");
  }
  owner.values.at(element) = target ? NrbfValue(NrbfRef{*target}) : NrbfValue(std::monostate{});
}

int32_t NrbfGraph::GetInt32(int32_t object, std::string_view member) const {
  Member(object, member, NrbfMemberKind::Int32);
  const NrbfObject& owner = At(object);
  return std::get<int32_t>(owner.values[static_cast<std::size_t>(owner.type->MemberIndex(member))]);
}

bool NrbfGraph::GetBoolean(int32_t object, std::string_view member) const {
  Member(object, member, NrbfMemberKind::Boolean);
  const NrbfObject& owner = At(object);
  return std::get<bool>(owner.values[static_cast<std::size_t>(owner.type->MemberIndex(member))]);
}

std::optional<int32_t> NrbfGraph::GetLink(int32_t object, std::string_view member) const {
  Member(object, member, NrbfMemberKind::Object);
  const NrbfObject& owner = At(object);
  return LinkOf(owner.values[static_cast<std::size_t>(owner.type->MemberIndex(member))]);
}

std::optional<int32_t> NrbfGraph::GetElement(int32_t array, std::size_t element) const {
  const NrbfObject& owner = At(array);
  if (!owner.isArray) throw std::invalid_argument(owner.type->name + " is not an array");
  return LinkOf(owner.values.at(element));
}

}  // namespace taiga
