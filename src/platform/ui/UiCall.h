#pragma once

#include <string>

#include "platform/engine/FieldCodec.h"
#include "platform/engine/JsonValue.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Reflection.h"

namespace taiga {

class SceneObject;

/// A call that scene content binds to a UI event: a by-name message to an object, with an optional
/// argument (a number, string or bool; whole numbers arrive as int, others as float).
///   {"target": "menu", "method": "LoadLevel", "argument": 3}
struct UiCall {
  TAIGA_RECORD(UiCall)
  Ref<SceneObject> target;
  std::string method;
  JsonValue argument;  ///< null: no argument

  static void Reflect(TypeBuilder<UiCall>& t) {
    TAIGA_FIELDS(t, UiCall, target, method, argument);
  }

  /// Sends the message to every component of the target; an absent target does nothing.
  void Invoke() const;
};

}  // namespace taiga
