/*
 * Restores a window's saved size and place on construction, follows them through an SDL event
 * watch while the window is not fullscreen, and stores the last windowed values on destruction.
 * The watch only raises a flag for a toggle key; update() makes the switch. The window must
 * outlive this object, whose destructor still queries it.
 */
#include "backends/sdl/sdl_window_habits.h"

#include "api/settings.h"

namespace sino {

namespace {
constexpr const char* kX = "VENTANA_X";
constexpr const char* kY = "VENTANA_Y";
constexpr const char* kWidth = "VENTANA_ANCHO";
constexpr const char* kHeight = "VENTANA_ALTO";
constexpr int kSmallest = 200;  // a saved size below this is not restored
}  // namespace

SdlWindowHabits::SdlWindowHabits(SDL_Window* window, SettingsStore& store) : window_(window), store_(store) {
  SettingsStore& s = store_;
  if (s.has(kWidth) && s.has(kHeight)) {
    int w = s.getInt(kWidth), h = s.getInt(kHeight);
    if (w >= kSmallest && h >= kSmallest) SDL_SetWindowSize(window_, w, h);
  }
  if (s.has(kX) && s.has(kY)) {
    // Only a place where some of the window shows on a display now.
    int x = s.getInt(kX), y = s.getInt(kY);
    // With a display spanning x 0 to 1919, a saved x of 1900 passes, as 20 columns of the probe
    // overlap it; 1920 does not.
    SDL_Rect probe{x, y, 64, 64}, bounds{};
    for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
      if (SDL_GetDisplayBounds(d, &bounds) == 0 && SDL_HasIntersection(&probe, &bounds)) {
        SDL_SetWindowPosition(window_, x, y);
        break;
      }
    }
  }
  // Fills the fields even if no move or resize event ever comes.
  remember();
  SDL_AddEventWatch(&SdlWindowHabits::watch, this);
}

SdlWindowHabits::~SdlWindowHabits() {
  // Unhooked first, so no event reaches an object being destroyed.
  SDL_DelEventWatch(&SdlWindowHabits::watch, this);
  if (!fullscreen()) remember();
  SettingsStore& s = store_;
  s.setInt(kX, x_);
  s.setInt(kY, y_);
  s.setInt(kWidth, w_);
  s.setInt(kHeight, h_);
}

bool SdlWindowHabits::fullscreen() const {
  // The mask includes the plain SDL_WINDOW_FULLSCREEN bit, so either kind of fullscreen counts.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool SdlWindowHabits::isToggleKey(const SDL_KeyboardEvent& k) {
  if (k.keysym.sym == SDLK_F11) return true;
  return (k.keysym.sym == SDLK_RETURN || k.keysym.sym == SDLK_KP_ENTER) && (k.keysym.mod & KMOD_ALT);
}

void SdlWindowHabits::remember() {
  SDL_Point client{};
  SDL_GetWindowPosition(window_, &client.x, &client.y);
  int top = 0, left = 0;
  if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) != 0) top = left = 0;
  SDL_Point frame = framePlace(client, top, left);
  x_ = frame.x;
  y_ = frame.y;
  SDL_GetWindowSize(window_, &w_, &h_);
}

int SdlWindowHabits::watch(void* self, SDL_Event* e) {
  auto* h = static_cast<SdlWindowHabits*>(self);
  // Key repeats are skipped, or holding the key would keep toggling.
  if (e->type == SDL_KEYDOWN && !e->key.repeat && isToggleKey(e->key)) h->toggle_ = true;
  if (e->type == SDL_WINDOWEVENT &&
      (e->window.event == SDL_WINDOWEVENT_MOVED || e->window.event == SDL_WINDOWEVENT_SIZE_CHANGED) &&
      !h->fullscreen())
    h->remember();
  return 1;
}

void SdlWindowHabits::update() {
  if (!toggle_) return;
  toggle_ = false;
  // Taken before the switch, while the window still has its windowed size and place.
  if (!fullscreen()) remember();
  SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace sino
