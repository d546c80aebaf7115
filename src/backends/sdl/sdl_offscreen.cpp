/*
 * Draws a scene into memory through a chain of surface, software renderer and drawer, each built
 * on the one before. Construction stops at the first link that fails and keeps the reason, and
 * drawing then does nothing. The free functions use this for text checks, and write any renderer's
 * current output as a picture file.
 */
#include "backends/sdl/sdl_offscreen.h"

#include "backends/sdl/sdl_picture_codec.h"

namespace sino {

OffscreenRenderer::OffscreenRenderer(int width, int height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) {
    error_ = std::string("cannot make a drawing surface: ") + SDL_GetError();
    return;
  }
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    error_ = std::string("cannot start the software renderer: ") + SDL_GetError();
    return;
  }
  drawer_ = std::make_unique<SdlRenderer>(renderer_);
  drawer_->setSoftwareTarget(surface_);
  // A font error leaves the drawer in place, so `error()` can be set while `canDraw()` is true.
  if (!drawer_->fontError().empty()) error_ = drawer_->fontError();
}

OffscreenRenderer::~OffscreenRenderer() {
  // Released in reverse order of creation, since the drawer uses the renderer and the renderer
  // draws on the surface.
  drawer_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::draw(SceneObject& root) {
  if (!drawer_) return;
  drawer_->draw(root);
  // SDL batches draw commands; without the flush, the surface could be read before they reach its
  // pixels.
  SDL_RenderFlush(renderer_);
}

SDL_Color OffscreenRenderer::pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
  // Rows are `pitch` bytes apart, which may be more than the width times 4, so the row is found in
  // bytes first.
  auto* row =
      reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
  SDL_Color c;
  SDL_GetRGBA(row[x], surface_->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

Result<> OffscreenRenderer::savePng(const std::string& file) const {
  if (!surface_) return failed(error_);
  return encodePngFile(surface_, file);
}

std::vector<TextIssue> collectTextIssues(SceneObject& root) {
  OffscreenRenderer off(OffscreenRenderer::kScreenshotWidth, OffscreenRenderer::kScreenshotHeight);
  // Any error, a font error included, comes back as a single issue and nothing is drawn.
  if (!off.error().empty()) return {{"", "", off.error()}};
  off.draw(root);
  return off.renderer().textIssues();
}

Result<> saveRendererPng(SDL_Renderer* renderer, const std::string& file) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return failed(SDL_GetError());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return failed(SDL_GetError());
  Result<> saved;
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0)
    saved = failed(std::string("cannot read the frame: ") + SDL_GetError());
  else
    saved = encodePngFile(s, file);
  SDL_FreeSurface(s);
  return saved;
}

}  // namespace sino
