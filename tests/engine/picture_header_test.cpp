// Picture headers: the size each format claims is read without decoding,
// and pictures beyond the limit or of no known format are refused.
#include "engine/picture_header.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace sino {
namespace {

// Most significant byte first, as PNG stores its numbers: 320 is 0x140 and becomes 00 00 01 40.
// Each char() keeps only the low eight bits of the shifted value.
std::string be32(std::uint32_t v) {
  return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}
// Least significant byte first, as BMP stores its numbers, so 12 becomes 0C 00 00 00.
std::string le32(std::uint32_t v) {
  return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}
// Eight signature bytes, a chunk length of 13 and the chunk name put the width at offset 16 and
// the height at 20. The result ends after the five remaining header bytes, with no checksum or
// pixel data. Those five need an explicit length because a plain literal would end at its first
// zero.
std::string png(std::uint32_t w, std::uint32_t h) {
  return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + be32(w) + be32(h) +
         std::string("\x08\x06\0\0\0", 5);
}
// The width lands at offset 18 and the height at 22. A negative height is cast to its two's
// complement bits, so -8 is written as F8 FF FF FF.
std::string bmp(std::int32_t w, std::int32_t h) {
  return "BM" + std::string(16, '\0') + le32(std::uint32_t(w)) + le32(std::uint32_t(h)) +
         std::string(4, '\0');
}
// A JPEG with an application segment before its frame.
std::string jpeg(std::uint16_t w, std::uint16_t h) {
  // The segment length 6 counts its own two bytes and the four of JFIF. An extra FF fill byte
  // follows, then the frame marker FF C0, whose height comes before its width.
  return std::string("\xff\xd8\xff\xe0\x00\x06JFIF\xff\xff\xc0\x00\x11\x08", 16) + char(h >> 8) + char(h) +
         char(w >> 8) + char(w) + std::string("\x03", 1);
}

TEST(PictureHeader, SizesAreReadAndLargeOnesRefused) {
  struct Case {
    const char* what;
    std::string bytes;
    std::uint32_t width, height;  // 0 x 0: no size read
    const char* refusal;          // a part of it; "" when the picture may be decoded
  } cases[] = {
      {"a PNG", png(320, 240), 320, 240, ""},
      {"a PNG at the limit", png(4096, 4096), 4096, 4096, ""},
      {"a PNG claiming 60000 x 60000", png(60000, 60000), 60000, 60000,
       "60000x60000 pixels, beyond the limit of 4096x4096"},
      {"a PNG one pixel too tall", png(10, 4097), 10, 4097, "beyond the limit"},
      {"a PNG without pixels", png(0, 10), 0, 10, "0x10"},
      {"a top-down BMP", bmp(16, -8), 16, 8, ""},
      {"a BMP of the largest height", bmp(16, INT32_MIN), 16, 2147483648u, "beyond the limit"},
      {"a BMP with a core header (16-bit sides)",
       "BM" + std::string(12, '\0') + le32(12) + std::string("\x20\x00\x10\x00\x01\x00\x18\x00", 8), 32, 16,
       ""},
      {"a JPEG with garbage, fill bytes and a stuffed zero before its frame",
       std::string("\xff\xd8garbage\xff\x00\x00\x10\xff\xff", 15) + jpeg(64, 48).substr(12), 64, 48, ""},
      {"a JPEG with a second start before its frame", "\xff\xd8\xff\xd8" + jpeg(64, 48).substr(2), 0, 0,
       "not a PNG"},
      {"a JPEG", jpeg(640, 480), 640, 480, ""},
      {"a JPEG claiming 65535 x 65535", jpeg(65535, 65535), 65535, 65535, "beyond the limit"},
      {"a JPEG cut before its frame", jpeg(640, 480).substr(0, 14), 0, 0, "not a PNG, JPEG or BMP"},
      {"a PNG cut in its header", png(320, 240).substr(0, 20), 0, 0, "not a PNG"},
      {"a GIF", "GIF89a\x10\x00\x10\x00", 0, 0, "not a PNG"},
      {"nothing", "", 0, 0, "not a PNG"},
  };
  // An absent size goes to pictureRefusal too, which must then answer that the bytes are no known
  // format. A size of 0x10 is still a size, and is refused with its numbers.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto size = pictureSizeOf(c.bytes);
    EXPECT_EQ(size ? size->width : 0, c.width);
    EXPECT_EQ(size ? size->height : 0, c.height);
    std::string why = pictureRefusal(size);
    // An empty expectation needs an exact comparison, because find("") succeeds in any text and
    // would let a refusal through.
    if (*c.refusal)
      EXPECT_NE(why.find(c.refusal), std::string::npos) << why;
    else
      EXPECT_EQ(why, "");
  }
}

TEST(PictureHeader, AFileIsReadOnlyAsFarAsItsHeader) {
  auto file = std::filesystem::path(::testing::TempDir()) / "sino_header.jpg";
  // A large segment before the frame is stepped over, not read.
  std::string big =
      std::string("\xff\xd8\xff\xe1\xff\xff", 6) + std::string(65533, 'x') + jpeg(800, 600).substr(2);
  // The temporary stream closes at the end of this statement, so the whole file is written out
  // before its size is read.
  std::ofstream(file, std::ios::binary) << big;
  auto size = pictureSizeOfFile(file.string());
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 800u);
  EXPECT_EQ(size->height, 600u);
  EXPECT_FALSE(pictureSizeOfFile((file.parent_path() / "none.png").string()));
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace sino
