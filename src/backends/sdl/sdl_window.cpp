#include "backends/sdl/sdl_window.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string>

namespace sino {

namespace {

// Whether an OpenGL renderer draws with a rasteriser on the processor
// (Mesa's software driver on a virtual display): then every present costs
// the processor a whole frame, and the software renderer, which sends only
// the changed rectangles to the display, costs far less. Told by the driver
// file the renderer brought into the process.
bool drawsOnTheProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
    return false;
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find("swrast_dri") != std::string::npos || line.find("llvmpipe") != std::string::npos)
      return true;
  return false;
}

SDL_Renderer* createSoftwareRenderer(SDL_Window* window) {
  // The window's surface in plain memory, sent to the display a rectangle
  // at a time, rather than a texture of another renderer presented whole.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

SDL_Renderer* createRenderer(SDL_Window* window) {
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (driver && std::strcmp(driver, "software") == 0) return createSoftwareRenderer(window);
  for (Uint32 flags :
       {Uint32(SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC), Uint32(SDL_RENDERER_ACCELERATED)})
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags)) {
      // A driver asked for by name is kept whatever it draws with.
      if (driver || !drawsOnTheProcessor(r)) return r;
      SDL_DestroyRenderer(r);
      break;
    }
  return createSoftwareRenderer(window);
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
  // The software renderer's window is updated a rectangle at a time, which
  // no vertical blank paces: the frame clock does.
  w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
  w->rendererName_ = info.name ? info.name : "?";
  return w;
}

SdlWindow::~SdlWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  // Shuts down all of SDL, so other SDL resources must be released before the window.
  SDL_Quit();
}

SdlFrameClock::SdlFrameClock(bool vsync)
    : vsync_(vsync), frequency_(double(SDL_GetPerformanceFrequency())), last_(SDL_GetPerformanceCounter()) {}

double SdlFrameClock::frameTime() {
  Uint64 now = SDL_GetPerformanceCounter();
  double dt = std::clamp((now - last_) / frequency_, 0.0, kMaxFrame + credit_);
  credit_ = 0;
  last_ = now;
  return dt;
}

// Counts from the last frameTime() call: with 5 ms spent, it sleeps 11 ms.
void SdlFrameClock::pace() const {
  if (vsync_) return;
  double spent = (SDL_GetPerformanceCounter() - last_) / frequency_;
  if (spent < 1.0 / 60) SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000));
}

void SdlFrameClock::idle(double dueSeconds) {
  constexpr double kFrame = 1.0 / 60;
  double until = std::max(kFrame, std::min(dueSeconds, kLongestIdle));
  double spent = (SDL_GetPerformanceCounter() - last_) / frequency_;
  if (spent >= until) return;
  // Rounded up, so that a due call is due when the wait ends.
  auto ms = static_cast<int>(std::ceil((until - spent) * 1000));
  SDL_WaitEventTimeout(nullptr, ms);
  if (until > kFrame) credit_ = until;
}

}  // namespace sino
