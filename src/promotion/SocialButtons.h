#pragma once

#include <string>

#include "platform/engine/Api.h"
#include "platform/ui/Button.h"

namespace taiga {

/// Binds the privacy, Facebook and VK buttons to links built from the game's identifier on their first
/// frame; a click opens the link in the system browser (links the browser opener refuses stay unopened).
class SocialButtons : public Component {
  TAIGA_COMPONENT(SocialButtons)
 public:
  std::string ios_identifier, title, description;
  Ref<Button> facebookButton, vkButton, privacyButton;

  /// The constant parts of the links (release configuration).
  static constexpr const char* kFacebookBase = "";
  static constexpr const char* kVkBase = "";

  static void Reflect(TypeBuilder<SocialButtons>& t);
  void OnFirstFrame() override;

  /// The links the buttons open.
  std::string FacebookLink() const;
  std::string VkLink() const;
  const std::string& privacyLink() const { return privacyButtonURL_; }

 private:
  static void Bind(Button* button, std::string link);

  std::string bundle_;            ///< the game's identifier
  std::string privacyButtonURL_;  ///< empty
};

}  // namespace taiga
