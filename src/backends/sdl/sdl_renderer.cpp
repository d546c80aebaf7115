#include "backends/sdl/sdl_renderer.h"

#include "api/settings.h"

namespace sino {

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer),
      pictures_(renderer, text_),
      direct_(renderer),
      walk_(pictures_),
      painter_(renderer, pictures_, direct_) {}

void SdlRenderer::setSoftwareTarget(SDL_Surface* surface) {
  direct_.setTarget(surface);
  pictures_.setKeepPixels(surface != nullptr);
}

void SdlRenderer::setDrawEverything(bool on) {
  drawEverything_ = on;
  direct_.setEnabled(!on);
}

void SdlRenderer::draw(SceneObject& root) {
  ++frame_;
  pictures_.startFrame(frame_);
  // The language in play picks the glyph forms of Chinese, Japanese and
  // Korean texts; the game keeps it in the settings store.
  text_.setLanguage(root.scene().services().settings().getText(kLanguageSetting));
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  box_ = Letterbox::fit(ow, oh);
  Rgba8 clear = walk_.list(root, box_, drawEverything_, list_);

  // A window's back buffer is not kept from one frame to the next: only a
  // software target's pixels are, or a kept texture's, so only there is a
  // part redrawn.
  const SDL_Surface* target = direct_.target();
  bool kept = outputKept_ || (target && target->w == ow && target->h == oh);
  bool whole = whole_ || drawEverything_ || !kept;
  whole_ = false;
  list_.finish({ow, oh, clear, text_.language()}, whole);
  painter_.paint(list_, box_, clear);
  pictures_.endFrame();
}

}  // namespace sino
