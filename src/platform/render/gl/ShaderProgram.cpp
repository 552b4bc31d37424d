/*
 * Turns pairs of GLSL sources into a linked GL program and feeds it uniforms. Build sends both
 * stages through Compile and links them, logging the GL info log when a step fails. The setters
 * find their target through Location, which remembers each answer. Uniform writes go to whichever
 * program is current, so Use has to come before Set or Apply.
 */
#include "platform/render/gl/ShaderProgram.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include "platform/engine/Log.h"
#include "platform/render/gl/Texture.h"

namespace taiga {

namespace {

// GLSL ES gives float no default precision in fragment shaders, so the ES line declares one too.
const char* VersionLine() {
  return epoxy_is_desktop_gl() ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\n";
}

unsigned Compile(const std::string& name, GLenum kind, const char* source) {
  unsigned shader = glCreateShader(kind);
  // A #version line must stand ahead of all other code, so it goes in as a first string of its
  // own; the null lengths tell GL that both strings are null-terminated.
  const char* parts[2] = {VersionLine(), source};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  int ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  char log[2048] = {};
  glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
  Log::Error("shader " + name + (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + ": " + log);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
  if (program_ && SDL_GL_GetCurrentContext()) glDeleteProgram(program_);
}

bool ShaderProgram::Build(const std::string& name, const char* vertexSource, const char* fragmentSource) {
  unsigned vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
  unsigned fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  if (!vs || !fs) return false;
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // The shaders are attached, so GL only flags them here and frees them together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  int ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok) return true;
  char log[2048] = {};
  glGetProgramInfoLog(program_, sizeof(log), nullptr, log);
  Log::Error("shader " + name + " (link): " + log);
  glDeleteProgram(program_);
  program_ = 0;
  return false;
}

void ShaderProgram::Use() const { glUseProgram(program_); }

int ShaderProgram::Location(const std::string& uniform) {
  auto it = locations_.find(uniform);
  if (it != locations_.end()) return it->second;
  int location = glGetUniformLocation(program_, uniform.c_str());
  // A missing name is stored as -1 as well, so it costs one GL query and not one per frame.
  locations_.emplace(uniform, location);
  return location;
}

void ShaderProgram::Set(const std::string& u, int v) { glUniform1i(Location(u), v); }
void ShaderProgram::Set(const std::string& u, float v) { glUniform1f(Location(u), v); }
void ShaderProgram::Set(const std::string& u, Vector3 v) { glUniform3f(Location(u), v.x, v.y, v.z); }
void ShaderProgram::Set(const std::string& u, Color v) { glUniform4f(Location(u), v.r, v.g, v.b, v.a); }
void ShaderProgram::Set(const std::string& u, Vector4 v) { glUniform4f(Location(u), v.x, v.y, v.z, v.w); }
void ShaderProgram::Set(const std::string& u, const Matrix4x4& v) {
  glUniformMatrix4fv(Location(u), 1, GL_FALSE, v.m);
}

void ShaderProgram::Apply(const ShaderProperties& values, int firstUnit) {
  for (const auto& [name, value] : values.colors()) Set(name, value);
  for (const auto& [name, value] : values.floats()) Set(name, value);
  for (const auto& [name, value] : values.vectors()) Set(name, value);
  int unit = firstUnit;
  for (const auto& [name, texture] : values.textures()) {
    int location = Location(name);
    // A texture the program has no uniform for uses up no unit: from unit 0, with the second of
    // three skipped, the third lands on unit 1.
    if (location < 0) continue;
    texture->Bind(unit);
    glUniform1i(location, unit++);
    // For _MainTex this sets u_has_MainTex, which the mesh fragment shader tests before it
    // samples.
    Set("u_has" + name, 1);
  }
}

}  // namespace taiga
