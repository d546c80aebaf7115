// The picture codec: a PNG of any colour type comes out as 8-bit RGB or
// RGBA with palettes, grey and transparency expanded, a written PNG reads
// back as it was drawn, and a damaged file gives a reason instead of
// printing.
#include "backends/sdl/sdl_picture_codec.h"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace sino {
namespace {

// A 2x1 PNG of `colorType` and `depth` with the given raw rows, a palette
// and a transparency chunk where given.
std::string pngOf(int colorType, int depth, const std::vector<png_byte>& row,
                  const std::vector<png_color>& palette = {}, const std::vector<png_byte>& trns = {}) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng calls this writer again and again as it produces the file, so each piece is appended to
  // `out`, which comes back through the io pointer. The last argument is the flush callback, which
  // a string does not need.
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep d, png_size_t n) {
        static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<char*>(d), n);
      },
      nullptr);
  // The picture is fixed at two pixels by one, so `row` holds both pixels packed as the file
  // stores them: six bytes for 8-bit RGB, twelve for 16-bit RGB, a single byte for 2-bit grey.
  png_set_IHDR(png, info, 2, 1, depth, colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (!palette.empty()) png_set_PLTE(png, info, palette.data(), int(palette.size()));
  if (!trns.empty()) {
    // A palette picture takes its alpha values from `trns`, one per entry. A grey one takes `key`
    // instead, so there `trns` only has to be non-empty, and grey level 7 becomes the transparent
    // one.
    png_color_16 key{};
    key.gray = 7;
    png_set_tRNS(png, info, trns.data(), int(trns.size()), &key);
  }
  png_write_info(png, info);
  png_write_row(png, row.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

// Reads the first row only, and stops at width times pixel size: the pitch may be longer, as rows
// can end in padding that must not enter the comparison.
std::vector<std::uint8_t> bytesOf(SDL_Surface* s) {
  const int bpp = s->format->BytesPerPixel;
  const auto* p = static_cast<const std::uint8_t*>(s->pixels);
  return {p, p + s->w * bpp};
}

TEST(SdlPictureCodec, EveryPngColourTypeComesOutAsEightBitRgbOrRgba) {
  struct Case {
    const char* name;
    std::string png;
    Uint32 format;
    std::vector<std::uint8_t> pixels;
  };
  // Expected values follow from the expansion. The 2-bit grey byte 11010000 holds levels 3 and 1
  // of 3, giving 255 and 85. Palette indices 1, 0 put the second colour first, and the single
  // alpha 128 belongs to entry 0, so entry 1 stays opaque at 255.
  const Case cases[] = {
      {"RGB", pngOf(PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 4, 5, 6}), SDL_PIXELFORMAT_RGB24, {1, 2, 3, 4, 5, 6}},
      {"RGBA",
       pngOf(PNG_COLOR_TYPE_RGB_ALPHA, 8, {1, 2, 3, 4, 5, 6, 7, 8}),
       SDL_PIXELFORMAT_RGBA32,
       {1, 2, 3, 4, 5, 6, 7, 8}},
      {"16-bit RGB, low bytes dropped",
       pngOf(PNG_COLOR_TYPE_RGB, 16, {1, 99, 2, 99, 3, 99, 4, 99, 5, 99, 6, 99}),
       SDL_PIXELFORMAT_RGB24,
       {1, 2, 3, 4, 5, 6}},
      {"grey", pngOf(PNG_COLOR_TYPE_GRAY, 8, {9, 200}), SDL_PIXELFORMAT_RGB24, {9, 9, 9, 200, 200, 200}},
      {"2-bit grey",
       pngOf(PNG_COLOR_TYPE_GRAY, 2, {0b11010000}),
       SDL_PIXELFORMAT_RGB24,
       {255, 255, 255, 85, 85, 85}},
      {"grey with a transparent key",
       pngOf(PNG_COLOR_TYPE_GRAY, 8, {7, 8}, {}, {0}),
       SDL_PIXELFORMAT_RGBA32,
       {7, 7, 7, 0, 8, 8, 8, 255}},
      {"grey and alpha",
       pngOf(PNG_COLOR_TYPE_GRAY_ALPHA, 8, {9, 10, 11, 12}),
       SDL_PIXELFORMAT_RGBA32,
       {9, 9, 9, 10, 11, 11, 11, 12}},
      {"palette",
       pngOf(PNG_COLOR_TYPE_PALETTE, 8, {1, 0}, {{10, 20, 30}, {40, 50, 60}}),
       SDL_PIXELFORMAT_RGB24,
       {40, 50, 60, 10, 20, 30}},
      {"palette with alpha",
       pngOf(PNG_COLOR_TYPE_PALETTE, 8, {1, 0}, {{10, 20, 30}, {40, 50, 60}}, {128}),
       SDL_PIXELFORMAT_RGBA32,
       {40, 50, 60, 255, 10, 20, 30, 128}},
  };
  for (const Case& c : cases) {
    std::string error;
    SDL_Surface* s = decodePictureBytes(c.png.data(), c.png.size(), error);
    ASSERT_NE(s, nullptr) << c.name << ": " << error;
    EXPECT_EQ(s->w, 2) << c.name;
    EXPECT_EQ(s->format->format, c.format) << c.name << ": " << SDL_GetPixelFormatName(s->format->format);
    EXPECT_EQ(bytesOf(s), c.pixels) << c.name;
    SDL_FreeSurface(s);
  }
}

TEST(SdlPictureCodec, AWrittenPngReadsBackAsDrawn) {
  // The process id keeps test processes running side by side from sharing one file.
  const auto file =
      std::filesystem::temp_directory_path() / ("sino_codec_" + std::to_string(getpid()) + ".png");
  SDL_Surface* drawn = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
  // Alpha stays at 0x80 and blue runs from 0x30 to 0x35, so a swapped pixel, a swapped channel or
  // lost alpha changes a value. Three 4-byte pixels fill a row without padding, which lets one
  // index run over both rows.
  for (int i = 0; i < 6; ++i) static_cast<Uint32*>(drawn->pixels)[i] = 0x80102030u + Uint32(i);
  ASSERT_TRUE(encodePngFile(drawn, file.string()));
  std::string error;
  SDL_Surface* read = decodePictureFile(file.string(), error);
  ASSERT_NE(read, nullptr) << error;
  // The decoder gives its own channel order, so the picture is converted to the drawn format
  // before whole pixels are compared.
  SDL_Surface* back = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(static_cast<Uint32*>(back->pixels)[i], static_cast<Uint32*>(drawn->pixels)[i]) << i;
  SDL_FreeSurface(back);
  SDL_FreeSurface(read);
  SDL_FreeSurface(drawn);
  std::filesystem::remove(file);
}

TEST(SdlPictureCodec, DamagedPicturesGiveAReasonAndPrintNothing) {
  const std::string png = pngOf(PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 4, 5, 6});
  // The last 20 bytes of the PNG are the 12-byte end chunk, the data chunk's 4-byte checksum and
  // the final 4 bytes of compressed data; the signature survives, so the format is still
  // recognised. The JPEG bytes need an explicit length because they contain a zero.
  const struct {
    const char* name;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"a PNG cut short", png.substr(0, png.size() - 20), "PNG"},
      {"a JPEG cut after its start", std::string("\xff\xd8\xff\xe0\x00\x10", 6), "JPEG"},
      {"neither", "GIF89a", "not a PNG, JPEG or BMP"},
  };
  for (const auto& c : cases) {
    // The capture surrounds the decoding alone and must be fetched before the next pass starts
    // another. By default libpng and libjpeg report errors on stderr, which would show up here.
    testing::internal::CaptureStderr();
    std::string error;
    EXPECT_EQ(decodePictureBytes(c.bytes.data(), c.bytes.size(), error), nullptr) << c.name;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
}

}  // namespace
}  // namespace sino
