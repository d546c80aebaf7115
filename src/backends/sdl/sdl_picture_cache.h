// The textures the renderer draws, kept between frames: pictures (files
// decoded with sdl_picture_codec, or in-memory pixels), shapes (coverage masks of
// rounded rectangles and rings, white, tinted when drawn) and rasterised
// texts (white on transparent, tinted likewise).
//
// Each is made on first use and released after kEvictFrames frames without
// it, so a bank of photos costs memory only while on screen. A picture with
// rounded corners is kept scaled to its drawn size with the corners cut into
// its alpha. A picture that cannot be used is logged once and stays absent.
// Drawing onto a software target, shapes and texts also keep their pixels,
// so that tinted copies can be written straight into the target.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "api/ui.h"
#include "backends/sdl/sdl_text.h"

namespace sino {

struct CachedTexture {
  SDL_Texture* gpuImage = nullptr;
  int width = 0, height = 0;
  std::uint64_t used = 0;
  bool failed = false;
  std::shared_ptr<const PixelData> pixels;  // keeps the address of in-memory pixels unique
  // A shape's or a text's ARGB8888 pixels, kept when drawing onto a
  // software target (pictures are drawn through the renderer and keep none).
  std::vector<Uint32> argb;
};

struct CachedText : CachedTexture {
  TextLayout layout;
  std::string fontName;
  std::vector<char32_t> missing;
};

class PictureCache {
 public:
  static constexpr std::uint64_t kEvictFrames = 120;

  // Makes textures for `renderer`, which must outlive it; texts are
  // rasterised by `text`.
  PictureCache(SDL_Renderer* renderer, TextEngine& text) : renderer_(renderer), text_(text) {}
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // On: shapes and texts made from now on keep their pixels.
  void setKeepPixels(bool on) { keepPixels_ = on; }
  // Marks what is used from now on as used in `frame`.
  void startFrame(std::uint64_t frame) { frame_ = frame; }
  // Every 30 frames, releases what has not been used for kEvictFrames
  // frames.
  void endFrame();

  // The picture, or null when it cannot be drawn; with a mask size, scaled
  // to it with corners of `radius` cut away.
  CachedTexture* picture(const Picture& p, int maskW = 0, int maskH = 0, float radius = 0);
  // A white rounded rectangle (a ring when outline > 0) of w x h pixels,
  // or null.
  CachedTexture* shape(int w, int h, float radius, float outline);
  // The text rasterised for `request` in the language in play; its
  // `gpuImage` is null when there is nothing to draw, yet its layout and
  // missing glyphs are there.
  const CachedText& text(const TextRequest& request);

  std::size_t pictureCount() const;
  std::size_t textCount() const { return texts_.size(); }

 private:
  void keepPixels(CachedTexture& c, SDL_Surface* s) const;
  void evict();

  SDL_Renderer* renderer_;
  TextEngine& text_;
  bool keepPixels_ = false;
  std::uint64_t frame_ = 0;
  std::unordered_map<std::string, CachedTexture> pictures_;
  std::unordered_map<std::string, CachedTexture> shapes_;
  std::unordered_map<std::string, CachedText> texts_;
  std::unordered_map<std::string, bool> reportedPictures_;
};

}  // namespace sino
