#pragma once

#include <string>

#include "platform/engine/Api.h"

namespace taiga {

/// A button target that opens one configured link in the system browser.
class OpenUrl : public Component {
  TAIGA_COMPONENT(OpenUrl)
 public:
  std::string link;

  static void Reflect(TypeBuilder<OpenUrl>& t);
  /// Opens `link` (the browser opener refuses unsafe links).
  void OpenLink();
};

}  // namespace taiga
