/*
 * Feeds whole picture files held in memory to the decoder and checks the RGBA pixels or the
 * refusal that comes back. Two small fixture files serve as the good input, and helpers patch
 * single header fields in copies of them, so that a bad file differs from a good one only where
 * the test means it to. The limits on size are passed by the caller and are checked at their exact
 * edges.
 */
#include "platform/image/PictureDecoder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace taiga {
namespace {

// Reads the file as raw bytes; one that cannot be opened gives an empty vector, not an error.
std::vector<uint8_t> Fixture(const std::string& name) {
  std::ifstream in(std::string(TAIGA_FIXTURES_DIR) + "/pictures/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t Crc32(const uint8_t* data, std::size_t size) {
  uint32_t crc = 0xffffffffu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    // When the low bit is 1, 0u - 1 is a mask of all ones and the polynomial is mixed in; when it
    // is 0, the mask is 0 and only the shift remains.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Overwrites four bytes in place, highest first: 4096 becomes 00 00 10 00. The vector must already
// reach at + 4.
void PutBe32(std::vector<uint8_t>& bytes, std::size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(value >> (24 - 8 * i));
}

// The PNG fixture with another size in its header (and the header's checksum fixed).
std::vector<uint8_t> PngClaiming(uint32_t width, uint32_t height) {
  std::vector<uint8_t> png = Fixture("small.png");
  // The 8-byte signature, 4-byte chunk length and 4-byte "IHDR" put the width at 16 and the height
  // at 20. Both must be written before the checksum at 29 is computed over them.
  PutBe32(png, 16, width);
  PutBe32(png, 20, height);
  PutBe32(png, 29, Crc32(png.data() + 12, 17));  // over "IHDR" and its 13 bytes
  return png;
}

// The JPEG fixture with a change at the first marker `marker` (0xc0 frame, 0xc4 Huffman table).
std::vector<uint8_t> JpegPatched(uint8_t marker, std::size_t offset, std::vector<uint8_t> with) {
  std::vector<uint8_t> jpeg = Fixture("small.jpg");
  for (std::size_t i = 0; i + 1 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xff && jpeg[i + 1] == marker) {
      // The offset counts from the 0xff byte. At 5 it skips marker, segment length and one more
      // byte, landing on the height in a frame header and on the code-length counts in a Huffman
      // table.
      std::copy(with.begin(), with.end(), jpeg.begin() + std::ptrdiff_t(i + offset));
      break;
    }
  }
  return jpeg;
}

TEST(PictureDecoder, PngAndJpegDecodeToRgba) {
  const DecodedPicture png = PictureDecoder::Decode(Fixture("small.png"));
  ASSERT_TRUE(png.ok) << png.error;
  EXPECT_EQ(png.width, 4);
  EXPECT_EQ(png.height, 3);
  ASSERT_EQ(png.rgba.size(), 4u * 3u * 4u);
  // Pixel (3, 2) was written as (180, 200, 200, 225).
  const uint8_t* p = &png.rgba[(2 * 4 + 3) * 4];
  EXPECT_EQ(p[0], 180);
  EXPECT_EQ(p[1], 200);
  EXPECT_EQ(p[2], 200);
  EXPECT_EQ(p[3], 225);
  const DecodedPicture jpeg = PictureDecoder::Decode(Fixture("small.jpg"));
  ASSERT_TRUE(jpeg.ok) << jpeg.error;
  EXPECT_EQ(jpeg.width, 16);
  EXPECT_EQ(jpeg.height, 8);
  EXPECT_EQ(jpeg.rgba.size(), 16u * 8u * 4u);
  // JPEG is lossy, so the colour is compared with a tolerance; it has no alpha, which is filled in
  // as 255.
  EXPECT_NEAR(jpeg.rgba[0], 200, 8);
  EXPECT_EQ(jpeg.rgba[3], 255);
}

// Files a hostile server or a careless content author could give: every one is refused with a reason,
// the large ones before any pixel memory is taken.
TEST(PictureDecoder, HostileFilesAreRefusedWithReason) {
  std::vector<uint8_t> ppm16 = {'P', '6', '\n', '4', ' ', '4', '\n', '6', '5', '5', '3', '5', '\n'};
  ppm16.resize(67, 0xff);
  std::vector<uint8_t> truncated = Fixture("small.png");
  truncated.resize(60);
  std::vector<uint8_t> cutJpeg = Fixture("small.jpg");
  cutJpeg.resize(200);
  const std::vector<uint8_t> bogusCounts(16, 0xff);  // 16 code-length counts summing to 4080 > 256
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason;
  } cases[] = {
      {"empty", {}, "not a PNG or JPEG"},
      {"16-bit PPM", ppm16, "not a PNG or JPEG"},
      {"GIF", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, "not a PNG or JPEG"},
      {"truncated PNG", truncated, "PNG refused"},
      {"PNG 100000 wide", PngClaiming(100000, 1), "pixels a side"},
      {"PNG 4096 x 4096", PngClaiming(4096, 4096), "pixels"},
      {"PNG 0 high", PngClaiming(4, 0), "PNG refused"},
      {"JPEG 30000 x 30000", JpegPatched(0xc0, 5, {0x75, 0x30, 0x75, 0x30}), "pixels a side"},
      {"JPEG Huffman counts over 256", JpegPatched(0xc4, 5, bogusCounts), "JPEG refused"},
      {"truncated JPEG", cutJpeg, "JPEG refused"},
  };
  for (const Case& c : cases) {
    const DecodedPicture picture = PictureDecoder::Decode(c.bytes);
    EXPECT_FALSE(picture.ok) << c.name;
    EXPECT_TRUE(picture.rgba.empty()) << c.name;
    EXPECT_NE(picture.error.find(c.reason), std::string::npos) << c.name << ": " << picture.error;
  }
}

TEST(PictureDecoder, LimitsAreTheCallers) {
  // The fixture is 4 x 3, so 12 pixels. Both limits are inclusive: side 3 or 11 pixels refuse it,
  // side 4 with 12 pixels lets it through.
  PictureLimits limits;
  limits.maxSide = 3;
  EXPECT_FALSE(PictureDecoder::Decode(Fixture("small.png"), limits).ok);
  limits.maxSide = 4;
  limits.maxPixels = 11;
  EXPECT_FALSE(PictureDecoder::Decode(Fixture("small.png"), limits).ok);
  limits.maxPixels = 12;
  EXPECT_TRUE(PictureDecoder::Decode(Fixture("small.png"), limits).ok);
}

}  // namespace
}  // namespace taiga
