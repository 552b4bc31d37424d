#include "cameras/VdxShadowRotConst.h"

namespace taiga {

TAIGA_REGISTER(VdxShadowRotConst)

void VdxShadowRotConst::Reflect(TypeBuilder<VdxShadowRotConst>& t) { t.Field("root", &VdxShadowRotConst::root); }

void VdxShadowRotConst::OnFirstFrame() { root = &transform().root(); }

void VdxShadowRotConst::OnFrame() {
  if (root) transform().SetRotation(Quaternion::Euler(90, root->eulerAngles().y, 0));
}

}  // namespace taiga
