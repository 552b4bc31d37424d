#pragma once

#include <string>

#include "platform/engine/Api.h"
#include "platform/render/components/TextMesh.h"

namespace taiga {

/// A floating text in the world ("-30 sec"): rises, faces the camera, fades out at the end of its
/// lifetime and returns itself to the pool under "Popup". Runs on game time, so it freezes while paused.
class InGamePopup : public Component {
  TAIGA_COMPONENT(InGamePopup)
 public:
  Ref<TextMesh> text;    ///< the popup's text
  float TTL = 0;         ///< lifetime used when Show is given 0, seconds
  float speed = 0;       ///< rising speed, m/s
  float fade_time = 1;   ///< length of the fade-out at the end of the lifetime, seconds

  /// Sorting order of the text so it draws over the world.
  static constexpr int kSortingOrder = 10;

  static void Reflect(TypeBuilder<InGamePopup>& t);
  /// Shows `val` at `point` in `col` for `ttl` seconds (0: TTL) and starts "cr_Flash".
  void Show(Vector3 point, Color col, const std::string& val, float ttl);
  /// Alpha at `t` seconds of a lifetime of `ttl` with a fade of `fade` seconds.
  static float AlphaAt(float t, float ttl, float fade);

 private:
  Routine Flash();
  void FaceCamera();

  Color color_;              ///< colour given to Show
  float special_ttl_ = 0;    ///< lifetime of this showing, seconds
};

}  // namespace taiga
