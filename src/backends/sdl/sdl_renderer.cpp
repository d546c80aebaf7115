#include "backends/sdl/sdl_renderer.h"

#include <SDL_image.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/picture_header.h"
#include "api/settings.h"
#include "api/system.h"

namespace sino {

namespace {

Uint8 to8(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
SDL_Color toSdl(Color c) { return {to8(c.r), to8(c.g), to8(c.b), to8(c.a)}; }
Color mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
constexpr Color kAccent{252 / 255.0f, 163 / 255.0f, 17 / 255.0f, 1};

void tint(SDL_Texture* t, Color c) {
  SDL_Color s = toSdl(c);
  SDL_SetTextureColorMod(t, s.r, s.g, s.b);
  SDL_SetTextureAlphaMod(t, s.a);
}

// Signed distance from (px, py) to a rounded rectangle at (x, y) of w x h.
float roundedDistance(float px, float py, float x, float y, float w, float h, float r) {
  float qx = std::fabs(px - (x + w / 2)) - (w / 2 - r);
  float qy = std::fabs(py - (y + h / 2)) - (h / 2 - r);
  float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  float inside = std::min(std::max(qx, qy), 0.0f);
  return outside + inside - r;
}

// A white surface with the given alpha, row by row.
SDL_Surface* whiteSurface(int w, int h, const std::vector<std::uint8_t>& alpha) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) row[x] = (Uint32(alpha[y * w + x]) << 24) | 0xFFFFFF;
  }
  return s;
}

// The pixels SDL's software renderer fills for a rectangle given in output
// pixels: each coordinate cut to a whole number, at least one pixel wide.
SDL_Rect filledPixels(const SDL_FRect& r) {
  return {static_cast<int>(r.x), static_cast<int>(r.y), std::max(1, static_cast<int>(r.w)),
          std::max(1, static_cast<int>(r.h))};
}

bool containsPixels(const SDL_Rect& outer, const SDL_Rect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
         outer.y + outer.h >= inner.y + inner.h;
}

// A canvas rectangle in whole output pixels, as the clip is set.
SDL_Rect clipPixels(const Letterbox& box, const ScreenRect& clip) {
  SDL_FRect r = box.toOutput(clip);
  int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
  int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
  return {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}

// Where an image is drawn in its object's output rectangle `r`, at `px`
// and `py` output pixels per canvas unit across and down.
SDL_FRect insetOf(const Image& img, const SDL_FRect& r, float px, float py) {
  if (img.inset <= 0) return r;
  float ix = img.inset * px, iy = img.inset * py;
  return {r.x + ix, r.y + iy, r.w - 2 * ix, r.h - 2 * iy};
}

// The hover tint a hovered usable button gives its object's pictures.
Color hoverOf(const SceneObject& o) {
  if (auto* b = o.get<Button>(); b && b->enabled() && b->hovered && b->usable) return b->hoverTint;
  return {1, 1, 1, 1};
}

// Blends `c` over the ARGB8888 pixels of `area` with the software
// renderer's arithmetic: each channel becomes v * (255 - a) / 255 (cut)
// plus the colour premultiplied by a / 255 (cut). The four channels of a
// pixel are spread into 16-bit lanes (of one 64-bit word, or four pixels
// to an SSE2 register) and worked at once; no lane carries into the next
// (255 * 255 + 255 < 65536).
void blendArgb8888(SDL_Surface* s, const SDL_Rect& area, SDL_Color c) {
  constexpr std::uint64_t kLanes = 0x00FF00FF00FF00FFull, kOnes = 0x0001000100010001ull;
  const std::uint64_t inva = 255u - c.a;
  auto premul = [&](Uint8 v) { return std::uint64_t(unsigned(v) * c.a / 255u); };
  // Lanes, low to high: blue, red, green, alpha.
  const std::uint64_t add = premul(c.b) | premul(c.r) << 16 | premul(c.g) << 32 | std::uint64_t(c.a) << 48;
#if defined(__SSE2__)
  // Four pixels at a time: their bytes widened to sixteen-bit lanes, in
  // memory order blue, green, red, alpha.
  const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1), scale = _mm_set1_epi16(short(inva));
  const __m128i plus = _mm_setr_epi16(short(premul(c.b)), short(premul(c.g)), short(premul(c.r)), short(c.a),
                                      short(premul(c.b)), short(premul(c.g)), short(premul(c.r)), short(c.a));
  auto blend8 = [&](__m128i v) {
    __m128i m = _mm_mullo_epi16(v, scale);
    __m128i q = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(m, one), _mm_srli_epi16(m, 8)), 8);
    return _mm_add_epi16(q, plus);
  };
#endif
  for (int y = area.y; y < area.y + area.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch) + area.x;
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= area.w; x += 4) {
      __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
      __m128i lo = blend8(_mm_unpacklo_epi8(px, zero)), hi = blend8(_mm_unpackhi_epi8(px, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < area.w; ++x) {
      std::uint64_t p = row[x];
      std::uint64_t v = (p & 0x00FF00FF) | ((p >> 8) & 0x00FF00FF) << 32;
      std::uint64_t m = v * inva;
      // m / 255, cut, in every lane: (m + 1 + (m >> 8)) >> 8 for m < 65536.
      std::uint64_t q = ((m + kOnes + ((m >> 8) & kLanes)) >> 8) & kLanes;
      std::uint64_t out = q + add;
      row[x] = static_cast<Uint32>((out & 0x00FF00FF) | ((out >> 32) & 0x00FF00FF) << 8);
    }
  }
}

// Writes an opaque colour over the pixels of `area`: the same pixels as the
// renderer's unblended fill, without its per-call overhead.
void fillArgb8888(SDL_Surface* s, const SDL_Rect& area, SDL_Color c) {
  const Uint32 px = 0xFF000000u | Uint32(c.r) << 16 | Uint32(c.g) << 8 | c.b;
  for (int y = area.y; y < area.y + area.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch) + area.x;
    std::fill_n(row, area.w, px);
  }
}

// Copies `src` (ARGB8888, `srcW` pixels a row, from (sx, sy)) tinted by
// `m` over the pixels of `area`, with the software renderer's arithmetic
// for a tinted blended copy: the source's channels times the tint / 255
// (cut), its colour times its alpha / 255, then each channel becomes
// source + destination * (255 - alpha) / 255. Fully transparent source
// pixels leave the destination as it is, and are skipped four at a time.
void copyArgb8888(SDL_Surface* s, const SDL_Rect& area, const Uint32* src, int srcW, int sx, int sy, SDL_Color m) {
  auto div255 = [](unsigned v) { return (v + 1 + (v >> 8)) >> 8; };
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1), full = _mm_set1_epi16(255);
  const __m128i tint = _mm_setr_epi16(m.b, m.g, m.r, m.a, m.b, m.g, m.r, m.a);
  const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
  auto div = [&](__m128i v) { return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8); };
  auto blend = [&](__m128i sv, __m128i dv) {
    sv = div(_mm_mullo_epi16(sv, tint));
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sv, 0xFF), 0xFF);
    __m128i pre = _mm_or_si128(_mm_andnot_si128(alphaLanes, div(_mm_mullo_epi16(sv, a))), _mm_and_si128(alphaLanes, sv));
    return _mm_add_epi16(pre, div(_mm_mullo_epi16(dv, _mm_sub_epi16(full, a))));
  };
#endif
  for (int y = 0; y < area.h; ++y) {
    const Uint32* in = src + std::size_t(sy + y) * srcW + sx;
    auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + (area.y + y) * s->pitch) + area.x;
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= area.w; x += 4) {
      __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
      // Alpha is the top byte of each pixel.
      if ((_mm_movemask_epi8(_mm_cmpeq_epi8(sp, zero)) & 0x8888) == 0x8888) continue;
      __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
      __m128i lo = blend(_mm_unpacklo_epi8(sp, zero), _mm_unpacklo_epi8(dp, zero));
      __m128i hi = blend(_mm_unpackhi_epi8(sp, zero), _mm_unpackhi_epi8(dp, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < area.w; ++x) {
      Uint32 p = in[x];
      if ((p >> 24) == 0) continue;
      unsigned a = div255((p >> 24) * m.a);
      unsigned r = div255(div255(((p >> 16) & 0xFF) * m.r) * a);
      unsigned g = div255(div255(((p >> 8) & 0xFF) * m.g) * a);
      unsigned b = div255(div255((p & 0xFF) * m.b) * a);
      Uint32 d = out[x];
      unsigned inv = 255 - a;
      out[x] = (a + div255((d >> 24) * inv)) << 24 | (r + div255(((d >> 16) & 0xFF) * inv)) << 16 |
               (g + div255(((d >> 8) & 0xFF) * inv)) << 8 | (b + div255((d & 0xFF) * inv));
    }
  }
}

std::string hex(char32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
  return buf;
}

}  // namespace

std::vector<std::uint8_t> roundedCoverage(int w, int h, float radius, float outline) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(std::max(0, w) * std::max(0, h)));
  float r = std::clamp(radius, 0.0f, std::min(w, h) / 2.0f);
  float ir = std::max(0.0f, r - outline);
  float iw = w - 2 * outline, ih = h - 2 * outline;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      float cov = std::clamp(0.5f - roundedDistance(px, py, 0, 0, float(w), float(h), r), 0.0f, 1.0f);
      if (outline > 0 && iw > 0 && ih > 0) {
        float inner = std::clamp(0.5f - roundedDistance(px, py, outline, outline, iw, ih, std::min(ir, std::min(iw, ih) / 2)),
                                 0.0f, 1.0f);
        cov *= 1 - inner;
      }
      out[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint8_t>(std::lround(cov * 255));
    }
  return out;
}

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

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlRenderer::~SdlRenderer() {
  for (auto* map : {&pictures_, &shapes_})
    for (auto& [k, c] : *map)
      if (c.gpuImage) SDL_DestroyTexture(c.gpuImage);
  for (auto& [k, c] : texts_)
    if (c.gpuImage) SDL_DestroyTexture(c.gpuImage);
}

std::size_t SdlRenderer::pictureCount() const {
  std::size_t n = 0;
  for (auto& [k, c] : pictures_) n += c.gpuImage != nullptr;
  return n;
}

void SdlRenderer::draw(SceneObject& root) {
  ++frame_;
  issues_.clear();
  // The language in play picks the glyph forms of Chinese, Japanese and
  // Korean texts; the game keeps it in the settings store.
  text_.setLanguage(root.scene().services().settings().getText(kLanguageSetting));
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  box_ = Letterbox::fit(ow, oh);
  // Everything drawn before the cover is hidden by it; when it spans the
  // whole output (no bars), the clear is made in its colour and stands for
  // its fill, so the output is written once before any content.
  cover_ = drawEverything_ ? Cover{} : findCover(root);
  coverChain_.clear();
  for (const SceneObject* o = cover_.object; o && o != &root; o = o->parent()) coverChain_.push_back(o);
  underCover_ = cover_.object != nullptr;
  SDL_Rect canvas = canvasPixels();
  bool wholeOutput = underCover_ && containsPixels(canvas, {0, 0, ow, oh});
  skipThrough_ = wholeOutput ? cover_.image : nullptr;
  FrameState state{ow, oh, wholeOutput ? cover_.color : SDL_Color{0, 0, 0, 255}, text_.language()};

  std::swap(previous_, commands_);
  commands_.clear();
  UiWalkOptions options;
  options.pressedScale = true;
  options.skipScrolledOut = !drawEverything_;
  walkUi(
      root, options, [this](SceneObject& o, const UiFrame& f) { return enter(o, f); },
      [this](SceneObject& o, const UiFrame& f) { leave(o, f); });

  // A window's back buffer is not kept from one frame to the next: only a
  // software target's pixels are, so only there is a part redrawn.
  bool whole =
      whole_ || drawEverything_ || !target_ || !(state == state_) || target_->w != ow || target_->h != oh;
  whole_ = false;
  state_ = state;
  damage_.clear();
  if (whole)
    damage_.push_back({0, 0, ow, oh});
  else
    findDamage();

  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, state.clear.r, state.clear.g, state.clear.b, 255);
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipSet_ = false;
  if (whole && !fillDirect({0, 0, ow, oh}, state.clear)) SDL_RenderClear(renderer_);
  for (const SDL_Rect& d : damage_) {
    if (!whole) {
      // Each damaged rectangle is cleared and drawn again from the bottom.
      SDL_RenderSetClipRect(renderer_, &d);
      clipSet_ = false;
      if (!fillDirect(d, state.clear)) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, state.clear.r, state.clear.g, state.clear.b, 255);
        SDL_RenderFillRect(renderer_, &d);
      }
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const Command& c : commands_) {
      SDL_Rect area;
      if (!SDL_IntersectRect(&c.bounds, &d, &area)) continue;
      SDL_Rect clip;
      if (!SDL_IntersectRect(&c.clipPx, &d, &clip)) continue;
      setClip(clip);
      drawCommand(c);
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipSet_ = false;
  if (frame_ % 30 == 0) evict();
}

bool SdlRenderer::Command::sameAs(const Command& o) const {
  if (changing || o.changing) return false;
  auto sameFrame = [](const UiFrame& a, const UiFrame& b) {
    return a.ox == b.ox && a.oy == b.oy && a.sx == b.sx && a.sy == b.sy && a.w == b.w && a.h == b.h &&
           a.clip == b.clip;
  };
  return kind == o.kind && who == o.who && sameFrame(frame, o.frame) && hover == o.hover &&
         std::equal(std::begin(colors), std::end(colors), std::begin(o.colors)) &&
         std::equal(std::begin(values), std::end(values), std::begin(o.values)) && pixels == o.pixels &&
         text == o.text;
}

SDL_Rect SdlRenderer::boundsOf(const SDL_FRect& r, const SDL_Rect& clip) const {
  // A pixel of margin round the rectangle: the renderer cuts coordinates to
  // whole pixels and blends edges.
  int x0 = static_cast<int>(std::floor(r.x)) - 1, y0 = static_cast<int>(std::floor(r.y)) - 1;
  int x1 = static_cast<int>(std::ceil(r.x + std::max(0.0f, r.w))) + 2;
  int y1 = static_cast<int>(std::ceil(r.y + std::max(0.0f, r.h))) + 2;
  SDL_Rect b{x0, y0, x1 - x0, y1 - y0}, out{0, 0, 0, 0};
  if (!SDL_IntersectRect(&b, &clip, &out)) return {0, 0, 0, 0};
  return out;
}

void SdlRenderer::record(Command&& c) {
  c.clipPx = clipPixels(box_, c.frame.clip);
  commands_.push_back(std::move(c));
}

void SdlRenderer::findDamage() {
  std::vector<SDL_Rect>& d = damage_;
  auto add = [&d](const SDL_Rect& r) {
    if (r.w > 0 && r.h > 0) d.push_back(r);
  };
  // The common case: the same commands in the same order.
  bool sameOrder = previous_.size() == commands_.size();
  for (std::size_t i = 0; sameOrder && i < commands_.size(); ++i)
    sameOrder = commands_[i].who == previous_[i].who && commands_[i].kind == previous_[i].kind;
  if (sameOrder) {
    for (std::size_t i = 0; i < commands_.size(); ++i)
      if (!commands_[i].sameAs(previous_[i])) add(previous_[i].bounds), add(commands_[i].bounds);
  } else {
    // Matched by identity: added and removed ones damage where they are and
    // were, changed ones both places, and a command drawn in another order
    // relative to one before it both its places (where two swapped ones
    // overlap lies inside the later one).
    std::unordered_map<const void*, std::size_t> before;
    before.reserve(previous_.size() * 2);
    for (std::size_t i = 0; i < previous_.size(); ++i)
      before[reinterpret_cast<const char*>(previous_[i].who) + int(previous_[i].kind)] = i;
    std::vector<bool> matched(previous_.size(), false);
    std::size_t highest = 0;
    bool any = false;
    for (const Command& c : commands_) {
      auto it = before.find(reinterpret_cast<const char*>(c.who) + int(c.kind));
      if (it == before.end() || matched[it->second] || previous_[it->second].who != c.who) {
        add(c.bounds);
        continue;
      }
      std::size_t i = it->second;
      matched[i] = true;
      const Command& p = previous_[i];
      if (!c.sameAs(p) || (any && i < highest)) add(p.bounds), add(c.bounds);
      highest = any ? std::max(highest, i) : i;
      any = true;
    }
    for (std::size_t i = 0; i < previous_.size(); ++i)
      if (!matched[i]) add(previous_[i].bounds);
  }
  if (d.empty()) return;
  // Rectangles that meet are joined; a command that must be drawn whole
  // and meets one is taken into it; many are one.
  constexpr std::size_t kMostRects = 8;
  auto meets = [](const SDL_Rect& a, const SDL_Rect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
  };
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t i = 0; i < d.size(); ++i)
      for (std::size_t j = i + 1; j < d.size();) {
        if (meets(d[i], d[j])) {
          SDL_UnionRect(&d[i], &d[j], &d[i]);
          d.erase(d.begin() + std::ptrdiff_t(j));
          changed = true;
        } else {
          ++j;
        }
      }
    if (d.size() > kMostRects) {
      for (std::size_t j = 1; j < d.size(); ++j) SDL_UnionRect(&d[0], &d[j], &d[0]);
      d.resize(1);
    }
    for (const Command& c : commands_) {
      if (!c.whole || c.bounds.w <= 0) continue;
      for (SDL_Rect& r : d) {
        SDL_Rect in;
        if (SDL_IntersectRect(&c.bounds, &r, &in) && !containsPixels(r, c.bounds)) {
          SDL_UnionRect(&r, &c.bounds, &r);
          changed = true;
        }
      }
    }
  }
  SDL_Rect output{0, 0, state_.width, state_.height};
  for (SDL_Rect& r : d)
    if (!SDL_IntersectRect(&r, &output, &r)) r = {0, 0, 0, 0};
  std::erase_if(d, [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; });
}

void SdlRenderer::setClip(const SDL_Rect& c) {
  if (clipSet_ && c.x == clip_.x && c.y == clip_.y && c.w == clip_.w && c.h == clip_.h) return;
  clip_ = c;
  clipSet_ = true;
  SDL_RenderSetClipRect(renderer_, &c);
}

SDL_Rect SdlRenderer::canvasPixels() const { return clipPixels(box_, canvasFrame().clip); }

SdlRenderer::Cover SdlRenderer::findCover(SceneObject& root) {
  // Only objects that span the canvas outside every scrolling view are
  // looked into (a cover missed costs time, never pixels). A cover must
  // fill every pixel that anything before it can draw on (all drawing is
  // clipped to the canvas) with one opaque colour: an Image of a plain
  // colour, square-cornered, whole (not partly filled), without outline,
  // opaque after the hover tint, at the scale it is drawn at.
  Cover found;
  const ScreenRect canvas = canvasFrame().clip;
  const SDL_Rect all = canvasPixels();
  UiWalkOptions options;
  options.pressedScale = true;
  walkUi(root, options, [&](SceneObject& o, const UiFrame& f) {
    if (!(f.clip == canvas) || f.sx == 0 || f.sy == 0) return false;
    SDL_FRect r = box_.toOutput(f.rect());
    if (r.w <= 0 || r.h <= 0 || !containsPixels(filledPixels(r), all)) return false;
    Color hover = hoverOf(o);
    float unit = box_.scale * std::min(f.sx, f.sy);
    for (auto& c : o.components()) {
      auto* img = dynamic_cast<const Image*>(c.get());
      if (!img || c->destroyed() || !c->enabled()) continue;
      if (img->picture || (img->filled && img->fill < 1) || img->outlineWidth * unit > 0 || img->inset > 0) continue;
      if (std::min(img->cornerRadius * unit, std::min(r.w, r.h) / 2) > 0.5f) continue;
      SDL_Color color = toSdl(mul(img->color, hover));
      if (color.a == 255) found = {&o, img, color};
    }
    return true;
  });
  return found;
}

bool SdlRenderer::enter(SceneObject& o, const UiFrame& f) {
  // Nothing of a subtree outside every enclosing scrolling view shows, nor
  // of one at scale 0, which has no size.
  if (f.clip.empty() || f.sx == 0 || f.sy == 0) return false;
  bool isCover = false;
  if (underCover_) {
    // Under the cover: only the way down to it is walked, drawing nothing.
    if (&o != cover_.object) return std::find(coverChain_.begin(), coverChain_.end(), &o) != coverChain_.end();
    underCover_ = false;
    isCover = true;
  }
  if (ScreenRect r = f.rect(); !r.empty() && r.intersect(f.clip).empty()) {
    // Out of its scrolling view, an object is skipped with all it holds.
    // Outside the canvas alone its children are still visited: they may
    // reach into it.
    return drawEverything_ || f.clip == canvasFrame().clip;
  }
  Color hover = hoverOf(o);
  for (auto& c : o.components()) {
    if (isCover) {
      // The cover's own earlier components lie under it; its fill is
      // already on the output when the clear was made in its colour.
      if (c.get() != cover_.image) continue;
      isCover = false;
      if (skipThrough_) continue;
    }
    if (c->destroyed() || !c->enabled()) continue;
    const Component* p = c.get();
    Command cmd;
    cmd.who = p;
    cmd.component = p;
    cmd.object = &o;
    cmd.frame = f;
    SDL_Rect clip = clipPixels(box_, f.clip);
    SDL_FRect r = box_.toOutput(f.rect());
    auto picture = [&cmd](const Picture& pic) {
      cmd.text = pic.file().empty() ? pic.path() : pic.file();
      cmd.pixels = pic.pixels().get();
      cmd.changing = pic.pixels() != nullptr;
    };
    if (auto* img = dynamic_cast<const Image*>(p)) {
      cmd.kind = Kind::Image;
      cmd.hover = hover;
      cmd.colors[0] = img->color;
      cmd.colors[1] = img->outlineColor;
      cmd.values[0] = img->cornerRadius;
      cmd.values[1] = img->outlineWidth;
      cmd.values[2] = img->filled ? img->fill : 2;
      cmd.values[3] = float(static_cast<int>(img->fillDirection));
      cmd.values[4] = img->keepAspect;
      if (img->picture) picture(img->picture);
      cmd.whole = img->picture || (img->filled && img->fill < 1);
    } else if (auto* raw = dynamic_cast<const RawPicture*>(p)) {
      cmd.kind = Kind::RawPicture;
      cmd.hover = hover;
      cmd.colors[0] = raw->color;
      picture(raw->picture);
      cmd.whole = true;
    } else if (auto* text = dynamic_cast<const Text*>(p)) {
      cmd.kind = Kind::Text;
      cmd.cachedText = prepareText(*text, f, cmd.textDst);
      if (!cmd.cachedText) continue;
      cmd.text = text->text;
      cmd.colors[0] = text->color;
      cmd.values[0] = text->fontSize;
      cmd.values[1] = text->bold;
      cmd.values[2] = text->wrap;
      cmd.values[3] = text->shrinkToFit;
      cmd.values[4] = float(static_cast<int>(text->alignment));
      cmd.whole = true;
      r = cmd.textDst;
    } else if (auto* slider = dynamic_cast<const Slider*>(p)) {
      cmd.kind = Kind::Slider;
      cmd.colors[0] = slider->backColor;
      cmd.colors[1] = slider->fillColor;
      cmd.values[0] = slider->value;
      cmd.whole = true;
    } else if (auto* bar = dynamic_cast<const Scrollbar*>(p)) {
      cmd.kind = Kind::Scrollbar;
      cmd.values[0] = bar->size;
      cmd.values[1] = bar->value;
      cmd.values[2] = bar->vertical;
      // The thumb is at least as long as the bar is thick, which may reach
      // past a short bar's ends.
      r = {r.x - r.h, r.y - r.w, r.w + 2 * r.h, r.h + 2 * r.w};
    } else if (auto* toggle = dynamic_cast<const Toggle*>(p)) {
      if (toggle->onMark) continue;
      cmd.kind = Kind::Toggle;
      cmd.values[0] = toggle->on;
    } else {
      continue;
    }
    cmd.bounds = boundsOf(r, clip);
    record(std::move(cmd));
  }
  return true;
}

void SdlRenderer::drawCommand(const Command& c) {
  const UiFrame& f = c.frame;
  switch (c.kind) {
    case Kind::Image:
      return drawImage(*static_cast<const Image*>(c.component), f, c.hover);
    case Kind::RawPicture:
      return drawRawImage(*static_cast<const RawPicture*>(c.component), f, c.hover);
    case Kind::Text:
      if (c.cachedText && c.cachedText->gpuImage && c.colors[0].a > 0)
        copy(*c.cachedText, nullptr, c.textDst, c.colors[0]);
      return;
    case Kind::Slider:
      return drawSlider(*static_cast<const Slider*>(c.component), f);
    case Kind::Scrollbar:
      return drawScrollbar(*static_cast<const Scrollbar*>(c.component), f);
    case Kind::Toggle:
      return drawToggle(*static_cast<const Toggle*>(c.component), f);
    case Kind::FocusRing:
      return drawFocusRing(*c.object, f);
  }
}

void SdlRenderer::leave(SceneObject& o, const UiFrame& f) {
  if (f.clip.empty() || f.sx == 0 || f.sy == 0 || underCover_) return;
  if (auto* b = o.get<Button>(); b && b->enabled() && b->focused) {
    Command cmd;
    cmd.kind = Kind::FocusRing;
    cmd.who = &o;
    cmd.object = &o;
    cmd.frame = f;
    if (auto* img = o.get<Image>()) cmd.values[0] = img->cornerRadius;
    // The three bands reach this far outside the button.
    float reach = 3 * std::max(1.0f, kFocusRing * box_.scale) + 2;
    SDL_FRect r = box_.toOutput(f.rect());
    cmd.bounds =
        boundsOf({r.x - reach, r.y - reach, r.w + 2 * reach, r.h + 2 * reach}, clipPixels(box_, f.clip));
    record(std::move(cmd));
  }
}

// ---------------------------------------------------------------- shapes

bool SdlRenderer::fillDirect(const SDL_Rect& filled, SDL_Color c) {
  if (!target_ || drawEverything_) return false;
  if (target_->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(target_)) return false;
  SDL_Rect clip = clipSet_ ? clip_ : SDL_Rect{0, 0, target_->w, target_->h};
  SDL_Rect surface{0, 0, target_->w, target_->h}, area;
  // What is queued lies under this fill.
  SDL_RenderFlush(renderer_);
  if (SDL_IntersectRect(&filled, &clip, &area) && SDL_IntersectRect(&area, &surface, &area))
    fillArgb8888(target_, area, c);
  return true;
}

bool SdlRenderer::blendDirect(const SDL_FRect& dst, SDL_Color c) {
  // Worth it for large fills only; small ones stay in the renderer's queue.
  constexpr float kMinPixels = 64 * 64;
  if (!target_ || drawEverything_ || dst.w * dst.h < kMinPixels) return false;
  if (target_->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(target_)) return false;
  SDL_Rect filled = filledPixels(dst), clip = clipSet_ ? clip_ : SDL_Rect{0, 0, target_->w, target_->h};
  SDL_Rect surface{0, 0, target_->w, target_->h}, area;
  // What is queued lies under this fill.
  SDL_RenderFlush(renderer_);
  if (SDL_IntersectRect(&filled, &clip, &area) && SDL_IntersectRect(&area, &surface, &area))
    blendArgb8888(target_, area, c);
  return true;
}

void SdlRenderer::keepPixels(Cached& c, SDL_Surface* s) const {
  if (!target_ || !s || s->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(s)) return;
  c.argb.resize(std::size_t(s->w) * s->h);
  for (int y = 0; y < s->h; ++y)
    std::memcpy(c.argb.data() + std::size_t(y) * s->w, static_cast<Uint8*>(s->pixels) + y * s->pitch,
                std::size_t(s->w) * 4);
}

bool SdlRenderer::copyDirect(const Cached& c, const SDL_Rect* srcRect, const SDL_FRect& dst, Color color) {
  if (!target_ || drawEverything_ || c.argb.empty() || std::size_t(c.width) * c.height != c.argb.size()) return false;
  if (target_->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(target_)) return false;
  SDL_Color m = toSdl(color);
  // Untinted copies take other blitters of the renderer, with their own
  // arithmetic; they stay with it.
  if (m.r == 255 && m.g == 255 && m.b == 255) return false;
  SDL_Rect s = srcRect ? *srcRect : SDL_Rect{0, 0, c.width, c.height};
  // The renderer cuts the destination to whole pixels; a copy that scales
  // stays with it.
  SDL_Rect d{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
  if (d.w != s.w || d.h != s.h || s.x < 0 || s.y < 0 || s.x + s.w > c.width || s.y + s.h > c.height) return false;
  SDL_Rect clip = clipSet_ ? clip_ : SDL_Rect{0, 0, target_->w, target_->h};
  SDL_Rect surface{0, 0, target_->w, target_->h}, area;
  // What is queued lies under this copy.
  SDL_RenderFlush(renderer_);
  if (SDL_IntersectRect(&d, &clip, &area) && SDL_IntersectRect(&area, &surface, &area))
    copyArgb8888(target_, area, c.argb.data(), c.width, s.x + area.x - d.x, s.y + area.y - d.y, m);
  return true;
}

void SdlRenderer::copy(Cached& c, const SDL_Rect* src, const SDL_FRect& dst, Color color) {
  if (copyDirect(c, src, dst, color)) return;
  tint(c.gpuImage, color);
  SDL_RenderCopyF(renderer_, c.gpuImage, src, &dst);
}

void SdlRenderer::fillRect(const SDL_FRect& dst, SDL_Color c) {
  if (c.a != 255 && blendDirect(dst, c)) return;
  if (c.a == 255 && fillDirect(filledPixels(dst), c)) return;
  // An opaque fill needs no blending, which the software renderer does per pixel.
  SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRectF(renderer_, &dst);
}

SdlRenderer::Cached* SdlRenderer::shape(int w, int h, float radius, float outline) {
  if (w <= 0 || h <= 0) return nullptr;
  std::string key = std::to_string(w) + "x" + std::to_string(h) + "r" + std::to_string(std::lround(radius * 4)) +
                    "o" + std::to_string(std::lround(outline * 4));
  Cached& c = shapes_[key];
  c.used = frame_;
  if (!c.gpuImage && !c.failed) {
    if (SDL_Surface* s = whiteSurface(w, h, roundedCoverage(w, h, radius, outline))) {
      c.gpuImage = SDL_CreateTextureFromSurface(renderer_, s);
      if (c.gpuImage) SDL_SetTextureBlendMode(c.gpuImage, SDL_BLENDMODE_BLEND);
      keepPixels(c, s);
      SDL_FreeSurface(s);
    }
    c.width = w;
    c.height = h;
    c.failed = !c.gpuImage;
  }
  return c.gpuImage ? &c : nullptr;
}

void SdlRenderer::drawShape(const SDL_FRect& dst, Color color, float radius, float outline) {
  if (color.a <= 0 || dst.w <= 0 || dst.h <= 0) return;
  if (radius <= 0.5f && outline <= 0) return fillRect(dst, toSdl(color));
  int w = static_cast<int>(std::lround(dst.w)), h = static_cast<int>(std::lround(dst.h));
  Cached* c = shape(w, h, radius, outline);
  if (!c) return;
  // Blending a whole button's worth of pixels is most of a software frame.
  // Only the corners (and, for a ring, its edges) need the coverage mask:
  // the straight inside of an opaque shape is a plain fill, the inside of a
  // ring is nothing. Same pixels as copying the whole mask.
  int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
  int k = static_cast<int>(std::ceil(std::min(radius, std::min(w, h) / 2.0f)));
  int o = outline > 0 ? static_cast<int>(std::ceil(outline)) : 0;
  bool ring = o > 0 && 2 * o < std::min(w, h);
  bool split = 2 * k < std::min(w, h) && (ring || color.a >= 1);
  if (!split) return copy(*c, nullptr, {float(x), float(y), float(w), float(h)}, color);
  auto part = [&](int sx, int sy, int sw, int sh) {
    if (sw <= 0 || sh <= 0) return;
    SDL_Rect s{sx, sy, sw, sh};
    copy(*c, &s, {float(x + sx), float(y + sy), float(sw), float(sh)}, color);
  };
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
  SDL_Rect bands[] = {{x + k, y, w - 2 * k, k}, {x, y + k, w, h - 2 * k}, {x + k, y + h - k, w - 2 * k, k}};
  if (s.a == 255 && fillDirect(bands[0], s) && fillDirect(bands[1], s) && fillDirect(bands[2], s)) return;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
  SDL_RenderFillRects(renderer_, bands, 3);
}

void SdlRenderer::drawFilled(SDL_Texture* tex, int tw, int th, const SDL_FRect& dst, Color color, bool filled,
                             FillDirection method, float amount) {
  if (color.a <= 0) return;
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
      SDL_Rect src{0, 0, std::max(1, static_cast<int>(std::lround(tw * amount))), th};
      return plain({dst.x, dst.y, dst.w * amount, dst.h}, &src);
    }
    case FillDirection::Vertical: {
      int sh = std::max(1, static_cast<int>(std::lround(th * amount)));
      SDL_Rect src{0, th - sh, tw, sh};
      return plain({dst.x, dst.y + dst.h * (1 - amount), dst.w, dst.h * amount}, &src);
    }
    case FillDirection::Round: {
      // A fan from the centre, clockwise from the top, clipped to the rectangle.
      float hw = dst.w / 2, hh = dst.h / 2, cx = dst.x + hw, cy = dst.y + hh;
      float end = amount * 2 * float(M_PI);
      float corner = std::atan2(hw, hh);
      std::vector<float> angles{0};
      for (float a : {corner, float(M_PI) - corner, float(M_PI) + corner, 2 * float(M_PI) - corner})
        if (a < end) angles.push_back(a);
      angles.push_back(end);
      auto vertex = [&](float a) {
        float dx = std::sin(a), dy = -std::cos(a);
        float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f, std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f);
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
      if (tex) SDL_SetTextureColorMod(tex, 255, 255, 255), SDL_SetTextureAlphaMod(tex, 255);
      // Untextured geometry blends by the renderer's own mode, which an
      // opaque fill before may have left off.
      else SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(renderer_, tex, v.data(), static_cast<int>(v.size()), nullptr, 0);
      return;
    }
  }
}

// ---------------------------------------------------------------- pictures

SdlRenderer::Cached* SdlRenderer::picture(const Picture& p, int maskW, int maskH, float radius) {
  if (!p || (!p.pixels() && p.file().empty())) return nullptr;
  std::string key(p.pixels() ? "m:" : "f:");
  key += p.pixels() ? std::to_string(reinterpret_cast<std::uintptr_t>(p.pixels().get())) : p.file();
  bool masked = maskW > 0 && maskH > 0;
  if (masked) {
    key += '|';
    key += std::to_string(maskW);
    key += 'x';
    key += std::to_string(maskH);
    key += 'r';
    key += std::to_string(std::lround(radius * 4));
  }
  Cached& c = pictures_[key];
  c.used = frame_;
  if (c.gpuImage || c.failed) return c.gpuImage ? &c : nullptr;
  c.pixels = p.pixels();
  SDL_Surface* src = nullptr;
  std::string why;
  if (const auto& px = p.pixels()) {
    if (px->width > 0 && px->height > 0 && px->rgba.size() >= std::size_t(px->width) * px->height * 4) {
      SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(px->rgba.data()), px->width,
                                                             px->height, 32, px->width * 4, SDL_PIXELFORMAT_RGBA32);
      if (view) {
        src = SDL_ConvertSurfaceFormat(view, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(view);
      }
    } else {
      why = "the pixel data does not match its size";
    }
  } else if (why = pictureRefusal(pictureSizeOfFile(p.file())); why.empty()) {
    SDL_Surface* loaded = IMG_Load(p.file().c_str());
    if (loaded) {
      src = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(loaded);
    }
  }
  if (src && masked) {
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, maskW, maskH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (dst && SDL_SoftStretchLinear(src, nullptr, dst, nullptr) != 0) SDL_BlitScaled(src, nullptr, dst, nullptr);
    if (dst) {
      auto cover = roundedCoverage(maskW, maskH, radius, 0);
      for (int y = 0; y < maskH; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + y * dst->pitch);
        for (int x = 0; x < maskW; ++x) {
          Uint32 a = ((row[x] >> 24) * cover[std::size_t(y) * maskW + x] + 127) / 255;
          row[x] = (row[x] & 0xFFFFFF) | (a << 24);
        }
      }
    }
    SDL_FreeSurface(src);
    src = dst;
  }
  if (src) {
    c.gpuImage = SDL_CreateTextureFromSurface(renderer_, src);
    c.width = src->w;
    c.height = src->h;
    SDL_FreeSurface(src);
    if (c.gpuImage) {
      SDL_SetTextureBlendMode(c.gpuImage, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(c.gpuImage, SDL_ScaleModeLinear);
    }
  }
  if (!c.gpuImage) {
    c.failed = true;
    if (why.empty()) why = IMG_GetError();
    if (!reportedPictures_[p.path()]) {
      reportedPictures_[p.path()] = true;
      logWarning("cannot draw the picture " + p.path() + ": " + why);
    }
    return nullptr;
  }
  return &c;
}

void SdlRenderer::evict() {
  auto stale = [this](const Cached& c) { return c.used + kEvictFrames < frame_; };
  for (auto* map : {&pictures_, &shapes_})
    for (auto it = map->begin(); it != map->end();) {
      if (stale(it->second)) {
        if (it->second.gpuImage) SDL_DestroyTexture(it->second.gpuImage);
        it = map->erase(it);
      } else {
        ++it;
      }
    }
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (stale(it->second)) {
      if (it->second.gpuImage) SDL_DestroyTexture(it->second.gpuImage);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

// ---------------------------------------------------------------- widgets

void SdlRenderer::drawImage(const Image& img, const UiFrame& f, Color hover) {
  SDL_FRect r = insetOf(img, box_.toOutput(f.rect()), box_.scale * f.sx, box_.scale * f.sy);
  if (r.w <= 0 || r.h <= 0) return;
  Color color = mul(img.color, hover);
  float unit = box_.scale * std::min(f.sx, f.sy);
  float radius = std::min(img.cornerRadius * unit, std::min(r.w, r.h) / 2);
  float outline = img.outlineWidth * unit;
  bool rounded = radius > 0.5f;
  if (img.picture) {
    if (img.keepAspect) {
      if (Cached* base = picture(img.picture); base && base->width > 0 && base->height > 0) {
        float k = std::min(r.w / base->width, r.h / base->height);
        float w = base->width * k, h = base->height * k;
        r = {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
      }
    }
    Cached* pic = rounded ? picture(img.picture, int(std::lround(r.w)), int(std::lround(r.h)), radius) : picture(img.picture);
    if (pic) drawFilled(pic->gpuImage, pic->width, pic->height, r, color, img.filled, img.fillDirection, img.fill);
    else drawShape(r, color, radius, 0);  // what a missing picture shows
  } else if (img.filled && img.fill < 1) {
    Cached* s = rounded ? shape(int(std::lround(r.w)), int(std::lround(r.h)), radius, 0) : nullptr;
    drawFilled(s ? s->gpuImage : nullptr, s ? s->width : 1, s ? s->height : 1, r, color, true, img.fillDirection,
               img.fill);
  } else {
    drawShape(r, color, radius, 0);
  }
  if (outline > 0) drawShape(r, img.outlineColor, radius, outline);
}

void SdlRenderer::drawRawImage(const RawPicture& img, const UiFrame& f, Color hover) {
  SDL_FRect r = box_.toOutput(f.rect());
  if (r.w <= 0 || r.h <= 0) return;
  if (Cached* pic = picture(img.picture))
    drawFilled(pic->gpuImage, pic->width, pic->height, r, mul(img.color, hover), false, FillDirection::Horizontal, 1);
}

SdlRenderer::CachedText* SdlRenderer::prepareText(const Text& t, const UiFrame& f, SDL_FRect& dst) {
  // A transparent text (one fading in) is still laid out and checked.
  if (t.text.empty()) return nullptr;
  float L = box_.scale;
  TextRequest req;
  req.text = t.text;
  // Laid out at the resting size; transform scales (animations, a pressed
  // button) scale the rasterised text, so the lines never re-wrap.
  req.pixelSize = std::max(1, static_cast<int>(std::lround(t.fontSize * L)));
  req.bold = t.bold;
  req.wrap = t.wrap;
  req.shrinkToFit = t.shrinkToFit;
  req.alignment = t.alignment;
  req.boxWidth = static_cast<int>(std::lround(f.w * L));
  req.boxHeight = static_cast<int>(std::lround(f.h * L));
  std::string key = t.text;
  key += '\x1f';
  key += std::to_string(req.pixelSize) + (req.bold ? "b" : "") + (req.wrap ? "w" : "") + (req.shrinkToFit ? "f" : "") +
         std::to_string(static_cast<int>(req.alignment)) + ":" + std::to_string(req.boxWidth) + "x" +
         std::to_string(req.boxHeight) + '\x1f' + text_.language();
  CachedText& e = texts_[key];
  e.used = frame_;
  if (!e.gpuImage && !e.failed) {
    RenderedText rt = text_.render(req);
    e.layout = rt.layout;
    e.fontName = rt.fontName;
    e.missing = rt.missing;
    if (rt.surface) {
      e.gpuImage = SDL_CreateTextureFromSurface(renderer_, rt.surface);
      e.width = rt.surface->w;
      e.height = rt.surface->h;
      keepPixels(e, rt.surface);
      SDL_FreeSurface(rt.surface);
      if (e.gpuImage) {
        SDL_SetTextureBlendMode(e.gpuImage, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.gpuImage, SDL_ScaleModeLinear);
      }
    }
    e.failed = !e.gpuImage;
  }
  // Problems are rare: the object's path is only worked out for one.
  auto pathOf = [&t] { return t.object() ? t.object()->path() : std::string(); };
  if (!e.missing.empty()) {
    std::string list;
    for (char32_t c : e.missing) list += (list.empty() ? "" : ", ") + hex(c);
    issues_.push_back({pathOf(), t.text, "no glyph for " + list + " in " + e.fontName});
  }
  if (!e.layout.fits && req.boxWidth > 0 && req.boxHeight > 0)
    issues_.push_back({pathOf(), t.text,
                       t.shrinkToFit ? "does not fit its box even at half size" : "does not fit its box (shrinkToFit is off)"});
  if (!e.gpuImage) return nullptr;
  float lw = e.width / L, lh = e.height / L;
  int a = static_cast<int>(t.alignment);
  float u = (f.w - lw) * (a % 3) / 2, v = (f.h - lh) * (a / 3) / 2;
  dst = box_.toOutput({f.ox + f.sx * u, f.oy + f.sy * v, lw * f.sx, lh * f.sy});
  return &e;
}

void SdlRenderer::drawSlider(const Slider& s, const UiFrame& f) {
  SDL_FRect r = box_.toOutput(f.rect());
  if (r.w <= 0 || r.h <= 0) return;
  float radius = std::min(r.w, r.h) / 2;
  drawShape(r, s.backColor, radius, 0);
  Cached* c = shape(int(std::lround(r.w)), int(std::lround(r.h)), radius, 0);
  drawFilled(c ? c->gpuImage : nullptr, c ? c->width : 1, c ? c->height : 1, r, s.fillColor, true,
             FillDirection::Horizontal, s.value);
}

void SdlRenderer::drawScrollbar(const Scrollbar& s, const UiFrame& f) {
  SDL_FRect r = box_.toOutput(f.rect());
  if (r.w <= 0 || r.h <= 0) return;
  float radius = std::min(r.w, r.h) / 2;
  drawShape(r, {1, 1, 1, 0.08f}, radius, 0);
  float size = std::clamp(s.size, 0.0f, 1.0f), value = std::clamp(s.value, 0.0f, 1.0f);
  SDL_FRect thumb = r;
  if (s.vertical) {
    thumb.h = std::max(r.h * size, r.w);
    thumb.y = r.y + (1 - value) * (r.h - thumb.h);
  } else {
    thumb.w = std::max(r.w * size, r.h);
    thumb.x = r.x + value * (r.w - thumb.w);
  }
  drawShape(thumb, {0.60f, 0.65f, 0.72f, 0.9f}, radius, 0);
}

void SdlRenderer::drawToggle(const Toggle& t, const UiFrame& f) {
  // A toggle with an on-mark shows through it (the model shows and hides it);
  // one without draws as a switch.
  if (t.onMark) return;
  SDL_FRect r = box_.toOutput(f.rect());
  if (r.w <= 0 || r.h <= 0) return;
  float radius = std::min(r.w, r.h) / 2;
  drawShape(r, t.on ? kAccent : Color{0.60f, 0.65f, 0.72f, 0.5f}, radius, 0);
  float d = r.h * 0.8f, m = (r.h - d) / 2;
  SDL_FRect knob{t.on ? r.x + r.w - m - d : r.x + m, r.y + m, d, d};
  drawShape(knob, {0.96f, 0.97f, 0.98f, 1}, d / 2, 0);
}

void SdlRenderer::drawFocusRing(const SceneObject& o, const UiFrame& f) {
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
  auto band = [&](float out, float width, Color c) {
    SDL_FRect b{r.x - out, r.y - out, r.w + 2 * out, r.h + 2 * out};
    drawShape(b, c, radius + out, width);
  };
  band(gap, gap, {0.04f, 0.07f, 0.13f, 1});
  band(gap + ring, ring, kAccent);
  band(gap + ring + edge, edge, {0.96f, 0.97f, 0.98f, 1});
}

}  // namespace sino
