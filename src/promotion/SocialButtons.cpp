/*
 * On the first frame stores the identifier, which the Facebook and VK links are built from, then
 * gives each assigned button a listener that opens its link.
 */
#include "promotion/SocialButtons.h"

#include "platform/net/LinkOpener.h"
#include "promotion/AppIdentity.h"

namespace taiga {

TAIGA_REGISTER(SocialButtons)

void SocialButtons::Reflect(TypeBuilder<SocialButtons>& t) {
  TAIGA_FIELDS(t, SocialButtons, ios_identifier, title, description, facebookButton, vkButton, privacyButton);
}

std::string SocialButtons::FacebookLink() const { return std::string(kFacebookBase) + bundle_; }

std::string SocialButtons::VkLink() const {
  std::string link = std::string(kVkBase) + bundle_;
  if (!title.empty()) link += "&title=" + title;
  if (!description.empty()) link += "&description=" + description;
  return link;
}

void SocialButtons::Bind(Button* button, std::string link) {
  if (!button) return;
  // The link is captured by value, so changing the title or description later does not alter what
  // a click opens.
  button->AddListener([link] { Engine::Current().System<LinkOpener>().Open(link); });
}

void SocialButtons::OnFirstFrame() {
  bundle_ = AppIdentity::kIdentifier;
  Bind(privacyButton, privacyButtonURL_);
  Bind(facebookButton, FacebookLink());
  Bind(vkButton, VkLink());
}

}  // namespace taiga
