// The input-script reader: any text parses or is refused naming a line; what parses prints in the same
// format and parses again to as many events.
#include <cstdlib>
#include <string>

#include "platform/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace taiga;
  InputScript script;
  std::string error;
  if (!script.Parse(std::string(reinterpret_cast<const char*>(data), size), error)) {
    if (error.rfind("line ", 0) != 0) std::abort();
    return 0;
  }
  InputScript again;
  if (!again.Parse(script.ToText(), error) || again.events().size() != script.events().size()) std::abort();
  return 0;
}
