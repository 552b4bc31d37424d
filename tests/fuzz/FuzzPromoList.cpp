// The cross-promotion list as a download brings it: any bytes read into at most kMaxGames games whose
// fields hold no separator, the same list read twice gives the same games, and every game's store link
// is either refused by the link opener or free of spaces and control characters.
#include <cstdlib>
#include <string>

#include "platform/net/LinkOpener.h"
#include "promotion/AppIdentity.h"
#include "promotion/CrossPromoBanner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace taiga;
  const std::string list(reinterpret_cast<const char*>(data), size);
  CrossPromoBanner banner;
  banner.removeThisApp = size % 2 == 0;
  banner.Init(list);
  if (banner.tempBase.size() > CrossPromoBanner::kMaxGames) std::abort();
  for (const CrossGame& game : banner.tempBase)
    for (const std::string* field : {&game.img, &game.bundle, &game.iosId})
      if (field->find_first_of(";,\r\n") != std::string::npos) std::abort();
  const std::vector<CrossGame> first = banner.tempBase;
  banner.Init(list);
  if (banner.tempBase != first) std::abort();
  for (const CrossGame& game : banner.tempBase) {
    const std::string link = CrossPromoBanner::Format(AppIdentity::kStoreLink, game.bundle, "");
    std::string why;
    if (!LinkOpener::IsAllowed(link, why)) continue;
    for (unsigned char c : link)
      if (c <= ' ' || c == 0x7f) std::abort();
  }
  return 0;
}
