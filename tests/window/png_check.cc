// Checks a screenshot of the main menu: PNG FILE is WIDTH x HEIGHT pixels,
// shows many colours (not a blank or single-colour frame), and a good part
// of it is the accent colour #FCA311 (the play button), with the dark
// background #14213D around it. Prints what it found; status 0 when all
// holds, 1 otherwise.
//
// Named .cc so that the glob of tests/CMakeLists.txt, which gathers the unit
// tests, leaves this small program out.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "backends/sdl/sdl_picture_codec.h"

namespace {

bool near(const SDL_Color& c, int r, int g, int b, int tolerance) {
  return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: png_check FILE WIDTH HEIGHT\n");
    return 2;
  }
  std::string error;
  SDL_Surface* loaded = sino::decodePictureFile(argv[1], error);
  if (!loaded) {
    std::printf("cannot read %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!s) {
    std::printf("cannot convert %s: %s\n", argv[1], SDL_GetError());
    return 1;
  }
  int wantW = std::atoi(argv[2]), wantH = std::atoi(argv[3]);
  std::set<Uint32> colours;
  long accent = 0, background = 0, total = long(s->w) * s->h;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      SDL_Color c{row[4 * x], row[4 * x + 1], row[4 * x + 2], 255};
      colours.insert(Uint32(c.r) << 16 | Uint32(c.g) << 8 | c.b);
      accent += near(c, 0xFC, 0xA3, 0x11, 8);
      background += near(c, 0x14, 0x21, 0x3D, 4);
    }
  }
  std::printf("%s: %d x %d, %zu colours, accent %.1f %%, background %.1f %%\n", argv[1], s->w, s->h,
              colours.size(), 100.0 * accent / total, 100.0 * background / total);
  bool ok = true;
  if (s->w != wantW || s->h != wantH) {
    std::printf("expected %d x %d\n", wantW, wantH);
    ok = false;
  }
  // Anti-aliased text and rounded corners give hundreds of colours; a blank
  // or cleared frame has one or two.
  if (colours.size() < 100) {
    std::printf("expected at least 100 colours: the frame looks blank\n");
    ok = false;
  }
  // The play button alone is 400 x 70 of 540 x 960 pixels: over 5 %.
  if (accent < total / 40) {
    std::printf("expected at least 2.5 %% of the accent colour (the play button)\n");
    ok = false;
  }
  if (background < total / 4) {
    std::printf("expected at least a quarter of the background colour\n");
    ok = false;
  }
  SDL_FreeSurface(s);
  return ok ? 0 : 1;
}
