// What a desktop window is expected to do beyond drawing: open at the size
// and place it had when the game last closed (kept in the settings store),
// and toggle fullscreen on F11 or Alt+Enter.
#pragma once

#include <SDL.h>

#include "api/settings.h"

namespace sino {

class SdlWindowHabits {
 public:
  // Puts `window` where `store` says it was, and starts watching its
  // events. The store outlives it.
  SdlWindowHabits(SDL_Window* window, SettingsStore& store);
  // Writes the window's size and place to the settings store.
  ~SdlWindowHabits();
  SdlWindowHabits(const SdlWindowHabits&) = delete;
  SdlWindowHabits& operator=(const SdlWindowHabits&) = delete;

  // Applies a fullscreen toggle asked for since the last frame; once per frame.
  void update();
  bool fullscreen() const;

  // F11, or Enter with Alt held: the keys that toggle fullscreen (the input
  // handling leaves them alone).
  static bool isToggleKey(const SDL_KeyboardEvent& k);

  // The place of the window's frame (what placing a window moves, under a
  // window manager) from its client area's place and the frame's top and
  // left borders: the place kept, so a restored window opens where it was.
  static SDL_Point framePlace(SDL_Point client, int top, int left) {
    return {client.x - left, client.y - top};
  }

 private:
  static int watch(void* self, SDL_Event* e);
  void remember();
  SDL_Window* window_;
  SettingsStore& store_;
  bool toggle_ = false;
  // The windowed size and place, kept while fullscreen hides them.
  int x_ = 0, y_ = 0, w_ = 0, h_ = 0;
};

}  // namespace sino
