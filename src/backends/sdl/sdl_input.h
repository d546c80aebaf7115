// SDL's events as the game's input: the mouse and touch as the pointer
// (window coordinates through the output's pixel density and the letterbox
// into canvas units), the wheel, the navigation keys and the back key, the
// gamepad (sdl_gamepad.h), all handed to UiInput (engine/ui_input.h);
// closing the window asks to quit.
// Mouse events SDL makes up from touches are ignored: the touch itself is
// the pointer.
#pragma once

#include <SDL.h>

#include "backends/sdl/sdl_gamepad.h"
#include "backends/sdl/sdl_renderer.h"
#include "engine/ui_input.h"

namespace sino {

class SdlInput {
 public:
  // Maps positions through the letterbox `drawer` last drew with. The
  // window, the drawer and `ui` must outlive it.
  SdlInput(SDL_Window* window, const SdlRenderer& drawer, UiInput& ui) : window_(window), drawer_(drawer), ui_(ui) {}

  // Handles every waiting event; false once the window has been closed.
  bool pollEvents();
  void handle(const SDL_Event& e);
  bool closed() const { return closed_; }

 private:
  Vec2 toCanvas(float windowX, float windowY) const;
  void handleKey(const SDL_KeyboardEvent& k);

  SDL_Window* window_;
  const SdlRenderer& drawer_;
  UiInput& ui_;
  SdlGamepad gamepad_;
  bool closed_ = false;
};

}  // namespace sino
