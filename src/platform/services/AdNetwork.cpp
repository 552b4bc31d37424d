/*
 * Keeps a queue of placeholder advertisements and shows them one at a time. Each Show call logs
 * its request and may queue an entry; BeginFrame ends the current placeholder when its time is up
 * and starts the next entry that is due. In development builds BeginOverlay draws it and lets a
 * tap end it. Both endings go through Finish, which reports a rewarded video's result.
 */
#include "platform/services/AdNetwork.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Overlay.h"

namespace taiga {

AdNetwork::AdNetwork(Engine& engine) : development_(engine.isDevelopmentBuild()) {}

void AdNetwork::Request(const std::string& what) {
  requests_.push_back(what);
  Log::Info("ads: " + what + " requested");
}

void AdNetwork::ShowInterstitial(float delaySeconds) {
  char text[48];
  std::snprintf(text, sizeof text, "interstitial %g", delaySeconds);
  // Recorded before the Busy test, so requests() also lists calls that join an earlier
  // placeholder.
  Request(text);
  if (Busy()) return;  // a win asks four times, a pause once more: one placeholder serves them all
  pending_.push_back({Kind::Interstitial, std::max(0.0f, delaySeconds), nullptr});
}

void AdNetwork::ShowRewardedVideo(std::function<void(bool)> done) {
  Request("rewarded");
  pending_.push_back({Kind::Rewarded, 0.0f, std::move(done)});
}

void AdNetwork::ShowRatePrompt() {
  Request("rate prompt");
  if (showing_ == Kind::RatePrompt || Queued(Kind::RatePrompt)) return;
  pending_.push_back({Kind::RatePrompt, 0.0f, nullptr});
}

bool AdNetwork::Queued(Kind kind) const {
  for (const Pending& p : pending_)
    if (p.kind == kind) return true;
  return false;
}

bool AdNetwork::Busy() const { return showing_ == Kind::Interstitial || Queued(Kind::Interstitial); }

void AdNetwork::RateGame() { Request("rate"); }
void AdNetwork::MoreGames() { Request("more games"); }

void AdNetwork::Begin(Pending& p) {
  showing_ = p.kind;
  showLeft_ = kShowSeconds;
  showingDone_ = std::move(p.done);
}

void AdNetwork::Finish(bool closedEarly) {
  // The callback is taken out and the state cleared before it is called, so it sees isShowing() as
  // false and may request another advertisement.
  auto done = std::move(showingDone_);
  bool earned = showing_ == Kind::Rewarded && rewardEarned && !closedEarly;
  showing_ = Kind::None;
  showingDone_ = nullptr;
  if (done) done(earned);
}

// One placeholder at a time; requests made while one shows wait their turn. Real time, since the game
// is usually paused around advertisements.
void AdNetwork::BeginFrame() {
  const float dt = Time::unscaledDeltaTime();
  if (showing_ != Kind::None && (showLeft_ -= dt) <= 0) Finish(false);
  // Waits run down even while something shows. An entry with 0.5 s to wait when a 2 s placeholder
  // starts is long due when that one ends, and begins in that same frame.
  for (Pending& p : pending_) p.wait -= dt;
  // Takes the first due entry in request order; one still waiting is passed over, so a later entry
  // can overtake it. Begin sets showing_, which ends the loop.
  for (size_t i = 0; i < pending_.size() && showing_ == Kind::None; ++i) {
    if (pending_[i].wait > 0) continue;
    // Moved out before the erase, which would otherwise destroy the entry Begin needs.
    Pending p = std::move(pending_[i]);
    pending_.erase(pending_.begin() + long(i));
    Begin(p);
  }
}

const char* AdNetwork::Caption() const {
  switch (showing_) {
    case Kind::Interstitial: return "Advertisement (placeholder)\nTap to close";
    case Kind::Rewarded: return "Rewarded video (placeholder)\nTap to close without reward";
    case Kind::RatePrompt: return "Enjoying Taiga Haul? Rate it!\nTap to close";
    case Kind::None: break;
  }
  return "";
}

void AdNetwork::BeginOverlay() {
  // Other builds draw nothing, but the timing and callbacks in BeginFrame still run.
  if (!development_ || showing_ == Kind::None) return;
  float w = float(Overlay::screenWidth()), h = float(Overlay::screenHeight());
  OverlayRect panel{w * 0.2f, h * 0.2f, w * 0.6f, h * 0.6f};
  OverlayStyle style = OverlayStyle::Named("Button");
  style.fontSize = h / 20.0f;
  if (Overlay::Button(panel, Caption(), style)) Finish(true);
}

}  // namespace taiga
