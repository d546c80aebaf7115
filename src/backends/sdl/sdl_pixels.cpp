#include "backends/sdl/sdl_pixels.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>

namespace sino {

namespace {

// Signed distance from (px, py) to a rounded rectangle at (x, y) of w x h.
float roundedDistance(float px, float py, float x, float y, float w, float h, float r) {
  float qx = std::fabs(px - (x + w / 2)) - (w / 2 - r);
  float qy = std::fabs(py - (y + h / 2)) - (h / 2 - r);
  float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  float inside = std::min(std::max(qx, qy), 0.0f);
  return outside + inside - r;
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
void copyArgb8888(SDL_Surface* s, const SDL_Rect& area, const Uint32* src, int srcW, int sx, int sy,
                  SDL_Color m) {
  auto div255 = [](unsigned v) { return (v + 1 + (v >> 8)) >> 8; };
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1), full = _mm_set1_epi16(255);
  const __m128i tint = _mm_setr_epi16(m.b, m.g, m.r, m.a, m.b, m.g, m.r, m.a);
  const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
  auto div = [&](__m128i v) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
  };
  auto blend = [&](__m128i sv, __m128i dv) {
    sv = div(_mm_mullo_epi16(sv, tint));
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sv, 0xFF), 0xFF);
    __m128i pre = _mm_or_si128(_mm_andnot_si128(alphaLanes, div(_mm_mullo_epi16(sv, a))),
                               _mm_and_si128(alphaLanes, sv));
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

}  // namespace

bool SoftwarePixels::writable() const {
  return target_ && enabled_ && target_->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(target_);
}

bool SoftwarePixels::startWrite(const SDL_Rect& r, const SDL_Rect* clip, SDL_Rect& out) const {
  SDL_Rect surface{0, 0, target_->w, target_->h};
  SDL_RenderFlush(renderer_);
  return SDL_IntersectRect(&r, clip ? clip : &surface, &out) && SDL_IntersectRect(&out, &surface, &out);
}

bool SoftwarePixels::fill(const SDL_Rect& filled, const SDL_Rect* clip, SDL_Color c) {
  if (!writable()) return false;
  if (SDL_Rect area; startWrite(filled, clip, area)) fillArgb8888(target_, area, c);
  return true;
}

bool SoftwarePixels::blend(const SDL_FRect& dst, const SDL_Rect* clip, SDL_Color c) {
  // Worth it for large fills only; small ones stay in the renderer's queue.
  constexpr float kMinPixels = 64 * 64;
  if (dst.w * dst.h < kMinPixels || !writable()) return false;
  if (SDL_Rect area; startWrite(filledPixels(dst), clip, area)) blendArgb8888(target_, area, c);
  return true;
}

bool SoftwarePixels::copy(const std::vector<Uint32>& argb, int width, int height, const SDL_Rect* srcRect,
                          const SDL_FRect& dst, const SDL_Rect* clip, SDL_Color m) {
  if (argb.empty() || std::size_t(width) * height != argb.size() || !writable()) return false;
  // Untinted copies take other blitters of the renderer, with their own
  // arithmetic; they stay with it.
  if (m.r == 255 && m.g == 255 && m.b == 255) return false;
  SDL_Rect s = srcRect ? *srcRect : SDL_Rect{0, 0, width, height};
  // The renderer cuts the destination to whole pixels; a copy that scales
  // stays with it.
  SDL_Rect d{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
             static_cast<int>(dst.h)};
  if (d.w != s.w || d.h != s.h || s.x < 0 || s.y < 0 || s.x + s.w > width || s.y + s.h > height) return false;
  if (SDL_Rect area; startWrite(d, clip, area))
    copyArgb8888(target_, area, argb.data(), width, s.x + area.x - d.x, s.y + area.y - d.y, m);
  return true;
}

SDL_Rect filledPixels(const SDL_FRect& r) {
  return {static_cast<int>(r.x), static_cast<int>(r.y), std::max(1, static_cast<int>(r.w)),
          std::max(1, static_cast<int>(r.h))};
}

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
        float inner = std::clamp(
            0.5f - roundedDistance(px, py, outline, outline, iw, ih, std::min(ir, std::min(iw, ih) / 2)),
            0.0f, 1.0f);
        cov *= 1 - inner;
      }
      out[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint8_t>(std::lround(cov * 255));
    }
  return out;
}

SDL_Surface* whiteSurface(int w, int h, const std::vector<std::uint8_t>& alpha) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) row[x] = (Uint32(alpha[y * w + x]) << 24) | 0xFFFFFF;
  }
  return s;
}

}  // namespace sino
