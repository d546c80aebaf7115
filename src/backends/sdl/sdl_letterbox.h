// The reference canvas placed on an output of some pixel size: scaled to
// fit, centred, black bars where the aspect differs; and the draw list's
// output rectangles and colours in SDL's types.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/draw_list.h"
#include "engine/ui_geometry.h"

namespace sino {

struct Letterbox {
  float scale = 1;  // output pixels per canvas unit
  float offsetX = 0, offsetY = 0;
  int outputWidth = 0, outputHeight = 0;
  static Letterbox fit(int outputWidth, int outputHeight);
  Vec2 toCanvas(float outX, float outY) const { return {(outX - offsetX) / scale, (outY - offsetY) / scale}; }
  SDL_FRect toOutput(const ScreenRect& r) const {
    return {offsetX + r.x * scale, offsetY + r.y * scale, r.w * scale, r.h * scale};
  }
  // A canvas rectangle in whole output pixels, as a clip is set.
  PixelRect clipPixels(const ScreenRect& clip) const;
};

inline SDL_Rect toSdl(const PixelRect& r) {
  return {r.x, r.y, r.w, r.h};
}
inline SDL_FRect toSdl(const OutputRect& r) {
  return {r.x, r.y, r.w, r.h};
}
inline PixelRect pixelRect(const SDL_Rect& r) {
  return {r.x, r.y, r.w, r.h};
}
inline OutputRect outputRect(const SDL_FRect& r) {
  return {r.x, r.y, r.w, r.h};
}

// A colour in 8-bit channels, each rounded.
inline Uint8 to8(float v) {
  return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}
inline SDL_Color toSdl(Color c) {
  return {to8(c.r), to8(c.g), to8(c.b), to8(c.a)};
}
inline SDL_Color toSdl(Rgba8 c) {
  return {c.r, c.g, c.b, c.a};
}
inline Rgba8 rgba8(SDL_Color c) {
  return {c.r, c.g, c.b, c.a};
}

}  // namespace sino
