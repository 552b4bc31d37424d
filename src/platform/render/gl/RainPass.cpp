/*
 * Draws the frame's falling rain in a single blended call, with a streak count that follows the
 * rain strength. Initialize must have run with a current context; Draw leaves blending off and
 * culling and depth writes on for whatever is drawn next.
 */
#include "platform/render/gl/RainPass.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>

#include "platform/render/gl/ShaderSource.h"

namespace taiga {

RainPass::~RainPass() {
  if (vao_ && SDL_GL_GetCurrentContext()) glDeleteVertexArrays(1, &vao_);
}

bool RainPass::Initialize() {
  glGenVertexArrays(1, &vao_);
  return program_.Build("rain", ShaderSource::kRainVertex, ShaderSource::kRainFragment);
}

int RainPass::Draw(const ViewState& view, int streaks) {
  const SceneEnvironment& env = view.frame.environment;
  // At rain 0.5, 1000 streaks become 500, drawn as 3000 vertices, six to a streak.
  const int n = std::clamp(int(float(streaks) * std::clamp(env.rain, 0.0f, 1.0f)), 0, kMaxStreaks);
  if (n == 0 || !program_.valid()) return 0;
  program_.Use();
  program_.Set("u_viewProjection", view.viewProjection);
  program_.Set("u_cameraPosition", view.frame.camera.position);
  program_.Set("u_time", view.frame.time);
  program_.Set("u_box", kBoxSize);
  // Lit by the sky: pale by day, a dim blue-grey at night.
  const Color a = env.ambientLight;
  program_.Set("u_color", Vector3{0.18f + 0.55f * a.r, 0.2f + 0.55f * a.g, 0.24f + 0.55f * a.b});
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Blends colour only; the target keeps the alpha it had.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  // A core profile refuses to draw without a bound vertex array, even when no attributes are read.
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, n * 6);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  return n;
}

}  // namespace taiga
