#include "platform/image/PictureDecoder.h"

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <csetjmp>
#include <jpeglib.h>
#include <png.h>
// clang-format on

#include <cstring>

namespace taiga {
namespace {

// A progressive JPEG may carry any number of scans, each a pass over the whole picture; real files
// have about ten. Far more is a file built to burn time.
constexpr int kMaxJpegScans = 100;

DecodedPicture Refuse(std::string why) {
  DecodedPicture picture;
  picture.error = std::move(why);
  return picture;
}

// Checks the header's dimensions against the limits; empty when they pass.
std::string CheckSize(std::size_t width, std::size_t height, const PictureLimits& limits) {
  if (width == 0 || height == 0) return "picture has no pixels";
  if (width > std::size_t(limits.maxSide) || height > std::size_t(limits.maxSide))
    return "picture larger than " + std::to_string(limits.maxSide) + " pixels a side";
  if (width * height > limits.maxPixels)
    return "picture larger than " + std::to_string(limits.maxPixels) + " pixels";
  return {};
}

DecodedPicture DecodePng(std::span<const uint8_t> bytes, const PictureLimits& limits) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  // The simplified API reads the header only here; errors come back as a zero result, never a jump
  // into our code.
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
    return Refuse(std::string("PNG refused: ") + image.message);
  if (std::string size = CheckSize(image.width, image.height, limits); !size.empty()) {
    png_image_free(&image);
    return Refuse(size);
  }
  image.format = PNG_FORMAT_RGBA;
  DecodedPicture picture;
  picture.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
    std::string why = std::string("PNG refused: ") + image.message;
    png_image_free(&image);
    return Refuse(why);
  }
  picture.ok = true;
  picture.width = int(image.width);
  picture.height = int(image.height);
  return picture;
}

// libjpeg reports a fatal error through error_exit, which must not return: it jumps back to the decode.
struct JpegErrors {
  jpeg_error_mgr manager;
  jpeg_progress_mgr progress;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
  bool tooManyScans;
};

void JpegFail(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  info->err->format_message(info, errors->message);
  std::longjmp(errors->jump, 1);
}

void JpegQuiet(j_common_ptr, int) {}  // warnings (damaged data that still decodes) are not printed

void JpegProgress(j_common_ptr info) {
  auto* errors = reinterpret_cast<JpegErrors*>(info->err);
  auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
  if (decompress->input_scan_number > kMaxJpegScans) {
    errors->tooManyScans = true;
    std::longjmp(errors->jump, 1);
  }
}

// Everything that lives across setjmp is either volatile or set up before it, as longjmp requires.
DecodedPicture DecodeJpeg(std::span<const uint8_t> bytes, const PictureLimits& limits) {
  jpeg_decompress_struct info;
  JpegErrors errors{};
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = JpegFail;
  errors.manager.emit_message = JpegQuiet;
  errors.progress.progress_monitor = JpegProgress;
  DecodedPicture picture;
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_decompress(&info);
    return Refuse(errors.tooManyScans ? "JPEG refused: more than " + std::to_string(kMaxJpegScans) + " scans"
                                      : std::string("JPEG refused: ") + errors.message);
  }
  jpeg_create_decompress(&info);
  info.progress = &errors.progress;
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  if (std::string size = CheckSize(info.image_width, info.image_height, limits); !size.empty()) {
    jpeg_destroy_decompress(&info);
    return Refuse(size);
  }
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  const std::size_t row = std::size_t(info.output_width) * 4;
  picture.rgba.resize(row * info.output_height);
  while (info.output_scanline < info.output_height) {
    JSAMPROW line = picture.rgba.data() + row * info.output_scanline;
    jpeg_read_scanlines(&info, &line, 1);
  }
  picture.width = int(info.output_width);
  picture.height = int(info.output_height);
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  picture.ok = true;
  return picture;
}

}  // namespace

DecodedPicture PictureDecoder::Decode(std::span<const uint8_t> bytes, const PictureLimits& limits) {
  static constexpr uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  static constexpr uint8_t kJpeg[] = {0xff, 0xd8, 0xff};
  if (bytes.size() >= sizeof kPng && std::memcmp(bytes.data(), kPng, sizeof kPng) == 0)
    return DecodePng(bytes, limits);
  if (bytes.size() >= sizeof kJpeg && std::memcmp(bytes.data(), kJpeg, sizeof kJpeg) == 0)
    return DecodeJpeg(bytes, limits);
  return Refuse("not a PNG or JPEG picture");
}

}  // namespace taiga
