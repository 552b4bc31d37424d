/*
 * Detects a change of world pose by comparing it with the copy stored on the previous frame.
 */
#include "damage/Deformer.h"

namespace taiga {

TAIGA_REGISTER(Deformer)

void Deformer::Reflect(TypeBuilder<Deformer>& t) {
  TAIGA_FIELDS(t, Deformer, _spacing, _ignoreTransformed, _transformed);
}

void Deformer::OnFrame() {
  const Vector3 position = transform().position(), scale = transform().lossyScale();
  const Quaternion rotation = transform().rotation();
  // Must run before the copies below are overwritten, or nothing would ever differ.
  _transformed = position != _lastPosition || scale != _lastScale || !(rotation == _lastRotation);
  _lastPosition = position;
  _lastRotation = rotation;
  _lastScale = scale;
}

}  // namespace taiga
