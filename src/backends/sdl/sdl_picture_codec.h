// Pictures read into and written from SDL surfaces with libpng and
// libjpeg-turbo. A PNG comes out as RGB24 or RGBA32 (palettes, grey and
// transparency expanded, 16-bit channels cut to 8), a JPEG as RGB24, a BMP
// as SDL reads it. The libraries' errors come back as the reason of a
// failure and their warnings are dropped, so nothing is printed outside the
// game's log. Safe on worker threads.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <string>

#include "api/result.h"

namespace sino {

// The decoded picture (free it with SDL_FreeSurface), or nullptr with the
// reason in `error`.
SDL_Surface* decodePictureBytes(const void* data, std::size_t size, std::string& error);
SDL_Surface* decodePictureFile(const std::string& file, std::string& error);

// `surface` written to `file` as an 8-bit RGBA PNG.
Result<> encodePngFile(SDL_Surface* surface, const std::string& file);

}  // namespace sino
