#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/storage/NrbfSchema.h"

namespace taiga {

/// A link from a member or array element to another object of the same graph.
struct NrbfRef {
  int32_t index = 0;  ///< Index into `NrbfGraph` objects.
  bool operator==(const NrbfRef&) const = default;
};

/// A member or element value: null (monostate), a primitive, or a link to another object.
using NrbfValue = std::variant<std::monostate, bool, int32_t, NrbfRef>;

/// One object of a graph: a class instance with its member values in schema order, or an array.
struct NrbfObject {
  const NrbfClass* type = nullptr;  ///< Class of the instance, or element class of the array.
  bool isArray = false;             ///< True for an array, whose `values` are its elements.
  std::vector<NrbfValue> values;    ///< Members in schema order, or array elements.
};

/// An object graph over the classes of one schema: what the writer writes and the reader returns.
/// Objects are addressed by index; two links to the same index are one shared object.
/// The setters check kinds against the schema and throw std::invalid_argument on a mismatch (a
/// programming error); the getters do the same for a wrong name, never for file content, which the
/// reader has checked already.
class NrbfGraph {
 public:
  /// An empty graph over `schema`, which must outlive it.
  explicit NrbfGraph(const NrbfSchema& schema) : schema_(&schema) {}

  /// Adds an instance of `className` with every member zero, false or null; returns its index.
  int32_t AddInstance(std::string_view className);
  /// Adds an array of `length` null elements of class `elementClass`; returns its index.
  int32_t AddArray(std::string_view elementClass, std::size_t length);
  /// Sets an Int32 member.
  void SetInt32(int32_t object, std::string_view member, int32_t value);
  /// Sets a Boolean member.
  void SetBoolean(int32_t object, std::string_view member, bool value);
  /// Links an Object or ObjectArray member to `target` (nullopt: null).
  void SetLink(int32_t object, std::string_view member, std::optional<int32_t> target);
  /// Links element `element` of an array to `target` (nullopt: null).
  void SetElement(int32_t array, std::size_t element, std::optional<int32_t> target);

  /// Value of an Int32 member.
  int32_t GetInt32(int32_t object, std::string_view member) const;
  /// Value of a Boolean member.
  bool GetBoolean(int32_t object, std::string_view member) const;
  /// Target of an Object or ObjectArray member, or nullopt for null.
  std::optional<int32_t> GetLink(int32_t object, std::string_view member) const;
  /// Target of an array element, or nullopt for null.
  std::optional<int32_t> GetElement(int32_t array, std::size_t element) const;

  /// The object at `index`.
  const NrbfObject& At(int32_t index) const { return objects_.at(static_cast<std::size_t>(index)); }
  /// Number of objects.
  std::size_t Size() const { return objects_.size(); }
  /// The schema the graph is built over.
  const NrbfSchema& Schema() const { return *schema_; }

  /// Index of the root object; the writer writes it first.
  int32_t root = 0;

 private:
  friend class NrbfReader;

  const NrbfMember& Member(int32_t object, std::string_view member, NrbfMemberKind kind) const;
  NrbfValue& Slot(int32_t object, std::string_view member, NrbfMemberKind kind);
  void CheckTarget(std::optional<int32_t> target, const NrbfMember& member) const;
  int32_t Append(NrbfObject object);

  const NrbfSchema* schema_;
  std::vector<NrbfObject> objects_;
};

}  // namespace taiga
