// Picture headers against the decoders the game's picture loader uses: for
// every PNG and JPEG whose header gives a size within the limit, the
// decoder reads the same size, so the limit checked before decoding is the
// one the decoder allocates for.
#include <csetjmp>
#include <cstdio>
#include <optional>

// jpeglib.h needs <cstdio> before it.
#include <jpeglib.h>
#include <png.h>

#include "engine/picture_header.h"
#include "fuzz_support.h"

namespace {

using sino::PictureSize;

struct JpegFailure {
  jpeg_error_mgr manager;
  std::jmp_buf back;
};

// The size the JPEG decoder reads before it allocates any pixel row;
// nothing where it refuses the header.
std::optional<PictureSize> jpegDecoderSize(std::string_view bytes) {
  jpeg_decompress_struct info{};
  JpegFailure failure{};
  info.err = jpeg_std_error(&failure.manager);
  failure.manager.error_exit = [](j_common_ptr c) {
    std::longjmp(reinterpret_cast<JpegFailure*>(c->err)->back, 1);
  };
  failure.manager.output_message = [](j_common_ptr) {};
  if (setjmp(failure.back)) {
    jpeg_destroy_decompress(&info);
    return std::nullopt;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()),
               static_cast<unsigned long>(bytes.size()));
  std::optional<PictureSize> size;
  if (jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK)
    size = PictureSize{info.image_width, info.image_height};
  jpeg_destroy_decompress(&info);
  return size;
}

// The size the PNG decoder reads from the image header; nothing where it
// refuses it.
std::optional<PictureSize> pngDecoderSize(std::string_view bytes) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  PictureSize size{image.width, image.height};
  png_image_free(&image);
  return size;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes = sino::fuzz::textOf(data, size);
  const auto header = sino::pictureSizeOf(bytes);
  if (!sino::pictureRefusal(header).empty()) return 0;
  std::optional<PictureSize> decoded;
  if (bytes.substr(0, 2) == "\xff\xd8")
    decoded = jpegDecoderSize(bytes);
  else if (bytes.substr(0, 1) == "\x89")
    decoded = pngDecoderSize(bytes);
  else
    return 0;
  if (decoded && (decoded->width != header->width || decoded->height != header->height)) __builtin_trap();
  return 0;
}
