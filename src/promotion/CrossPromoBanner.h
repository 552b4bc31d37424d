#pragma once

#include <string>
#include <vector>

#include "platform/engine/Api.h"
#include "platform/ui/UiImage.h"

namespace taiga {

/// One game of the cross-promotion list.
struct CrossGame {
  TAIGA_RECORD(CrossGame)
  std::string img;     ///< address of its banner picture
  std::string bundle;  ///< its package identifier
  std::string iosId;   ///< its store identifier on the other platform
  static void Reflect(TypeBuilder<CrossGame>& t) {
    TAIGA_FIELDS(t, CrossGame, img, bundle, iosId);
  }
  bool operator==(const CrossGame&) const = default;
};

/// A banner for another of the publisher's games: the routine "ShowBanner" downloads the list of games,
/// picks one at random (not this game itself when `removeThisApp`), downloads its picture and shows it;
/// a press opens the game's store page. A failed or empty download leaves the banner hidden.
class CrossPromoBanner : public Component {
  TAIGA_COMPONENT(CrossPromoBanner)
 public:
  bool showOnStart = false;
  float delay = 0;             ///< seconds before the download; 0 or less: 0.15 s
  bool removeThisApp = true;
  std::string bannerServerURL; ///< the list's address: {0} the company word, {1} the platform
  std::string bannerAppURL;    ///< the store link of the game shown
  Ref<UiImage> uiBannerImg;
  std::vector<CrossGame> tempBase;

  static constexpr const char* kPlatform = "android";
  static constexpr float kDefaultDelay = 0.15f;  ///< seconds
  /// Games read from one list at most; the lines after are left out (a list is a download of up to
  /// 4 MiB, which as one short entry a line would be millions of games).
  static constexpr size_t kMaxGames = 256;

  static void Reflect(TypeBuilder<CrossPromoBanner>& t);
  void OnCreated() override;
  void OnFirstFrame() override;

  /// Starts the routine "ShowBanner".
  void Show();
  /// Opens the shown game's store page and hides the banner.
  void BtnBanner();
  /// Reads a game list: one game a line (empty lines skipped, at most kMaxGames), fields split at ';' and
  /// ','; then RemoveThis.
  void Init(const std::string& txtFile);
  /// Without this game itself (its identifier in lower case), when removeThisApp is set.
  void RemoveThis();
  /// The second dot-separated part of this game's identifier.
  static std::string GetCompanyName();
  /// `format` with "{0}" and "{1}" replaced.
  static std::string Format(const std::string& format, const std::string& a, const std::string& b);

 private:
  Routine ShowBanner();
  void SetCanvasEnabled(bool enabled);
};

}  // namespace taiga
