// Draws a listed frame with an SDL_Renderer: each damaged rectangle cleared
// and every command meeting it drawn again in order, clipped to it. A
// command becomes shapes and copies of cached textures: an Image a plain or
// rounded fill, a picture tinted, a partial fill, an outline ring; a
// RawPicture its picture; a Text its rasterised lines tinted by its colour;
// a Slider, Scrollbar and Toggle their track and thumb; a focused button
// its three-band ring.
//
// Drawing onto a software target, opaque fills, large blended fills and
// unscaled tinted copies are written straight into its pixels (the same
// pixels as the renderer's own drawing). Rounded shapes are copied from
// their coverage mask only at the corners (and, for a ring, its edges); the
// straight inside of an opaque shape is a plain fill.
#pragma once

#include <SDL.h>

#include <algorithm>

#include "backends/sdl/sdl_letterbox.h"
#include "backends/sdl/sdl_picture_cache.h"
#include "backends/sdl/sdl_pixels.h"
#include "engine/draw_list.h"

namespace sino {

class CommandPainter {
 public:
  // The focus ring: width in canvas units.
  static constexpr float kFocusRing = 6;
  // How far the focus ring's three bands reach outside the button, in
  // output pixels, at `scale` output pixels per canvas unit.
  static float focusRingReach(float scale) { return 3 * std::max(1.0f, kFocusRing * scale) + 2; }

  // Draws with `renderer` from `pictures`, writing straight into `direct`'s
  // target where it can; none of them is owned.
  CommandPainter(SDL_Renderer* renderer, PictureCache& pictures, SoftwarePixels& direct)
      : renderer_(renderer), pictures_(pictures), direct_(direct) {}

  // Draws the damage of `list` on `box`, cleared to `clear`.
  void paint(const DrawList& list, const Letterbox& box, Rgba8 clear);

 private:
  void drawCommand(const DrawCommand& c);
  void setClip(const SDL_Rect& clip);
  void dropClip();
  // The clip of direct writes: the renderer's, null for the whole output.
  const SDL_Rect* directClip() const { return clipSet_ ? &clip_ : nullptr; }

  void drawImage(const Image& img, const UiFrame& f, Color tint);
  void drawRawImage(const RawPicture& img, const UiFrame& f, Color tint);
  void drawSlider(const Slider& s, const UiFrame& f);
  void drawScrollbar(const Scrollbar& s, const UiFrame& f);
  void drawToggle(const Toggle& t, const UiFrame& f);
  void drawFocusRing(const SceneObject& o, const UiFrame& f);
  // Fills `dst` (output pixels) with `color`.
  void fillRect(const SDL_FRect& dst, SDL_Color color);
  // A rounded rectangle when radius > 0, an outline ring of `outline`
  // pixels when outline > 0.
  void drawShape(const SDL_FRect& dst, Color color, float radius, float outline);
  // Draws `tex` (or a plain colour when null) into `dst`, the part given by
  // the fill settings.
  void drawFilled(SDL_Texture* tex, int texW, int texH, const SDL_FRect& dst, Color color, bool filled,
                  FillDirection method, float amount);
  // Draws the part `src` (all when null) of a cached texture tinted by
  // `color`: straight into a software target where it can, else through
  // the renderer.
  void copy(const CachedTexture& c, const SDL_Rect* src, const SDL_FRect& dst, Color color);

  SDL_Renderer* renderer_;
  PictureCache& pictures_;
  SoftwarePixels& direct_;
  Letterbox box_;
  SDL_Rect clip_{0, 0, 0, 0};
  bool clipSet_ = false;
};

}  // namespace sino
