// Every picture path: content pictures (Image::Decode, the decoder's default limits) and downloaded
// banners (the downloader's limits). A picture that decodes has exactly width x height x 4 bytes.
#include <cstdlib>

#include "platform/image/PictureDecoder.h"
#include "platform/net/HttpExchange.h"
#include "platform/render/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace taiga;
  const std::vector<uint8_t> bytes(data, data + size);
  const Image image = Image::Decode(bytes);
  if (!image.empty() && image.pixels().size() != size_t(image.width()) * size_t(image.height()) * 4) std::abort();
  PictureLimits download;
  download.maxSide = HttpLimits{}.maxPictureSide;
  const DecodedPicture picture = PictureDecoder::Decode(bytes, download);
  if (picture.ok == !picture.error.empty()) std::abort();  // a reason exactly when refused
  if (picture.ok && picture.rgba.size() != size_t(picture.width) * size_t(picture.height) * 4) std::abort();
  return 0;
}
