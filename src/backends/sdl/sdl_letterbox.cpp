/*
 * Fits the canvas to an output by the smaller of the two scales and turns clips into whole pixels.
 */
#include "backends/sdl/sdl_letterbox.h"

#include <algorithm>
#include <cmath>

namespace sino {

Letterbox Letterbox::fit(int ow, int oh) {
  Letterbox b;
  b.outputWidth = ow;
  b.outputHeight = oh;
  Vec2 canvas = screenSize();
  b.scale = std::max(1e-4f, std::min(ow / canvas.x, oh / canvas.y));
  b.offsetX = std::floor((ow - canvas.x * b.scale) / 2);
  b.offsetY = std::floor((oh - canvas.y * b.scale) / 2);
  return b;
}

PixelRect Letterbox::clipPixels(const ScreenRect& clip) const {
  SDL_FRect r = toOutput(clip);
  int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  // Edges are rounded, not sizes, so touching clips share an edge: x 0.4 with width 1.2 covers
  // pixels 0 to 2. An empty clip still gets one pixel.
  int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
  return {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}

}  // namespace sino
