#include "backends/sdl/sdl_input.h"

#include "backends/sdl/sdl_window_habits.h"

namespace sino {

bool SdlInput::pollEvents(FrameInput& in) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e, in);
  return !closed_;
}

// Window coordinates to canvas coordinates, through the output's pixel
// density and the letterbox.
Vec2 SdlInput::toCanvas(float wx, float wy) const {
  const Letterbox& box = drawer_.letterbox();
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  float kx = ww > 0 ? float(box.outputWidth) / ww : 1, ky = wh > 0 ? float(box.outputHeight) / wh : 1;
  return box.toCanvas(wx * kx, wy * ky);
}

void SdlInput::handle(const SDL_Event& e, FrameInput& in) {
  switch (e.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) in.pointerMove(toCanvas(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        in.pointerDown(toCanvas(e.button.x, e.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        in.pointerUp(toCanvas(e.button.x, e.button.y));
      break;
    case SDL_MOUSEWHEEL: {
      // The window learns where the pointer is only from motion: under a
      // pointer that has not moved since the window opened (or since a
      // screen changed under it) its own position is stale, so the wheel
      // asks the desktop where the pointer is (kept when it lies inside
      // the window; a desktop that does not tell gives the window's own).
      int gx = 0, gy = 0, wx = 0, wy = 0, ww = 0, wh = 0;
      SDL_GetGlobalMouseState(&gx, &gy);
      SDL_GetWindowPosition(window_, &wx, &wy);
      SDL_GetWindowSize(window_, &ww, &wh);
      int x = gx - wx, y = gy - wy;
      if (x < 0 || y < 0 || x >= ww || y >= wh) x = e.wheel.mouseX, y = e.wheel.mouseY;
      Vec2 at = toCanvas(float(x), float(y));
      float notches = e.wheel.preciseY;
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      in.pointerMove(at);
      in.wheel(at, notches);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Touch positions are fractions of the window.
      int ww = 1, wh = 1;
      SDL_GetWindowSize(window_, &ww, &wh);
      Vec2 p = toCanvas(e.tfinger.x * ww, e.tfinger.y * wh);
      if (e.type == SDL_FINGERDOWN) {
        in.pointerMove(p);
        in.pointerDown(p);
      } else if (e.type == SDL_FINGERMOTION) {
        in.pointerMove(p);
      } else {
        in.pointerUp(p);
        in.pointerLeave();
      }
      break;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_LEAVE) in.pointerLeave();
      // Away (focus lost, minimised) pauses the game; back resumes it.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
        in.background = true;
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED)
        in.background = false;
      break;
    case SDL_KEYDOWN:
      handleKey(e.key, in);
      break;
    default:
      gamepad_.handle(e, in);
      break;
  }
}

void SdlInput::handleKey(const SDL_KeyboardEvent& k, FrameInput& in) {
  if (SdlWindowHabits::isToggleKey(k)) return;  // fullscreen, not a press
  bool shift = (k.keysym.mod & KMOD_SHIFT) != 0;
  switch (k.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return in.navigate(NavKey::Back);
    case SDLK_TAB:
      return in.navigate(shift ? NavKey::Previous : NavKey::Next);
    case SDLK_UP:
      return in.navigate(NavKey::Up);
    case SDLK_DOWN:
      return in.navigate(NavKey::Down);
    case SDLK_LEFT:
      return in.navigate(NavKey::Left);
    case SDLK_RIGHT:
      return in.navigate(NavKey::Right);
    case SDLK_PAGEUP:
      return in.navigate(NavKey::PageUp);
    case SDLK_PAGEDOWN:
      return in.navigate(NavKey::PageDown);
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
      if (!k.repeat) in.navigate(NavKey::Activate);
      return;
    default:
      // Letters and digits are the game's to read (the sound pad plays by them).
      if (!k.repeat && ((k.keysym.sym >= SDLK_a && k.keysym.sym <= SDLK_z) ||
                        (k.keysym.sym >= SDLK_0 && k.keysym.sym <= SDLK_9)))
        in.type(static_cast<char>(k.keysym.sym));
      return;
  }
}

}  // namespace sino
