/*
 * Gathers UI triangles into one vertex list and describes them as runs, so neighbouring pieces
 * with equal texture and mode share a command.
 */
#include "platform/ui/UiDrawList.h"

namespace taiga {

void UiDrawList::Extend(const Texture* texture, UiDrawMode mode, int count) {
  // Only the last command may grow; joining an earlier one would change the drawing order.
  if (!commands_.empty() && commands_.back().texture == texture && commands_.back().mode == mode) {
    commands_.back().count += count;
    return;
  }
  // The vertices are already appended by now, so a quad that brings the list to 12 starts at 12 -
  // 6 = 6.
  commands_.push_back({texture, mode, int(vertices_.size()) - count, count});
}

void UiDrawList::AddQuad(const Affine2D& m, const UiRect& r, Color color, const Texture* texture, UiDrawMode mode,
                         Vector2 uvMin, Vector2 uvMax) {
  UiVertex tl{m.Apply(r.min), uvMin, color};
  UiVertex tr{m.Apply({r.max.x, r.min.y}), {uvMax.x, uvMin.y}, color};
  UiVertex br{m.Apply(r.max), uvMax, color};
  UiVertex bl{m.Apply({r.min.x, r.max.y}), {uvMin.x, uvMax.y}, color};
  vertices_.insert(vertices_.end(), {tl, tr, br, tl, br, bl});
  Extend(texture, mode, 6);
}

void UiDrawList::AddTriangles(const std::vector<UiVertex>& vertices, const Texture* texture, UiDrawMode mode) {
  if (vertices.empty()) return;
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  Extend(texture, mode, int(vertices.size()));
}

void UiDrawList::Clear() {
  vertices_.clear();
  commands_.clear();
}

}  // namespace taiga
