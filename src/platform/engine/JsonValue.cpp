/*
 * Gives JsonValue value semantics over a heap-held Json: copies are deep, and emptiness is copied
 * too.
 */
#include "platform/engine/JsonValue.h"

#include "platform/engine/Json.h"

namespace taiga {

JsonValue::JsonValue() = default;
JsonValue::JsonValue(const Json& value) : value_(std::make_unique<Json>(value)) {}
JsonValue::JsonValue(const JsonValue& other) : value_(other.value_ ? std::make_unique<Json>(*other.value_) : nullptr) {}
JsonValue& JsonValue::operator=(const JsonValue& other) {
  if (this != &other) value_ = other.value_ ? std::make_unique<Json>(*other.value_) : nullptr;
  return *this;
}
// Defined here because unique_ptr needs the complete Json type to delete it.
JsonValue::~JsonValue() = default;

const Json& JsonValue::get() const {
  // Static because get returns a reference, which must outlive the call.
  static const Json null;
  return value_ ? *value_ : null;
}

void FieldCodec<JsonValue>::Read(const Json& v, JsonValue& out, LoadContext&) { out = JsonValue(v); }
void FieldCodec<JsonValue>::Write(const JsonValue& v, Json& out, SaveContext&) { out = v.get(); }

}  // namespace taiga
