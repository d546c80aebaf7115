// Draws the game's icon in the hicolor sizes, in the game's colours: a
// rounded card in the background colour holding a disc split into the alive
// (left) and dead (right) halves, ringed in the accent colour.
//   sino-draw-icon OUT_FOLDER   writes OUT_FOLDER/NxN/apps/sino.png
#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "backends/sdl/sdl_picture_codec.h"

namespace {

struct Colour {
  float r, g, b;
};

constexpr Colour kBackground{0x14, 0x21, 0x3D};
constexpr Colour kAccent{0xFC, 0xA3, 0x11};
constexpr Colour kAlive{0x2B, 0xB6, 0x73};
constexpr Colour kDead{0xE6, 0x39, 0x46};

// Colour and opacity of one point of the unit square (0..1 on both axes).
bool colourAt(float x, float y, Colour& out) {
  // Rounded card.
  const float corner = 0.22f;
  float cx = std::fmin(std::fmax(x, corner), 1 - corner);
  float cy = std::fmin(std::fmax(y, corner), 1 - corner);
  if (std::hypot(x - cx, y - cy) > corner) return false;
  out = kBackground;
  float d = std::hypot(x - 0.5f, y - 0.5f);
  if (d <= 0.40f && d >= 0.33f) out = kAccent;
  if (d < 0.33f) out = x < 0.5f ? kAlive : kDead;
  // A thin seam between the halves.
  if (d < 0.33f && std::fabs(x - 0.5f) < 0.018f) out = kBackground;
  return true;
}

bool drawIcon(int size, const std::string& file) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  constexpr int kSamples = 4;  // per axis, for smooth edges
  auto* pixels = static_cast<std::uint8_t*>(s->pixels);
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      float r = 0, g = 0, b = 0;
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          Colour c{};
          float x = (px + (sx + 0.5f) / kSamples) / size;
          float y = (py + (sy + 0.5f) / kSamples) / size;
          if (!colourAt(x, y, c)) continue;
          r += c.r, g += c.g, b += c.b;
          ++hits;
        }
      }
      std::uint8_t* p = pixels + py * s->pitch + px * 4;
      if (hits == 0) {
        p[0] = p[1] = p[2] = p[3] = 0;
        continue;
      }
      p[0] = static_cast<std::uint8_t>(r / hits + 0.5f);
      p[1] = static_cast<std::uint8_t>(g / hits + 0.5f);
      p[2] = static_cast<std::uint8_t>(b / hits + 0.5f);
      p[3] = static_cast<std::uint8_t>(255.0f * hits / (kSamples * kSamples) + 0.5f);
    }
  }
  bool ok = bool(sino::encodePngFile(s, file));
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sino-draw-icon OUT_FOLDER\n");
    return 2;
  }
  for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
    std::string dir =
        std::string(argv[1]) + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !drawIcon(size, dir + "/sino.png")) {
      std::fprintf(stderr, "cannot write %s/sino.png\n", dir.c_str());
      return 1;
    }
  }
  return 0;
}
