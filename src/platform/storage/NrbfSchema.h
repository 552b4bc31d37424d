#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace taiga {

/// Type of one class member as the object-graph format stores it.
enum class NrbfMemberKind {
  Int32,        ///< 32-bit signed integer.
  Boolean,      ///< One byte, 0 or 1.
  Object,       ///< An instance of `NrbfMember::className`, or null for a reference class.
  ObjectArray,  ///< A one-dimensional array of `NrbfMember::className` instances, or null.
};

/// One member of a class: its stored name, kind and, for objects and arrays, the class.
struct NrbfMember {
  std::string name;                             ///< Stored member name, compared exactly.
  NrbfMemberKind kind = NrbfMemberKind::Int32;  ///< How the value is stored.
  std::string className;  ///< Instance class (Object) or element class (ObjectArray); else empty.
};

/// One class of the schema, with its members in stored order.
struct NrbfClass {
  std::string name;                 ///< Stored class name, compared exactly.
  bool isValueType = false;         ///< Written inline in its owner (enums, structs), never shared.
  std::vector<NrbfMember> members;  ///< In stored order.

  /// Index of the member called `member`, or -1.
  int MemberIndex(std::string_view member) const;
};

/// The classes a stream may contain. Readers build only these; anything else is rejected.
class NrbfSchema {
 public:
  /// Adds a class; returns it. Classes keep their address for the schema's lifetime.
  const NrbfClass& Add(NrbfClass type);
  /// The class called `name`, or nullptr.
  const NrbfClass* Find(std::string_view name) const;
  /// Sets the class whose instance is the stream's root object.
  void SetRoot(std::string_view className) { root_ = className; }
  /// The root class, or nullptr when unset or unknown.
  const NrbfClass* Root() const { return Find(root_); }
  /// True when the root is set and every class named by a member exists; else fills `error`.
  bool Check(std::string* error = nullptr) const;

 private:
  std::deque<NrbfClass> classes_;
  std::string root_;
};

}  // namespace taiga
