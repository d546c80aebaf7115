#include "backends/sdl/sdl_frame_target.h"

#include <vector>

namespace sino {

SdlFrameTarget::SdlFrameTarget(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  onSurface_ = window_ && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  unsupported_ = !SDL_RenderTargetSupported(renderer_);
  SDL_AddEventWatch(&SdlFrameTarget::watch, this);
}

SdlFrameTarget::~SdlFrameTarget() {
  SDL_DelEventWatch(&SdlFrameTarget::watch, this);
  if (texture_) SDL_DestroyTexture(texture_);
}

bool SdlFrameTarget::begin() {
  if (unsupported_) return false;
  SDL_SetRenderTarget(renderer_, nullptr);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (!texture_ || w != width_ || h != height_) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    width_ = w;
    height_ = h;
    whole_ = true;
    // Without one the window is drawn as before, whole every frame.
    if (!texture_) unsupported_ = true;
    if (!texture_) return false;
    // Copied onto the window as it is, alpha included.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  }
  if (SDL_SetRenderTarget(renderer_, texture_) != 0) {
    unsupported_ = true;
    return false;
  }
  return true;
}

bool SdlFrameTarget::draw(SdlRenderer& drawer, SceneObject& root) {
  if (onSurface_) {
    // The software renderer draws on the window's surface, which keeps its
    // pixels like an off-screen one (a new one after a resize: its size is
    // new, so it is drawn whole).
    kept_ = !drawWhole_;
    drawer.setSoftwareTarget(kept_ ? SDL_GetWindowSurface(window_) : nullptr);
    if (whole_.exchange(false) || !kept_) drawer.redrawWhole();
    drawer.draw(root);
    SDL_RenderFlush(renderer_);
    return !kept_ || !drawer.lastDamage().empty();
  }
  kept_ = !drawWhole_ && begin();
  // Taken in every frame, so that a frame drawn straight on the window
  // leaves no request behind.
  if (whole_.exchange(false) || !kept_) drawer.redrawWhole();
  drawer.setOutputKept(kept_);
  drawer.draw(root);
  SDL_SetRenderTarget(renderer_, nullptr);
  return !kept_ || !drawer.lastDamage().empty();
}

void SdlFrameTarget::present(const SdlRenderer& drawer) {
  if (!onSurface_ || !kept_) return SDL_RenderPresent(renderer_);
  const std::vector<PixelRect>& damage = drawer.lastDamage();
  std::vector<SDL_Rect> rects;
  rects.reserve(damage.size());
  for (const PixelRect& r : damage) rects.push_back(toSdl(r));
  SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

void SdlFrameTarget::show() {
  if (onSurface_ || !kept_ || !texture_) return;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
}

int SdlFrameTarget::watch(void* self, SDL_Event* e) {
  auto* t = static_cast<SdlFrameTarget*>(self);
  if (e->type == SDL_RENDER_TARGETS_RESET || e->type == SDL_RENDER_DEVICE_RESET) t->whole_ = true;
  if (e->type == SDL_WINDOWEVENT) switch (e->window.event) {
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_RESIZED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_FOCUS_GAINED:
      case SDL_WINDOWEVENT_FOCUS_LOST:
        t->whole_ = true;
        break;
      default:
        break;
    }
  return 0;
}

}  // namespace sino
