/*
 * Follows a truck along a list of corners and derives steering points and speed limits from its
 * progress. Set resets that progress, Track moves it forward, and PointAhead, remaining and
 * SpeedLimit read it without changing it, so Track has to run first for their answers to fit the
 * truck's present position. Progress is a leg index plus metres along that leg.
 */
#include "progression/autopilot/AutopilotRoute.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace taiga {
namespace {

constexpr float kMaxArcCut = 12;   ///< m of a leg an arc may use at a corner
constexpr float kStraight = 0.02f; ///< rad: a corner turning less is straight

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }
float FlatDistance(Vector3 a, Vector3 b) { return Flat(b - a).magnitude(); }

}  // namespace

void AutopilotRoute::Set(std::vector<Vector3> corners) {
  corners_ = std::move(corners);
  segment_ = 0;
  along_ = 0;
}

float AutopilotRoute::length() const {
  float sum = 0;
  for (size_t i = 1; i < corners_.size(); ++i) sum += FlatDistance(corners_[i - 1], corners_[i]);
  return sum;
}

Vector3 AutopilotRoute::goal() const { return corners_.empty() ? Vector3::zero() : corners_.back(); }

float AutopilotRoute::Track(Vector3 position) {
  if (empty()) return 0;
  const Vector3 p = Flat(position);
  float best = Mathf::kInfinity;
  int bestSegment = segment_;
  float bestAlong = along_;
  // Forward from the current leg only: two legs further on than the nearest one are never looked at, so
  // a route passing near itself keeps its order.
  const int last = int(corners_.size()) - 2;
  // The search covers the current leg and at most three after it.
  for (int i = segment_; i <= std::min(last, segment_ + 3); ++i) {
    const Vector3 a = Flat(corners_[i]), b = Flat(corners_[i + 1]);
    const Vector3 ab = b - a;
    const float len = ab.magnitude();
    float t = len > 0 ? Vector3::Dot(p - a, ab) / len : 0.0f;
    // On the current leg the lower bound is the progress already made, so a truck rolling
    // backwards does not undo it.
    t = Mathf::Clamp(t, i == segment_ ? along_ : 0.0f, len);
    const float d = (a + ab.normalized() * t - p).magnitude();
    // A later leg must be more than 1 cm nearer to win, so at a shared corner, where both are
    // equally near, progress stays on the earlier leg.
    if (d < best - 0.01f) {
      best = d;
      bestSegment = i;
      bestAlong = t;
    }
  }
  segment_ = bestSegment;
  along_ = bestAlong;
  return best;
}

Vector3 AutopilotRoute::PointAhead(float distance) const {
  if (empty()) return goal();
  int i = segment_;
  float at = along_ + distance;
  while (i < int(corners_.size()) - 1) {
    const float len = FlatDistance(corners_[i], corners_[i + 1]);
    // With legs of 10 and 20 m, 4 m of progress and a distance of 10, `at` is 14; the first leg
    // takes 10 of it, leaving a point 4/20 along the second.
    if (at <= len) return Vector3::Lerp(corners_[i], corners_[i + 1], len > 0 ? at / len : 1.0f);
    at -= len;
    ++i;
  }
  return goal();
}

float AutopilotRoute::remaining() const {
  if (empty()) return 0;
  // Starts below zero because the loop adds the current leg whole, including the part already
  // driven.
  float sum = -along_;
  for (size_t i = size_t(segment_); i + 1 < corners_.size(); ++i) sum += FlatDistance(corners_[i], corners_[i + 1]);
  return std::max(0.0f, sum);
}

float AutopilotRoute::SpeedLimit(float lateralAccel, float brakeDecel, float range) const {
  float limit = Mathf::kInfinity;
  if (empty()) return limit;
  float ahead = FlatDistance(corners_[segment_], corners_[segment_ + 1]) - along_;
  // Stops before the last corner: the goal has no leg after it and sets no limit here.
  for (size_t c = size_t(segment_) + 1; c + 1 < corners_.size() && ahead <= range; ++c) {
    const Vector3 in = Flat(corners_[c] - corners_[c - 1]), out = Flat(corners_[c + 1] - corners_[c]);
    const float lin = in.magnitude(), lout = out.magnitude();
    if (lin > 0 && lout > 0) {
      const float angle = std::acos(Mathf::Clamp(Vector3::Dot(in, out) / (lin * lout), -1.0f, 1.0f));
      if (angle > kStraight) {
        // Half a leg at most, so the arcs of two neighbouring corners cannot overlap.
        const float cut = std::min({lin * 0.5f, lout * 0.5f, kMaxArcCut});
        const float radius = cut / std::tan(angle * 0.5f);
        const float corner = std::sqrt(lateralAccel * radius);
        // Braking ends where the arc begins, `cut` before the corner. Legs of 40 and 10 m at a
        // right angle give cut 5 and radius 5; at 5 m/s^2 sideways that is 5 m/s, and with 10 m
        // left to brake at 3.75 m/s^2 the limit is sqrt(25 + 75) = 10 m/s.
        limit = std::min(limit, std::sqrt(corner * corner + 2 * brakeDecel * std::max(0.0f, ahead - cut)));
      }
    }
    ahead += lout;
  }
  return limit;
}

}  // namespace taiga
