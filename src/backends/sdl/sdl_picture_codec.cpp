/*
 * Turns picture bytes into SDL surfaces and surfaces into PNG files. The leading bytes choose the
 * decoder, and a file is read whole into memory and takes the same path. Fatal errors inside
 * libpng and libjpeg leave by longjmp to a setjmp in the function that started the work, which
 * destroys the library's structs and any surface made so far, then reports the reason. Anything
 * that can raise such an error therefore has to come after the setjmp, and what the cleanup
 * touches has to be declared before it.
 */
#include "backends/sdl/sdl_picture_codec.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

// jpeglib.h needs <cstdio> before it.
#include <jpeglib.h>
#include <png.h>

namespace sino {

namespace {

// libpng and libjpeg report a fatal error by calling back; the callbacks
// keep the message and jump back to the call that started the work.
struct PngFailure {
  std::jmp_buf back;
  std::string message;
};

// libpng requires that its error callback does not return, so this one ends in a jump. The message
// is copied first because the setjmp branch builds the reason from it.
void pngError(png_structp png, png_const_charp message) {
  auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
  failure->message = message;
  std::longjmp(failure->back, 1);
}

void pngWarning(png_structp, png_const_charp) {}

struct PngSource {
  const png_byte* data;
  std::size_t size;
  // Never passes size, so size - at cannot wrap around in the check before a read.
  std::size_t at = 0;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
  auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
  if (length > source->size - source->at) png_error(png, "the picture ends early");
  std::memcpy(out, source->data + source->at, length);
  source->at += length;
}

SDL_Surface* decodePng(const void* data, std::size_t size, std::string& error) {
  PngFailure failure;
  // Returns null when the libpng in use does not match the version of the header, among other
  // causes.
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, pngError, pngWarning);
  if (!png) {
    error = "cannot start the PNG decoder";
    return nullptr;
  }
  // A null info is only noticed after the setjmp below: raising png_error here would jump through
  // a buffer that is not filled yet.
  png_infop info = png_create_info_struct(png);
  PngSource source{static_cast<const png_byte*>(data), size};
  // Locals changed after setjmp are volatile so the jump back sees them.
  SDL_Surface* volatile surface = nullptr;
  // Declared before the setjmp so that a jump back does not skip its destructor.
  std::vector<png_bytep> rows;
  if (setjmp(failure.back)) {
    png_destroy_read_struct(&png, &info, nullptr);
    if (surface) SDL_FreeSurface(surface);
    error = "cannot decode the PNG: " + failure.message;
    return nullptr;
  }
  if (!info) png_error(png, "out of memory");
  png_set_read_fn(png, &source, readFromMemory);
  png_read_info(png, info);
  // These transforms bring each PNG to 8-bit RGB or RGBA. A 2-bit palette picture with a tRNS
  // chunk, for example, is unpacked to bytes, its palette looked up and its transparency turned
  // into alpha, giving 4 channels.
  png_set_strip_16(png);
  png_set_packing(png);
  png_set_palette_to_rgb(png);
  png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  png_set_gray_to_rgb(png);
  // Makes the info struct describe the transformed rows; without it the channel count below would
  // still be that of the file.
  png_read_update_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  const int channels = png_get_channels(png, info);
  if (channels != 3 && channels != 4) png_error(png, "unexpected channel count");
  surface = SDL_CreateRGBSurfaceWithFormat(0, int(width), int(height), channels * 8,
                                           channels == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24);
  if (!surface) png_error(png, SDL_GetError());
  rows.resize(height);
  // Rows are placed by pitch, since SDL may pad them: 5 RGB pixels take 15 bytes in a row of 16.
  for (png_uint_32 y = 0; y < height; ++y)
    rows[y] = static_cast<png_bytep>(surface->pixels) + std::size_t(y) * surface->pitch;
  png_read_image(png, rows.data());
  // Reads the chunks after the pixels too, so data that breaks off there fails the whole decode.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return surface;
}

struct JpegFailure {
  // Has to stay the first member: error_exit gets a pointer to the manager and casts it back to
  // the whole JpegFailure.
  jpeg_error_mgr manager;
  std::jmp_buf back;
};

SDL_Surface* decodeJpeg(const void* data, std::size_t size, std::string& error) {
  // Zeroed so that jpeg_destroy_decompress finds no memory manager to free if creating the decoder
  // itself fails.
  jpeg_decompress_struct info{};
  JpegFailure failure{};
  info.err = jpeg_std_error(&failure.manager);
  failure.manager.error_exit = [](j_common_ptr c) {
    std::longjmp(reinterpret_cast<JpegFailure*>(c->err)->back, 1);
  };
  // Silences libjpeg, which would print to stderr. Damage it merely warns about does not fail the
  // decode.
  failure.manager.output_message = [](j_common_ptr) {};
  SDL_Surface* volatile surface = nullptr;
  if (setjmp(failure.back)) {
    char message[JMSG_LENGTH_MAX];
    // The text is formatted from fields of info, so this comes before the destroy.
    failure.manager.format_message(reinterpret_cast<j_common_ptr>(&info), message);
    jpeg_destroy_decompress(&info);
    if (surface) SDL_FreeSurface(surface);
    error = std::string("cannot decode the JPEG: ") + message;
    return nullptr;
  }
  jpeg_create_decompress(&info);
  // The bytes are not copied; data has to stay valid until decoding is finished.
  jpeg_mem_src(&info, static_cast<const unsigned char*>(data), static_cast<unsigned long>(size));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  info.quantize_colors = FALSE;
  // Fills in output_width and output_height before decompression starts, so the surface can be
  // made first.
  jpeg_calc_output_dimensions(&info);
  surface = SDL_CreateRGBSurfaceWithFormat(0, int(info.output_width), int(info.output_height), 24,
                                           SDL_PIXELFORMAT_RGB24);
  if (!surface) {
    jpeg_destroy_decompress(&info);
    error = SDL_GetError();
    return nullptr;
  }
  jpeg_start_decompress(&info);
  // jpeg_read_scanlines advances output_scanline, which both ends the loop and picks the next row.
  while (info.output_scanline < info.output_height) {
    JSAMPROW row =
        static_cast<JSAMPROW>(surface->pixels) + std::size_t(info.output_scanline) * surface->pitch;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return surface;
}

void pngWriteToFile(png_structp png, png_bytep data, png_size_t length) {
  // A short write, as on a full disk, becomes a libpng error and so ends in the setjmp branch of
  // writePngRows.
  if (std::fwrite(data, 1, length, static_cast<std::FILE*>(png_get_io_ptr(png))) != length)
    png_error(png, "the write failed");
}

void pngFlushFile(png_structp png) {
  std::fflush(static_cast<std::FILE*>(png_get_io_ptr(png)));
}

// The rows of an RGBA32 surface written as PNG to `out`; the reason on failure.
std::string writePngRows(SDL_Surface* rgba, std::FILE* out) {
  PngFailure failure;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, pngError, pngWarning);
  if (!png) return "cannot start the PNG encoder";
  png_infop info = png_create_info_struct(png);
  std::vector<png_bytep> rows;
  // Only libpng's structs are released here; the file and the surface belong to encodePngFile.
  if (setjmp(failure.back)) {
    png_destroy_write_struct(&png, &info);
    return failure.message;
  }
  if (!info) png_error(png, "out of memory");
  png_set_write_fn(png, out, pngWriteToFile, pngFlushFile);
  png_set_IHDR(png, info, png_uint_32(rgba->w), png_uint_32(rgba->h), 8, PNG_COLOR_TYPE_RGB_ALPHA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  rows.resize(std::size_t(rgba->h));
  for (int y = 0; y < rgba->h; ++y)
    rows[std::size_t(y)] = static_cast<png_bytep>(rgba->pixels) + y * rgba->pitch;
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return "";
}

}  // namespace

// Goes by the content and never by a file name. Each size test stands before the bytes it guards,
// so short or empty input falls through to the error at the end.
SDL_Surface* decodePictureBytes(const void* data, std::size_t size, std::string& error) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  if (size >= 8 && png_sig_cmp(bytes, 0, 8) == 0) return decodePng(data, size, error);
  if (size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
    return decodeJpeg(data, size, error);
  if (size >= 2 && bytes[0] == 'B' && bytes[1] == 'M') {
    // The final 1 makes SDL close the memory stream, also when loading fails.
    SDL_Surface* s = SDL_LoadBMP_RW(SDL_RWFromConstMem(data, int(size)), 1);
    if (!s) error = SDL_GetError();
    return s;
  }
  error = "not a PNG, JPEG or BMP";
  return nullptr;
}

SDL_Surface* decodePictureFile(const std::string& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot open " + file;
    return nullptr;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return decodePictureBytes(bytes.data(), bytes.size(), error);
}

Result<> encodePngFile(SDL_Surface* surface, const std::string& file) {
  if (!surface) return failed("cannot write " + file + ": no picture");
  // A surface already in RGBA32 is used as it is; otherwise a converted copy is made, which is
  // freed at the end while the caller's surface never is.
  SDL_Surface* rgba = surface->format->format == SDL_PIXELFORMAT_RGBA32
                          ? surface
                          : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return failed("cannot write " + file + ": " + SDL_GetError());
  std::string why;
  if (std::FILE* out = std::fopen(file.c_str(), "wb")) {
    if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
    why = writePngRows(rgba, out);
    if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
    // fclose writes out what is still buffered, so a failure may show only here. An earlier reason
    // is kept.
    if (std::fclose(out) != 0 && why.empty()) why = "the write failed";
    // Leaves no half-written picture behind. A file that had this name before is lost as well,
    // since opening with "wb" emptied it.
    if (!why.empty()) std::remove(file.c_str());
  } else {
    why = "cannot open the file";
  }
  if (rgba != surface) SDL_FreeSurface(rgba);
  if (!why.empty()) return failed("cannot write " + file + ": " + why);
  return succeeded();
}

}  // namespace sino
