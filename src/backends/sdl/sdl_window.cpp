#include "backends/sdl/sdl_window.h"

#include <algorithm>

namespace sino {

namespace {

SDL_Renderer* createRenderer(SDL_Window* window) {
  for (Uint32 flags : {Uint32(SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC),
                       Uint32(SDL_RENDERER_ACCELERATED), Uint32(SDL_RENDERER_SOFTWARE)})
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags)) return r;
  return nullptr;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const char* title, int width, int height, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  // Controllers come as SDL_CONTROLLERDEVICEADDED events (those plugged in
  // already too); without the subsystem the game is played without them.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  std::unique_ptr<SdlWindow> w(new SdlWindow);
  w->window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  w->renderer_ = createRenderer(w->window_);
  if (!w->renderer_) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(w->renderer_, &info);
  w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  w->rendererName_ = info.name ? info.name : "?";
  return w;
}

SdlWindow::~SdlWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

SdlFrameClock::SdlFrameClock(bool vsync)
    : vsync_(vsync), frequency_(double(SDL_GetPerformanceFrequency())), last_(SDL_GetPerformanceCounter()) {}

double SdlFrameClock::frameTime() {
  Uint64 now = SDL_GetPerformanceCounter();
  double dt = std::clamp((now - last_) / frequency_, 0.0, kMaxFrame);
  last_ = now;
  return dt;
}

void SdlFrameClock::pace() const {
  if (vsync_) return;
  double spent = (SDL_GetPerformanceCounter() - last_) / frequency_;
  if (spent < 1.0 / 60) SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000));
}

}  // namespace sino
