/*
 * Uploads an image to GL, and does so again from its file when a bind finds the handle empty.
 */
#include "platform/graphics/texture.h"

#include <GLES2/gl2.h>

namespace platform {

Texture::Texture(const Image& image, std::string path, float pixelsPerPoint)
    : path_(std::move(path)),
      pixelsPerPoint_(pixelsPerPoint),
      contentSize_(Size::of(Vec2(image.width, image.height) / pixelsPerPoint)) {
  upload(image);
}

void Texture::bind(int unit) {
  // The unit is chosen before a possible upload, which binds too and would otherwise disturb
  // another unit.
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  if (!handle_) upload(Image::load(path_, PixelFormat::kAutomatic).value_or(Image{}));
  glBindTexture(GL_TEXTURE_2D, handle_.name());
}

void Texture::upload(const Image& image) {
  GLuint name = 0;
  glGenTextures(1, &name);
  handle_ = GlHandle(name, [](GLuint doomed) { glDeleteTextures(1, &doomed); });

  glBindTexture(GL_TEXTURE_2D, name);
  // OpenGL ES 2 samples a texture whose sides are not powers of two only with clamped edges and
  // without mipmaps.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  const GLint format = image.hasAlpha ? GL_RGBA : GL_RGB;
  // Rows are tightly packed, while the default alignment of 4 would take a 9-byte row of three RGB
  // pixels for 12.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, format, image.width, image.height, 0, static_cast<GLenum>(format),
               GL_UNSIGNED_BYTE, image.pixels.data());
}

}  // namespace platform
