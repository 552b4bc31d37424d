/*
 * Draws the frame's UI triangles in one pass: the whole vertex list is uploaded once, then the
 * commands draw their ranges of it in list order, so later ones cover earlier ones. Initialize
 * must have succeeded first, since Draw relies on the program, vertex array and buffer it makes.
 */
#include "platform/ui/UiRenderer.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <cstddef>

#include "platform/render/gl/Texture.h"
#include "platform/ui/UiDrawList.h"

namespace taiga {

namespace {

const char* const kVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec3 u_screen;  // width, height in pixels; z unused
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = vec4(a_position.x / u_screen.x * 2.0 - 1.0, 1.0 - a_position.y / u_screen.y * 2.0, 0.0, 1.0);
}
)";

// u_mode: 0 colour only, 1 texture times colour, 2 font atlas coverage (red channel) times colour.
const char* const kFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform int u_mode;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
  if (u_mode == 0) { o_color = v_color; return; }
  vec4 t = texture(u_texture, v_uv);
  o_color = u_mode == 1 ? t * v_color : vec4(v_color.rgb, v_color.a * t.r);
}
)";

}  // namespace

UiRenderer::~UiRenderer() {
  // GL calls need a current context, so without one the buffer names are left alone.
  if (!SDL_GL_GetCurrentContext()) return;
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool UiRenderer::Initialize() {
  // A failed build returns before any buffer is created, leaving both names at 0.
  if (!program_.Build("ui", kVertex, kFragment)) return false;
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const GLsizei stride = sizeof(UiVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, color)));
  glBindVertexArray(0);
  return true;
}

void UiRenderer::Draw(const UiDrawList& list, int width, int height) {
  if (list.commands().empty()) return;
  // Remembered so the two tests can be put back at the end; blending and the viewport stay as set
  // here.
  GLboolean depth = glIsEnabled(GL_DEPTH_TEST), cull = glIsEnabled(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 gives 0.75, where the
  // colour factors would give 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glViewport(0, 0, width, height);
  program_.Use();
  program_.Set("u_screen", Vector3{float(width), float(height), 0});
  program_.Set("u_texture", 0);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(list.vertices().size() * sizeof(UiVertex)), list.vertices().data(),
               GL_STREAM_DRAW);
  for (const UiDrawCommand& cmd : list.commands()) {
    // A command without a texture falls back to plain colour. The enum's integer value goes
    // straight to u_mode, so its order must match the numbers the fragment shader tests.
    bool textured = cmd.texture && cmd.mode != UiDrawMode::Solid;
    if (textured) cmd.texture->Bind(0);
    program_.Set("u_mode", textured ? int(cmd.mode) : 0);
    glDrawArrays(GL_TRIANGLES, cmd.first, cmd.count);
  }
  glBindVertexArray(0);
  if (depth) glEnable(GL_DEPTH_TEST);
  if (cull) glEnable(GL_CULL_FACE);
}

}  // namespace taiga
