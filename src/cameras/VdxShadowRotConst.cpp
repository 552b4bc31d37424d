/*
 * Sets the object's world rotation each frame from the yaw of its topmost parent alone, so the
 * vehicle's pitch and roll do not tilt it.
 */
#include "cameras/VdxShadowRotConst.h"

namespace taiga {

TAIGA_REGISTER(VdxShadowRotConst)

void VdxShadowRotConst::Reflect(TypeBuilder<VdxShadowRotConst>& t) { TAIGA_FIELDS(t, VdxShadowRotConst, root); }

// Looked up once; a later change of parent is not followed.
void VdxShadowRotConst::OnFirstFrame() { root = &transform().root(); }

void VdxShadowRotConst::OnFrame() {
  if (root) transform().SetRotation(Quaternion::Euler(90, root->eulerAngles().y, 0));
}

}  // namespace taiga
