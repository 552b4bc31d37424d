#pragma once

#include "platform/engine/FieldCodec.h"
#include "platform/engine/Reflection.h"
#include "platform/math/Color.h"

namespace taiga {

/// Where a text block sits relative to its object's origin.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight };
TAIGA_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
           LowerCenter, LowerRight)

/// How a line of 3D text is sized and placed. One line is characterSize * fontSize / 10 metres high
/// (the defaults give 1.3 m), laid out along the object's +X and read from its -Z side.
struct TextStyle {
  TAIGA_RECORD(TextStyle)
  float characterSize = 1.0f;
  int fontSize = 13;                 ///< 0 means 13
  float lineSpacing = 1.0f;          ///< multiple of the line height
  TextAnchor anchor = TextAnchor::UpperLeft;
  Color color = Color::white();

  static void Reflect(TypeBuilder<TextStyle>& t);
};

}  // namespace taiga
