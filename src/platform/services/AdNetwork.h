#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/SystemOrder.h"

namespace taiga {

class Engine;

/// The local stand-in for the publisher's advertising component and rating prompt. It shows no real
/// advertisement: every request is logged and listed; an interstitial "shows" after its delay for
/// kShowSeconds of real time, a rewarded video finishes after the same time and calls back with
/// `rewardEarned`. Development builds draw a placeholder panel while one is showing; a tap on the panel
/// closes it early (a closed rewarded video earns nothing). An interstitial asked for while another one
/// is waiting or showing joins it instead of queueing a second placeholder (so does a second rating
/// prompt); rewarded videos always queue, since each has a caller waiting for its result.
class AdNetwork : public EngineSystem {
 public:
  static constexpr float kShowSeconds = 2.0f;

  explicit AdNetwork(Engine& engine);
  int order() const override { return SystemOrder::kAds; }
  void BeginFrame() override;
  void BeginOverlay() override;

  /// Asks for an interstitial advertisement after `delaySeconds` of real time.
  void ShowInterstitial(float delaySeconds);
  /// Asks for a rewarded video; `done(earned)` is called when it ends (on the main thread).
  void ShowRewardedVideo(std::function<void(bool earned)> done);
  /// The rating prompt's "rate this game" message.
  void ShowRatePrompt();
  /// The publisher's rate-the-game and more-games functions.
  void RateGame();
  void MoreGames();

  /// What the next rewarded video ends with (tests and the development panel).
  bool rewardEarned = true;
  /// Every request so far, oldest first: "interstitial 0.5", "rewarded", "rate prompt", "rate", "more games".
  const std::vector<std::string>& requests() const { return requests_; }
  /// Whether a placeholder is showing now.
  bool isShowing() const { return showing_ != Kind::None; }

 private:
  enum class Kind { None, Interstitial, Rewarded, RatePrompt };
  struct Pending {
    Kind kind;
    float wait;  ///< seconds until it shows
    std::function<void(bool)> done;
  };
  void Request(const std::string& what);
  bool Queued(Kind kind) const;
  /// An interstitial is waiting or showing.
  bool Busy() const;
  void Begin(Pending& p);
  void Finish(bool closedEarly);
  const char* Caption() const;

  bool development_;
  std::vector<std::string> requests_;
  std::vector<Pending> pending_;
  Kind showing_ = Kind::None;
  float showLeft_ = 0;
  std::function<void(bool)> showingDone_;
};

}  // namespace taiga
