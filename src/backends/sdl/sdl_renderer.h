// Draws the widget model with an SDL_Renderer: the 1080 x 1920 reference
// canvas scaled to fit the output, black bars where the aspect differs.
//
// A frame goes through parts with one file each: the walk lists what the
// scene draws as plain commands (sdl_widget_walk), the draw list finds what
// differs from the last frame (engine/draw_list), and the painter draws the
// damaged rectangles (sdl_command_painter) from the cached textures
// (sdl_picture_cache), writing straight into a software target's pixels
// where that gives the same pixels (sdl_pixels).
//
// Drawing onto an output whose pixels stay from one frame to the next (a
// software target, or the window's kept frame texture), only what differs
// from the last frame is drawn (nothing at all when nothing differs); a
// window's back buffer is not kept, so drawn straight onto it a frame is
// drawn whole.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "api/ui.h"
#include "backends/sdl/sdl_command_painter.h"
#include "backends/sdl/sdl_letterbox.h"
#include "backends/sdl/sdl_picture_cache.h"
#include "backends/sdl/sdl_pixels.h"
#include "backends/sdl/sdl_text.h"
#include "backends/sdl/sdl_widget_walk.h"
#include "engine/draw_list.h"

namespace sino {

class SdlRenderer {
 public:
  static constexpr std::uint64_t kEvictFrames = PictureCache::kEvictFrames;
  // The focus ring: width in canvas units.
  static constexpr float kFocusRing = CommandPainter::kFocusRing;
  // The settings key under which the game keeps the language in play.
  static constexpr const char* kLanguageSetting = "IDIOMA";

  // Draws with `renderer`, which it does not own and which must outlive it.
  explicit SdlRenderer(SDL_Renderer* renderer);
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Clears the output and draws the tree under `root`. Does not present.
  void draw(SceneObject& root);
  // The surface the renderer draws on when it is a software renderer (an
  // off-screen one), so that large blended fills go straight into it. Null
  // (the default) leaves every fill to the renderer.
  void setSoftwareTarget(SDL_Surface* surface);
  // On: the output the renderer draws on keeps its pixels from one draw to
  // the next (the window's kept frame texture), so only what changed is
  // drawn. A software target keeps them without saying so.
  void setOutputKept(bool kept) { outputKept_ = kept; }
  // On: every shown object drawn the plain way, covered or scrolled away,
  // and every fill left to the renderer; the reference the shortcuts above
  // are held to.
  // Also turns the redrawing of changed parts only off: every frame is
  // cleared and drawn whole.
  void setDrawEverything(bool on);
  // The next draw clears and draws the whole output (its pixels were
  // written by someone else, or a benchmark wants the cost of a full frame).
  void redrawWhole() { whole_ = true; }
  // The output pixels the last draw wrote: none for a frame like the one
  // before, all for a whole frame.
  const std::vector<PixelRect>& lastDamage() const { return list_.damage(); }

  const Letterbox& letterbox() const { return box_; }
  // Problems of the texts drawn by the last `draw`.
  const std::vector<TextIssue>& textIssues() const { return walk_.issues(); }
  // Empty when the fonts were found.
  const std::string& fontError() const { return text_.error(); }
  TextEngine& textEngine() { return text_; }

  // Cached resources, for tests and statistics.
  std::size_t pictureCount() const { return pictures_.pictureCount(); }
  std::size_t textCount() const { return pictures_.textCount(); }
  std::uint64_t frame() const { return frame_; }

 private:
  SDL_Renderer* renderer_;
  TextEngine text_;
  PictureCache pictures_;
  SoftwarePixels direct_;
  WidgetWalk walk_;
  DrawList list_;
  CommandPainter painter_;
  Letterbox box_;
  bool whole_ = true;
  bool drawEverything_ = false;
  bool outputKept_ = false;
  std::uint64_t frame_ = 0;
};

}  // namespace sino
