// SDL's events as the frame's input record (api/input.h): the mouse and
// touch as the pointer (window coordinates through the output's pixel
// density and the letterbox into canvas units), the wheel, the navigation
// keys and the back key, letters and digits, the window's focus, the
// gamepad (sdl_gamepad.h); closing the window asks to quit. Nothing of the
// game runs here: the frame takes the record at its start.
// Mouse events SDL makes up from touches are ignored: the touch itself is
// the pointer.
#pragma once

#include <SDL.h>

#include "api/input.h"
#include "backends/sdl/sdl_gamepad.h"
#include "backends/sdl/sdl_renderer.h"

namespace sino {

class SdlInput {
 public:
  // Maps positions through the letterbox `drawer` last drew with. The
  // window and the drawer must outlive it.
  SdlInput(SDL_Window* window, const SdlRenderer& drawer) : window_(window), drawer_(drawer) {}

  // Writes every waiting event into `in`; false once the window has been closed.
  bool pollEvents(FrameInput& in);
  void handle(const SDL_Event& e, FrameInput& in);
  bool closed() const { return closed_; }

 private:
  Vec2 toCanvas(float windowX, float windowY) const;
  void handleKey(const SDL_KeyboardEvent& k, FrameInput& in);

  SDL_Window* window_;
  const SdlRenderer& drawer_;
  SdlGamepad gamepad_;
  bool closed_ = false;
};

}  // namespace sino
