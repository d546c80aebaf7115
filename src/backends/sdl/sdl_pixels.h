// Writing straight into the pixels of a software renderer's target surface
// (ARGB8888), with the renderer's own arithmetic, so that the pixels are
// those the renderer would write and only its per-call and per-pixel
// overhead is saved: opaque fills, large blended fills and unscaled tinted
// copies. Also the coverage masks of rounded shapes the cache turns into
// textures.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace sino {

// The surface a software renderer draws on, written to directly where that
// gives the same pixels.
class SoftwarePixels {
 public:
  // `renderer` draws on the target; what it has queued is flushed before
  // each direct write, which lies over it.
  explicit SoftwarePixels(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Null (the default) leaves every write to the renderer.
  void setTarget(SDL_Surface* surface) { target_ = surface; }
  SDL_Surface* target() const { return target_; }
  // Off: every write is left to the renderer (the reference drawing).
  void setEnabled(bool on) { enabled_ = on; }

  // Each writes inside `clip` (output pixels; the whole surface when null)
  // and returns false when it leaves the write to the renderer.
  // An opaque colour over `filled`.
  bool fill(const SDL_Rect& filled, const SDL_Rect* clip, SDL_Color c);
  // `c` blended over the pixels the renderer fills for `dst`; only large
  // fills, small ones stay in the renderer's queue.
  bool blend(const SDL_FRect& dst, const SDL_Rect* clip, SDL_Color c);
  // The part `src` (all when null) of `argb` (width x height ARGB8888
  // pixels) tinted by `m` and blended into `dst`, as the renderer copies a
  // tinted texture; false for a copy that scales or is untinted, which take
  // other blitters of the renderer.
  bool copy(const std::vector<Uint32>& argb, int width, int height, const SDL_Rect* src, const SDL_FRect& dst,
            const SDL_Rect* clip, SDL_Color m);

 private:
  // Where a write may go: the target is there, direct writes are on, and
  // its pixels can be addressed as they are.
  bool writable() const;
  // Flushes what the renderer has queued, which lies under the write, and
  // gives `r` inside the clip and the surface; false when none of it is.
  bool startWrite(const SDL_Rect& r, const SDL_Rect* clip, SDL_Rect& out) const;

  SDL_Renderer* renderer_;
  SDL_Surface* target_ = nullptr;
  bool enabled_ = true;
};

// The pixels SDL's software renderer fills for a rectangle given in output
// pixels: each coordinate cut to a whole number, at least one pixel wide.
SDL_Rect filledPixels(const SDL_FRect& r);

// The coverage of a rounded rectangle of w x h pixels with corner `radius`
// (an outline ring `outline` pixels wide when outline > 0) as 8-bit alpha,
// row by row.
std::vector<std::uint8_t> roundedCoverage(int w, int h, float radius, float outline);

// A white ARGB8888 surface with the given alpha, row by row; null when it
// cannot be made.
SDL_Surface* whiteSurface(int w, int h, const std::vector<std::uint8_t>& alpha);

}  // namespace sino
