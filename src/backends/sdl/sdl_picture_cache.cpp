/*
 * Keeps textures for pictures, rounded shapes and rendered texts, so that each is built once and
 * found again by a string key made of what affects its look. A lookup stamps the entry with the
 * current frame and builds the texture if there is none yet. A failed build is remembered too, so
 * it is not tried again while the entry lasts. At the end of some frames, entries unused for long
 * are dropped with their textures.
 */
#include "backends/sdl/sdl_picture_cache.h"

#include <cmath>
#include <cstring>

#include "api/system.h"
#include "backends/sdl/sdl_picture_codec.h"
#include "backends/sdl/sdl_pixels.h"
#include "engine/picture_header.h"

namespace sino {

PictureCache::~PictureCache() {
  for (auto* map : {&pictures_, &shapes_})
    for (auto& [k, c] : *map)
      if (c.gpuImage) SDL_DestroyTexture(c.gpuImage);
  for (auto& [k, c] : texts_)
    if (c.gpuImage) SDL_DestroyTexture(c.gpuImage);
}

// Counts each masked size of a picture separately and leaves out failed entries.
std::size_t PictureCache::pictureCount() const {
  std::size_t n = 0;
  for (auto& [k, c] : pictures_) n += c.gpuImage != nullptr;
  return n;
}

void PictureCache::endFrame() {
  // The sweep walks all three maps, so it runs only on frames divisible by 30.
  if (frame_ % 30 == 0) evict();
}

void PictureCache::keepPixels(CachedTexture& c, SDL_Surface* s) const {
  // Surfaces in another format or needing a lock are skipped, leaving `argb` untouched.
  if (!keepPixels_ || !s || s->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(s)) return;
  c.argb.resize(std::size_t(s->w) * s->h);
  // Copied row by row because the surface's rows may be padded, while `argb` is packed.
  for (int y = 0; y < s->h; ++y)
    std::memcpy(c.argb.data() + std::size_t(y) * s->w, static_cast<Uint8*>(s->pixels) + y * s->pitch,
                std::size_t(s->w) * 4);
}

CachedTexture* PictureCache::picture(const Picture& p, int maskW, int maskH, float radius) {
  if (!p || (!p.pixels() && p.file().empty())) return nullptr;
  // The prefix keeps an address in memory and a file name from ever making the same key.
  std::string key(p.pixels() ? "m:" : "f:");
  key += p.pixels() ? std::to_string(reinterpret_cast<std::uintptr_t>(p.pixels().get())) : p.file();
  bool masked = maskW > 0 && maskH > 0;
  if (masked) {
    key += '|';
    key += std::to_string(maskW);
    key += 'x';
    key += std::to_string(maskH);
    key += 'r';
    // The radius is kept in quarter pixels: 2.5 and 2.6 both give 10 and share one texture.
    key += std::to_string(std::lround(radius * 4));
  }
  CachedTexture& c = pictures_[key];
  c.used = frame_;
  if (c.gpuImage || c.failed) return c.gpuImage ? &c : nullptr;
  // The key holds the buffer's address, which names one buffer only while that buffer lives, so
  // the entry stores the pixels' handle as well.
  c.pixels = p.pixels();
  SDL_Surface* src = nullptr;
  std::string why;
  if (const auto& px = p.pixels()) {
    if (px->width > 0 && px->height > 0 && px->rgba.size() >= std::size_t(px->width) * px->height * 4) {
      // The view borrows the picture's bytes without copying them; the conversion makes a separate
      // surface, so the view can be freed at once.
      SDL_Surface* view =
          SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(px->rgba.data()), px->width,
                                             px->height, 32, px->width * 4, SDL_PIXELFORMAT_RGBA32);
      if (view) {
        src = SDL_ConvertSurfaceFormat(view, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(view);
      }
    } else {
      why = "the pixel data does not match its size";
    }
  } else if (why = pictureRefusal(pictureSizeOfFile(p.file())); why.empty()) {
    SDL_Surface* loaded = decodePictureFile(p.file(), why);
    if (loaded) why = decodedPictureRefusal(PictureSize{std::uint32_t(loaded->w), std::uint32_t(loaded->h)});
    if (loaded && why.empty()) src = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    if (loaded) SDL_FreeSurface(loaded);
  }
  if (src && masked) {
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, maskW, maskH, 32, SDL_PIXELFORMAT_ARGB8888);
    // Falls back to the ordinary scaled blit when the linear stretch reports an error.
    if (dst && SDL_SoftStretchLinear(src, nullptr, dst, nullptr) != 0)
      SDL_BlitScaled(src, nullptr, dst, nullptr);
    if (dst) {
      auto cover = roundedCoverage(maskW, maskH, radius, 0);
      for (int y = 0; y < maskH; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + y * dst->pitch);
        for (int x = 0; x < maskW; ++x) {
          // Scales the alpha in the top byte by the coverage, rounded to nearest: alpha 200 under
          // coverage 128 gives (25600 + 127) / 255 = 100. The colour bits stay as they are.
          Uint32 a = ((row[x] >> 24) * cover[std::size_t(y) * maskW + x] + 127) / 255;
          row[x] = (row[x] & 0xFFFFFF) | (a << 24);
        }
      }
    }
    SDL_FreeSurface(src);
    // If the masked surface could not be made, `src` becomes null and the picture ends as failed
    // below.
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
    if (why.empty()) why = SDL_GetError();
    // Remembered by path apart from the entries, so other mask sizes or a retry after eviction do
    // not repeat the warning.
    if (!reportedPictures_[p.path()]) {
      reportedPictures_[p.path()] = true;
      logWarning("cannot draw the picture " + p.path() + ": " + why);
    }
    return nullptr;
  }
  return &c;
}

void PictureCache::evict() {
  // An entry last used exactly `kEvictFrames` frames ago still stays. Dropping a failed entry lets
  // its next lookup try again.
  auto stale = [this](const CachedTexture& c) { return c.used + kEvictFrames < frame_; };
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

CachedTexture* PictureCache::shape(int w, int h, float radius, float outline) {
  if (w <= 0 || h <= 0) return nullptr;
  std::string key = std::to_string(w) + "x" + std::to_string(h) + "r" +
                    std::to_string(std::lround(radius * 4)) + "o" + std::to_string(std::lround(outline * 4));
  CachedTexture& c = shapes_[key];
  c.used = frame_;
  if (!c.gpuImage && !c.failed) {
    if (SDL_Surface* s = whiteSurface(w, h, roundedCoverage(w, h, radius, outline))) {
      c.gpuImage = SDL_CreateTextureFromSurface(renderer_, s);
      if (c.gpuImage) SDL_SetTextureBlendMode(c.gpuImage, SDL_BLENDMODE_BLEND);
      keepPixels(c, s);
      SDL_FreeSurface(s);
    }
    // The size is set even when the texture fails, but the caller then gets null.
    c.width = w;
    c.height = h;
    c.failed = !c.gpuImage;
  }
  return c.gpuImage ? &c : nullptr;
}

const CachedText& PictureCache::text(const TextRequest& req) {
  std::string key = req.text;
  // The separator keeps the text from running into the numbers: without it, "A1" at size 2 and "A"
  // at size 12 would both start "A12". The language is part of the key, so switching it renders
  // the text anew.
  key += '\x1f';
  key += std::to_string(req.pixelSize) + (req.bold ? "b" : "") + (req.wrap ? "w" : "") +
         (req.shrinkToFit ? "f" : "") + std::to_string(static_cast<int>(req.alignment)) + ":" +
         std::to_string(req.boxWidth) + "x" + std::to_string(req.boxHeight) + '\x1f' + text_.language();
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
    // A text that yields no surface counts as failed too, yet the entry is still returned with its
    // layout and missing glyphs; callers must check `gpuImage` before drawing.
    e.failed = !e.gpuImage;
  }
  return e;
}

}  // namespace sino
