/*
 * Converts a call's JSON argument to a std::any and sends it to the target by method name.
 */
#include "platform/ui/UiCall.h"

#include <any>

#include "platform/engine/Json.h"
#include "platform/engine/SceneObject.h"

namespace taiga {

namespace {

std::any ToArgument(const Json& v) {
  if (v.is_boolean()) return v.get<bool>();
  // Tested before is_number(), which is true for integers too: 3 becomes an int, 3.0 a float.
  if (v.is_number_integer()) return int(v.get<int64_t>());
  if (v.is_number()) return float(v.get<double>());
  if (v.is_string()) return v.get<std::string>();
  return {};
}

}  // namespace

void UiCall::Invoke() const {
  SceneObject* o = target.get();
  if (!o || method.empty()) return;
  std::any argument_ = ToArgument(argument.get());
  o->SendMessage(method, argument_.has_value() ? &argument_ : nullptr, true);
}

}  // namespace taiga
