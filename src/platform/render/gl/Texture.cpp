/*
 * Pairs a CPU image with a GL texture that is filled lazily: SetImage only marks the picture
 * dirty, and the next Bind uploads it, so no GL context is needed until then.
 */
#include "platform/render/gl/Texture.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

namespace taiga {

Texture::Texture(Image image, std::string textureName) : name(std::move(textureName)), image_(std::move(image)) {}

Texture::~Texture() {
  if (handle_ && SDL_GL_GetCurrentContext()) glDeleteTextures(1, &handle_);
}

void Texture::SetImage(Image image) {
  image_ = std::move(image);
  dirty_ = true;
}

void Texture::Bind(int unit) const {
  // The given unit stays active after the call.
  glActiveTexture(GL_TEXTURE0 + unit);
  if (!handle_) glGenTextures(1, &handle_);
  glBindTexture(GL_TEXTURE_2D, handle_);
  if (!dirty_) return;
  dirty_ = false;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image_.width(), image_.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image_.empty() ? nullptr : image_.pixels().data());
  // The minifying filter reads the smaller levels, so they have to be rebuilt after each upload.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

}  // namespace taiga
