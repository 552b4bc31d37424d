#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/render/TextStyle.h"

namespace taiga {

/// Text drawn in the world (price tags, level signs), laid out along the object's +X and read from its
/// -Z side. Drawn after meshes by sorting order.
class TextMesh : public Component {
  TAIGA_COMPONENT(TextMesh)
 public:
  std::string text;
  TextStyle style;  ///< content: {"style": {"characterSize", "fontSize", "lineSpacing", "anchor", "color"}}
  int sortingOrder = 0;

  static void Reflect(TypeBuilder<TextMesh>& t);
  Color color() const { return style.color; }
  void SetColor(Color c) { style.color = c; }
};

}  // namespace taiga
