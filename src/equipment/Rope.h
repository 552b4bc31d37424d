#pragma once

#include <array>

#include "platform/engine/Api.h"

namespace taiga {

class LineRenderer;

/// A tow rope drawn as a line between two objects while they are at most 5 m apart.
class Rope : public Component {
  TAIGA_COMPONENT(Rope)
 public:
  Ref<Transform> startPosition;
  Ref<Transform> endPosition;
  float width = 0.05f;          ///< m
  Ref<LineRenderer> lr;         ///< the line on this object, found on the first frame

  static constexpr float kMaxLength = 5;  ///< m: longer, and the rope is hidden

  static void Reflect(TypeBuilder<Rope>& t);
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void Refresh();
  std::array<Vector3, 2> positions_;
};

}  // namespace taiga
