/*
 * Registers a component whose OpenLink, also reachable by name, hands the stored link to
 * LinkOpener.
 */
#include "promotion/OpenUrl.h"

#include "platform/net/LinkOpener.h"

namespace taiga {

TAIGA_REGISTER(OpenUrl)

void OpenUrl::Reflect(TypeBuilder<OpenUrl>& t) { TAIGA_FIELDS(t, OpenUrl, link).Method("OpenLink", &OpenUrl::OpenLink); }

void OpenUrl::OpenLink() { Engine::Current().System<LinkOpener>().Open(link); }

}  // namespace taiga
