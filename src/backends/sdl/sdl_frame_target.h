// The window's frame kept between frames, so that a frame redraws only what
// changed and the window is shown only what did:
//
// - with SDL's software renderer, the window's own surface keeps the frame:
//   it is drawn as an off-screen surface is (only the damaged rectangles,
//   opaque fills written straight into its pixels where its format allows)
//   and only those rectangles are sent to the display;
// - with an accelerated renderer, a target texture of the window's output
//   size keeps it, since a back buffer is not kept after a present: the
//   damaged rectangles are redrawn into the texture, and a changed frame is
//   the whole texture copied onto the window and presented.
//
// Whatever leaves the kept pixels or the window's in doubt asks for a whole
// frame: a new output size, the renderer's targets lost, and the window
// exposed, resized, shown or its focus changed.
#pragma once

#include <SDL.h>

#include <atomic>

#include "backends/sdl/sdl_renderer.h"

namespace sino {

class SdlFrameTarget {
 public:
  // Draws with `renderer` (not owned) in `window` (null: a renderer of its
  // own surface, which stands for a window in tests); both must outlive it.
  // Starts watching the window events that ask for a whole frame.
  SdlFrameTarget(SDL_Window* window, SDL_Renderer* renderer);
  ~SdlFrameTarget();
  SdlFrameTarget(const SdlFrameTarget&) = delete;
  SdlFrameTarget& operator=(const SdlFrameTarget&) = delete;

  // Draws `root` with `drawer` (which draws with the same renderer) into
  // the kept frame, only what changed, or whole after anything that leaves
  // the kept pixels in doubt; the renderer then draws on the window again.
  // True when the kept frame changed. Without a way to keep the frame, or
  // with `setDrawWhole(true)`, the frame is drawn whole straight on the
  // window, and changed.
  bool draw(SdlRenderer& drawer, SceneObject& root);
  // Puts the kept frame on the window's back buffer (not presented), for a
  // present or a read of its pixels.
  void show();
  // Shows the frame drawn last: the damaged rectangles of the window's
  // surface, or the back buffer presented.
  void present(const SdlRenderer& drawer);
  // On: every frame drawn whole on the window, none kept (for comparison).
  void setDrawWhole(bool on) { drawWhole_ = on; }

 private:
  // Points the renderer at the kept texture, made again at the window's
  // output size when that changed. False when there is none.
  bool begin();
  static int watch(void* self, SDL_Event* e);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
  bool onSurface_ = false;  // a software renderer drawing on the window's surface
  bool unsupported_ = false;
  bool drawWhole_ = false;
  bool kept_ = false;  // whether the last frame went into the texture
  std::atomic<bool> whole_{true};
};

}  // namespace sino
