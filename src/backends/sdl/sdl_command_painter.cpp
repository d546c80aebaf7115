/*
 * Replays a list of draw commands onto an SDL renderer, one damaged rectangle at a time. paint()
 * stores the letterbox and sets the clip, then each command goes to the drawing method for its
 * kind, which maps its frame to output pixels and reduces it to fills, mask copies and texture
 * copies. Plain fills and cached copies are first offered to the direct pixel writer and go
 * through the renderer when it declines. The remembered clip serves both paths, so it has to match
 * the renderer's while commands are drawn.
 */
#include "backends/sdl/sdl_command_painter.h"

#include <cmath>
#include <vector>

namespace sino {

namespace {

Color mul(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
constexpr Color kAccent{252 / 255.0f, 163 / 255.0f, 17 / 255.0f, 1};

// The modulation stays on the texture after the draw, and cached textures are shared, so each
// tinted copy has to set it anew.
void tint(SDL_Texture* t, Color c) {
  SDL_Color s = toSdl(c);
  SDL_SetTextureColorMod(t, s.r, s.g, s.b);
  SDL_SetTextureAlphaMod(t, s.a);
}

// Where an image is drawn in its object's output rectangle `r`, at `px`
// and `py` output pixels per canvas unit across and down.
SDL_FRect insetOf(const Image& img, const SDL_FRect& r, float px, float py) {
  // The inset is taken off both sides: 5 units at 2 pixels per unit make a 100 pixel wide
  // rectangle 80 wide, starting 10 further in. A large inset can leave a negative size, which
  // drawImage and drawShape turn away.
  if (img.inset <= 0) return r;
  float ix = img.inset * px, iy = img.inset * py;
  return {r.x + ix, r.y + iy, r.w - 2 * ix, r.h - 2 * iy};
}

}  // namespace

void CommandPainter::paint(const DrawList& list, const Letterbox& box, Rgba8 clearColor) {
  box_ = box;
  const SDL_Color clear = toSdl(clearColor);
  const bool whole = list.drawsWhole();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  dropClip();
  // A whole redraw clears the output once here, and the loop below then skips its clearing for
  // each rectangle.
  if (whole && !direct_.fill({0, 0, box.outputWidth, box.outputHeight}, nullptr, clear))
    SDL_RenderClear(renderer_);
  for (const PixelRect& damaged : list.damage()) {
    const SDL_Rect d = toSdl(damaged);
    if (!whole) {
      // Each damaged rectangle is cleared and drawn again from the bottom.
      SDL_RenderSetClipRect(renderer_, &d);
      // The clip was just set without setClip, so the remembered one is no longer the renderer's.
      // Were it kept, a command with that same clip would skip the call and draw under the wrong
      // one.
      clipSet_ = false;
      if (!direct_.fill(d, nullptr, clear)) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
        SDL_RenderFillRect(renderer_, &d);
      }
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const DrawCommand& c : list.commands()) {
      PixelRect area;
      // `area` only serves as a hit test. What limits the drawing is the command's own clip cut
      // down to the damaged rectangle, so pixels outside the damage are not blended a second time.
      if (!intersect(c.bounds, damaged, area)) continue;
      PixelRect clip;
      if (!intersect(c.clip, damaged, clip)) continue;
      setClip(toSdl(clip));
      drawCommand(c);
    }
  }
  dropClip();
}

void CommandPainter::setClip(const SDL_Rect& c) {
  // Neighbouring commands often share a clip, so an unchanged one costs no renderer call.
  if (clipSet_ && c.x == clip_.x && c.y == clip_.y && c.w == clip_.w && c.h == clip_.h) return;
  clip_ = c;
  clipSet_ = true;
  SDL_RenderSetClipRect(renderer_, &c);
}

void CommandPainter::dropClip() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipSet_ = false;
}

// The kind alone decides which type `component` is cast to, so whoever fills the list must keep
// the two in step. Text without a texture or with a fully transparent colour draws nothing.
void CommandPainter::drawCommand(const DrawCommand& c) {
  const UiFrame& f = c.frame;
  switch (c.kind) {
    case DrawKind::Image:
      return drawImage(*static_cast<const Image*>(c.component), f, c.hover);
    case DrawKind::RawPicture:
      return drawRawImage(*static_cast<const RawPicture*>(c.component), f, c.hover);
    case DrawKind::Text:
      if (auto* text = static_cast<const CachedText*>(c.prepared);
          text && text->gpuImage && c.colors[0].a > 0)
        copy(*text, nullptr, toSdl(c.placed), c.colors[0]);
      return;
    case DrawKind::Slider:
      return drawSlider(*static_cast<const Slider*>(c.component), f);
    case DrawKind::Scrollbar:
      return drawScrollbar(*static_cast<const Scrollbar*>(c.component), f);
    case DrawKind::Toggle:
      return drawToggle(*static_cast<const Toggle*>(c.component), f);
    case DrawKind::FocusRing:
      return drawFocusRing(*c.object, f);
  }
}

void CommandPainter::copy(const CachedTexture& c, const SDL_Rect* src, const SDL_FRect& dst, Color color) {
  if (direct_.copy(c.argb, c.width, c.height, src, dst, directClip(), toSdl(color))) return;
  tint(c.gpuImage, color);
  SDL_RenderCopyF(renderer_, c.gpuImage, src, &dst);
}

void CommandPainter::fillRect(const SDL_FRect& dst, SDL_Color c) {
  // Translucent colours can only be blended and opaque ones can be written as they are, so each
  // has its own direct path; when that declines, the renderer draws the rectangle.
  if (c.a != 255 && direct_.blend(dst, directClip(), c)) return;
  if (c.a == 255 && direct_.fill(filledPixels(dst), directClip(), c)) return;
  // An opaque fill needs no blending, which the software renderer does per pixel.
  SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(renderer_, &dst);
}

void CommandPainter::drawShape(const SDL_FRect& dst, Color color, float radius, float outline) {
  if (color.a <= 0 || dst.w <= 0 || dst.h <= 0) return;
  if (radius <= 0.5f && outline <= 0) return fillRect(dst, toSdl(color));
  int w = static_cast<int>(std::lround(dst.w)), h = static_cast<int>(std::lround(dst.h));
  CachedTexture* c = pictures_.shape(w, h, radius, outline);
  if (!c) return;
  // Blending a whole button's worth of pixels is most of a software frame.
  // Only the corners (and, for a ring, its edges) need the coverage mask:
  // the straight inside of an opaque shape is a plain fill, the inside of a
  // ring is nothing. Same pixels as copying the whole mask.
  int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
  // `k` is the side of the corner squares that hold all the curved pixels: a radius of 12.3 gives
  // 13. The radius counts for no more than half the shorter side.
  int k = static_cast<int>(std::ceil(std::min(radius, std::min(w, h) / 2.0f)));
  int o = outline > 0 ? static_cast<int>(std::ceil(outline)) : 0;
  bool ring = o > 0 && 2 * o < std::min(w, h);
  // Splitting needs corners that do not meet in the middle. A filled shape must also be opaque,
  // because its bands are written without blending; a translucent one is copied whole from its
  // mask.
  bool split = 2 * k < std::min(w, h) && (ring || color.a >= 1);
  if (!split) return copy(*c, nullptr, {float(x), float(y), float(w), float(h)}, color);
  auto part = [&](int sx, int sy, int sw, int sh) {
    if (sw <= 0 || sh <= 0) return;
    SDL_Rect s{sx, sy, sw, sh};
    copy(*c, &s, {float(x + sx), float(y + sy), float(sw), float(sh)}, color);
  };
  // A ring thicker than its corners needs larger corner squares: with radius 2 and outline 5, `k`
  // grows from 2 to 5. Otherwise the edge strips would overlap near the corners and blend twice.
  k = std::max(k, o);
  for (int cy : {0, h - k})
    for (int cx : {0, w - k}) part(cx, cy, k, k);
  if (ring) {
    part(k, 0, w - 2 * k, o);
    part(k, h - o, w - 2 * k, o);
    part(0, k, o, h - 2 * k);
    part(w - o, k, o, h - 2 * k);
    return;
  }
  SDL_Color s = toSdl(color);
  // The bands cover everything between the corner squares. For 200 by 60 with k = 13 they are 174
  // by 13, 200 by 34 and 174 by 13, and the heights add up to 60.
  SDL_Rect bands[] = {{x + k, y, w - 2 * k, k}, {x, y + k, w, h - 2 * k}, {x + k, y + h - k, w - 2 * k, k}};
  // If a direct fill declines partway, the renderer fills all three bands again; the colour is
  // opaque, so painting a band twice changes nothing.
  if (s.a == 255 && direct_.fill(bands[0], directClip(), s) && direct_.fill(bands[1], directClip(), s) &&
      direct_.fill(bands[2], directClip(), s))
    return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
  SDL_RenderFillRects(renderer_, bands, 3);
}

void CommandPainter::drawFilled(SDL_Texture* tex, int tw, int th, const SDL_FRect& dst, Color color,
                                bool filled, FillDirection method, float amount) {
  if (color.a <= 0) return;
  // Without `filled` the amount is ignored and the whole is drawn; otherwise values outside 0 to 1
  // are clamped.
  amount = filled ? std::clamp(amount, 0.0f, 1.0f) : 1.0f;
  if (amount <= 0) return;
  SDL_Color s = toSdl(color);
  if (tex) tint(tex, color);
  auto plain = [&](const SDL_FRect& d, const SDL_Rect* src) {
    if (tex) {
      SDL_RenderCopyF(renderer_, tex, src, &d);
    } else {
      fillRect(d, s);
    }
  };
  if (amount >= 1) return plain(dst, nullptr);
  switch (method) {
    case FillDirection::Horizontal: {
      // Source and destination shrink together, so the picture is cropped and not squeezed: a
      // quarter of a 200 pixel texture shows its left 50 columns on the left quarter. At least one
      // column is kept, so the source is never empty.
      SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(tw * amount))), th};
      return plain({dst.x, dst.y, dst.w * amount, dst.h}, &src);
    }
    case FillDirection::Vertical: {
      // Fills from the bottom up: at 0.25 an 80 pixel high texture gives its last 20 rows, from
      // row 60, to the lowest quarter of the destination.
      int sh = std::max(1, static_cast<int>(std::lround(th * amount)));
      SDL_Rect src{0, th - sh, tw, sh};
      return plain({dst.x, dst.y + dst.h * (1 - amount), dst.w, dst.h * amount}, &src);
    }
    case FillDirection::Round: {
      // A fan from the centre, clockwise from the top, clipped to the rectangle.
      float hw = dst.w / 2, hh = dst.h / 2, cx = dst.x + hw, cy = dst.y + hh;
      float end = amount * 2 * float(M_PI);
      // The angle from straight up to the top right corner, 45 degrees for a square. Corners
      // passed before `end` become fan points, so the outline follows the rectangle. Half of a
      // square gives the angles 0, 45, 135 and 180 degrees, which make three triangles.
      float corner = std::atan2(hw, hh);
      std::vector<float> angles{0};
      for (float a : {corner, float(M_PI) - corner, float(M_PI) + corner, 2 * float(M_PI) - corner})
        if (a < end) angles.push_back(a);
      angles.push_back(end);
      auto vertex = [&](float a) {
        float dx = std::sin(a), dy = -std::cos(a);
        float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f,
                           std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f);
        float x = cx + dx * t, y = cy + dy * t;
        return SDL_Vertex{{x, y}, s, {(x - dst.x) / dst.w, (y - dst.y) / dst.h}};
      };
      std::vector<SDL_Vertex> v;
      SDL_Vertex centre{{cx, cy}, s, {0.5f, 0.5f}};
      for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        v.push_back(centre);
        v.push_back(vertex(angles[i]));
        v.push_back(vertex(angles[i + 1]));
      }
      // The colour travels in the vertices here, so the modulation set by tint() above is put back
      // to neutral.
      if (tex) SDL_SetTextureColorMod(tex, 255, 255, 255), SDL_SetTextureAlphaMod(tex, 255);
      // Untextured geometry blends by the renderer's own mode, which an
      // opaque fill before may have left off.
      else
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(renderer_, tex, v.data(), static_cast<int>(v.size()), nullptr, 0);
      return;
    }
  }
}

void CommandPainter::drawImage(const Image& img, const UiFrame& f, Color hover) {
  SDL_FRect r = insetOf(img, box_.toOutput(f.rect()), box_.scale * f.sx, box_.scale * f.sy);
  if (r.w <= 0 || r.h <= 0) return;
  Color color = mul(img.color, hover);
  // Radius and outline follow the smaller of the two scales, so corners stay circular when an
  // object is stretched unevenly.
  float unit = box_.scale * std::min(f.sx, f.sy);
  float radius = std::min(img.cornerRadius * unit, std::min(r.w, r.h) / 2);
  float outline = img.outlineWidth * unit;
  bool rounded = radius > 0.5f;
  if (img.picture) {
    if (img.keepAspect) {
      if (CachedTexture* base = pictures_.picture(img.picture); base && base->width > 0 && base->height > 0) {
        // The tighter side decides: a 50 by 50 picture in 200 by 100 gets k = min(4, 2) = 2 and is
        // drawn 100 by 100, centred 50 pixels in from the left.
        float k = std::min(r.w / base->width, r.h / base->height);
        float w = base->width * k, h = base->height * k;
        r = {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
      }
    }
    CachedTexture* pic =
        rounded ? pictures_.picture(img.picture, int(std::lround(r.w)), int(std::lround(r.h)), radius)
                : pictures_.picture(img.picture);
    if (pic)
      drawFilled(pic->gpuImage, pic->width, pic->height, r, color, img.filled, img.fillDirection, img.fill);
    else
      drawShape(r, color, radius, 0);  // what a missing picture shows
  } else if (img.filled && img.fill < 1) {
    // A partial fill of a rounded shape uses the mask as its texture, so the fill crops the
    // rounded form. Without rounding there is no texture, and the size of 1 by 1 only stands in
    // for the unused source rectangle.
    CachedTexture* s =
        rounded ? pictures_.shape(int(std::lround(r.w)), int(std::lround(r.h)), radius, 0) : nullptr;
    drawFilled(s ? s->gpuImage : nullptr, s ? s->width : 1, s ? s->height : 1, r, color, true,
               img.fillDirection, img.fill);
  } else {
    drawShape(r, color, radius, 0);
  }
  // Drawn last so that it lies over the picture or fill, along the fitted rectangle when the
  // aspect is kept. The hover colour does not tint it.
  if (outline > 0) drawShape(r, img.outlineColor, radius, outline);
}

void CommandPainter::drawRawImage(const RawPicture& img, const UiFrame& f, Color hover) {
  SDL_FRect r = box_.toOutput(f.rect());
  if (r.w <= 0 || r.h <= 0) return;
  // A picture that cannot be had draws nothing here, whereas drawImage falls back to a plain
  // shape.
  if (CachedTexture* pic = pictures_.picture(img.picture))
    drawFilled(pic->gpuImage, pic->width, pic->height, r, mul(img.color, hover), false,
               FillDirection::Horizontal, 1);
}

void CommandPainter::drawSlider(const Slider& s, const UiFrame& f) {
  SDL_FRect r = box_.toOutput(f.rect());
  if (r.w <= 0 || r.h <= 0) return;
  float radius = std::min(r.w, r.h) / 2;
  drawShape(r, s.backColor, radius, 0);
  // The filled part crops a mask as wide as the whole track, so its left end matches the track's
  // curve. drawFilled clamps the value.
  CachedTexture* c = pictures_.shape(int(std::lround(r.w)), int(std::lround(r.h)), radius, 0);
  drawFilled(c ? c->gpuImage : nullptr, c ? c->width : 1, c ? c->height : 1, r, s.fillColor, true,
             FillDirection::Horizontal, s.value);
}

void CommandPainter::drawScrollbar(const Scrollbar& s, const UiFrame& f) {
  SDL_FRect r = box_.toOutput(f.rect());
  if (r.w <= 0 || r.h <= 0) return;
  float radius = std::min(r.w, r.h) / 2;
  drawShape(r, {1, 1, 1, 0.08f}, radius, 0);
  float size = std::clamp(s.size, 0.0f, 1.0f), value = std::clamp(s.value, 0.0f, 1.0f);
  SDL_FRect thumb = r;
  if (s.vertical) {
    // The thumb is never shorter than the bar is thick, so it stays visible for long content. On a
    // 20 by 200 bar a size of 0.05 gives 20 instead of 10. Value 1 puts it at the top and 0 at the
    // bottom, over the 180 pixels left to travel.
    thumb.h = std::max(r.h * size, r.w);
    thumb.y = r.y + (1 - value) * (r.h - thumb.h);
  } else {
    thumb.w = std::max(r.w * size, r.h);
    thumb.x = r.x + value * (r.w - thumb.w);
  }
  drawShape(thumb, {0.60f, 0.65f, 0.72f, 0.9f}, radius, 0);
}

void CommandPainter::drawToggle(const Toggle& t, const UiFrame& f) {
  // A toggle with an on-mark shows through it (the model shows and hides it);
  // one without draws as a switch.
  if (t.onMark) return;
  SDL_FRect r = box_.toOutput(f.rect());
  if (r.w <= 0 || r.h <= 0) return;
  float radius = std::min(r.w, r.h) / 2;
  drawShape(r, t.on ? kAccent : Color{0.60f, 0.65f, 0.72f, 0.5f}, radius, 0);
  // The knob takes 80 percent of the height with equal margins: a 100 by 50 switch has d = 40 and
  // m = 5, so the knob starts 5 pixels in when off and 55 when on.
  float d = r.h * 0.8f, m = (r.h - d) / 2;
  SDL_FRect knob{t.on ? r.x + r.w - m - d : r.x + m, r.y + m, d, d};
  drawShape(knob, {0.96f, 0.97f, 0.98f, 1}, d / 2, 0);
}

void CommandPainter::drawFocusRing(const SceneObject& o, const UiFrame& f) {
  SDL_FRect r = box_.toOutput(f.rect());
  float ring = std::max(1.0f, kFocusRing * box_.scale);
  float radius = 0;
  if (auto* img = o.get<Image>()) {
    // Around what is drawn: an inset image is ringed where it shows.
    r = insetOf(*img, r, box_.scale * f.sx, box_.scale * f.sy);
    radius = std::min(img->cornerRadius * box_.scale * std::min(f.sx, f.sy), std::min(r.w, r.h) / 2);
  }
  // Three bands, so that the ring stands out on any colour: a dark gap
  // around the button (an accent button's own colour does not run into the
  // ring), the accent ring, and a thin light edge (against dark or accent
  // backgrounds alike).
  // Whole output pixels, so the bands keep their colours.
  float gap = std::max(1.0f, std::round(ring / 2)), edge = std::max(1.0f, std::round(ring / 3));
  // `out` is how far the band's outer edge lies from the button, and `width` runs inward from
  // there. Adding `out` to the radius keeps the curves of the bands concentric.
  auto band = [&](float out, float width, Color c) {
    SDL_FRect b{r.x - out, r.y - out, r.w + 2 * out, r.h + 2 * out};
    drawShape(b, c, radius + out, width);
  };
  // Each band reaches out by its own width more than the one before, so they touch without
  // overlapping. At scale 1 the widths are 3, 6 and 2 and the outer edges lie at 3, 9 and 11
  // pixels; wider bands must stay within focusRingReach, here 20.
  band(gap, gap, {0.04f, 0.07f, 0.13f, 1});
  band(gap + ring, ring, kAccent);
  band(gap + ring + edge, edge, {0.96f, 0.97f, 0.98f, 1});
}

}  // namespace sino
