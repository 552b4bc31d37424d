#pragma once

#include <memory>

#include "platform/engine/FieldCodec.h"

namespace taiga {

/// Any JSON value as a field (a UI call's argument), held so that the header naming it does not need the
/// JSON library. Empty reads as null.
class JsonValue {
 public:
  JsonValue();
  JsonValue(const Json& value);
  JsonValue(const JsonValue& other);
  JsonValue& operator=(const JsonValue& other);
  ~JsonValue();

  /// The value (null when empty).
  const Json& get() const;
  operator const Json&() const { return get(); }

 private:
  std::unique_ptr<Json> value_;
};

template <>
struct FieldCodec<JsonValue> {
  static const char* Name() { return "json"; }
  static void Read(const Json& v, JsonValue& out, LoadContext&);
  static void Write(const JsonValue& v, Json& out, SaveContext&);
};

}  // namespace taiga
