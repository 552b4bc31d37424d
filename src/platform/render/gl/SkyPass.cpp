/*
 * Draws the sky as one full-screen triangle coloured by view direction. Initialize has to run
 * first with a GL context, as Draw does nothing without a valid program. Draw ends by setting
 * fixed depth and culling states, not the ones it found.
 */
#include "platform/render/gl/SkyPass.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>

#include "platform/render/gl/ShaderSource.h"

namespace taiga {

SkyPass::~SkyPass() {
  if (vao_ && SDL_GL_GetCurrentContext()) glDeleteVertexArrays(1, &vao_);
}

bool SkyPass::Initialize() {
  // Holds no attributes, but a core profile draws nothing without a vertex array bound.
  glGenVertexArrays(1, &vao_);
  return program_.Build("sky", ShaderSource::kSkyVertex, ShaderSource::kSkyFragment);
}

int SkyPass::SkyKind(const std::string& name) {
  // Night is tested first, so a name with both Night and Dusk gives 1.
  if (name.find("Night") != std::string::npos || name.find("Star") != std::string::npos) return 1;
  if (name.find("Dawn") != std::string::npos || name.find("Dusk") != std::string::npos) return 2;
  return 0;
}

void SkyPass::Draw(const ViewState& view) {
  const Material* sky = view.frame.environment.skybox.get();
  if (!sky || !program_.valid()) return;
  program_.Use();
  program_.Set("u_inverseViewProjection", view.viewProjection.inverse());
  program_.Set("u_cameraPosition", view.frame.camera.position);
  program_.Set("u_sunDirection", view.SunDirection());
  program_.Set("u_skyKind", SkyKind(sky->name));
  program_.Set("u_overcast", std::clamp(view.frame.environment.rain, 0.0f, 1.0f));
  program_.Set("_Tint", sky->properties.GetColor("_Tint", Color(0.5f, 0.5f, 0.5f, 0.5f)));
  glDepthMask(GL_FALSE);
  // The triangle lies at depth 1.0, the usual clear value, where GL_LESS would reject it.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
}

}  // namespace taiga
