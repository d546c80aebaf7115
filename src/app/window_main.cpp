#include "app/window_main.h"

#include <iostream>

#include "app/game_app.h"

#ifdef SINO_HAVE_SDL
#include <SDL.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "backends/sdl/sdl_audio.h"
#include "backends/sdl/sdl_offscreen.h"
#include "backends/sdl/sdl_renderer.h"
#include "engine/input_state.h"
#include "engine/ui_input.h"
#include "platform/system.h"
#endif

namespace sino {

#ifndef SINO_HAVE_SDL
int runWindow(GameApp&) {
  std::cerr << "sino: this build has no window; run it with --headless" << std::endl;
  return 2;
}

std::function<std::string(const std::string&)> screenshotHook(GameApp&) { return {}; }
#else

namespace {

// The longest frame the game is stepped by: after a stall (a dragged
// window, a debugger) the game slows down rather than jumping ahead.
constexpr double kMaxFrame = 0.1;

SDL_Renderer* createRenderer(SDL_Window* window) {
  // SDL_RENDER_DRIVER, when set, picks the driver; the software renderer is
  // the last resort.
  for (Uint32 flags : {Uint32(SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC), Uint32(SDL_RENDERER_ACCELERATED),
                       Uint32(SDL_RENDERER_SOFTWARE)})
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags)) return r;
  return nullptr;
}

struct Window {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  ~Window() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    // Everything SDL started goes with the window, the desktop bus too.
    SDL_Quit();
  }
};

// Window coordinates to canvas coordinates, through the output's pixel
// density and the letterbox.
Vec2 toCanvas(SDL_Window* window, const Letterbox& box, float wx, float wy) {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window, &ww, &wh);
  float kx = ww > 0 ? float(box.outputWidth) / ww : 1, ky = wh > 0 ? float(box.outputHeight) / wh : 1;
  return box.toCanvas(wx * kx, wy * ky);
}

// Milliseconds since this process started (the kernel's start time, in clock
// ticks since boot, against the boot clock now); -1 when unknown. Covers
// loading the program and its libraries, which a clock started in main()
// would miss.
long millisecondsSinceProcessStart() {
  std::ifstream in("/proc/self/stat");
  std::string stat;
  std::getline(in, stat);
  // The command name in parentheses may hold spaces: fields are counted after it.
  std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  unsigned long long startTicks = 0;
  for (int i = 3; i <= 22 && fields >> field; ++i)
    if (i == 22) startTicks = std::stoull(field);
  long ticks = sysconf(_SC_CLK_TCK);
  timespec now{};
  if (startTicks == 0 || ticks <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
  double ms = (now.tv_sec + now.tv_nsec / 1e9 - double(startTicks) / ticks) * 1000;
  return std::max(0L, static_cast<long>(ms));
}

void handleKey(const SDL_KeyboardEvent& k, UiInput& ui) {
  bool shift = (k.keysym.mod & KMOD_SHIFT) != 0;
  switch (k.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return ui.navigate(UiInput::Nav::Back);
    case SDLK_TAB: return ui.navigate(shift ? UiInput::Nav::Previous : UiInput::Nav::Next);
    case SDLK_UP: return ui.navigate(UiInput::Nav::Up);
    case SDLK_DOWN: return ui.navigate(UiInput::Nav::Down);
    case SDLK_LEFT: return ui.navigate(UiInput::Nav::Left);
    case SDLK_RIGHT: return ui.navigate(UiInput::Nav::Right);
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
      if (!k.repeat) ui.navigate(UiInput::Nav::Activate);
      return;
    default: return;
  }
}

}  // namespace

int runWindow(GameApp& app) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::cerr << "sino: cannot open a window: " << SDL_GetError() << std::endl;
    return 2;
  }
  Window w;
  w.window = SDL_CreateWindow("sino", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w.window) {
    std::cerr << "sino: cannot open a window: " << SDL_GetError() << std::endl;
    return 2;
  }
  w.renderer = createRenderer(w.window);
  if (!w.renderer) {
    std::cerr << "sino: cannot draw in the window: " << SDL_GetError() << std::endl;
    return 2;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(w.renderer, &info);
  bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  log(std::string("window renderer: ") + (info.name ? info.name : "?") + (vsync ? ", vsync" : ""));

  Runtime& runtime = app.runtime();
  SdlRenderer drawer(w.renderer);
  if (!drawer.fontError().empty()) logError(drawer.fontError());
  SdlMixer mixer;
  UiInput ui(runtime);
  const Options& options = app.options();
  bool wantShot = !options.screenshot.empty();

  Uint64 last = SDL_GetPerformanceCounter();
  const double freq = double(SDL_GetPerformanceFrequency());
  int status = 0;
  bool running = true;
  bool presented = false;
  while (running) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      const Letterbox& box = drawer.letterbox();
      switch (e.type) {
        case SDL_QUIT: running = false; break;
        case SDL_MOUSEMOTION:
          if (e.motion.which != SDL_TOUCH_MOUSEID) ui.pointerMove(toCanvas(w.window, box, e.motion.x, e.motion.y));
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            ui.pointerDown(toCanvas(w.window, box, e.button.x, e.button.y));
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            ui.pointerUp(toCanvas(w.window, box, e.button.x, e.button.y));
          break;
        case SDL_MOUSEWHEEL: {
          int mx = 0, my = 0;
          SDL_GetMouseState(&mx, &my);
          float notches = e.wheel.preciseY;
          if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
          ui.wheel(toCanvas(w.window, box, float(mx), float(my)), notches);
          break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
          // Touch positions are fractions of the window.
          int ww = 1, wh = 1;
          SDL_GetWindowSize(w.window, &ww, &wh);
          Vec2 p = toCanvas(w.window, box, e.tfinger.x * ww, e.tfinger.y * wh);
          if (e.type == SDL_FINGERDOWN) {
            ui.pointerMove(p);
            ui.pointerDown(p);
          } else if (e.type == SDL_FINGERMOTION) {
            ui.pointerMove(p);
          } else {
            ui.pointerUp(p);
            ui.pointerLeave();
          }
          break;
        }
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_LEAVE) ui.pointerLeave();
          break;
        case SDL_KEYDOWN: handleKey(e.key, ui); break;
        default: break;
      }
    }
    if (!running || app.quitRequested()) break;

    Uint64 now = SDL_GetPerformanceCounter();
    double dt = std::clamp((now - last) / freq, 0.0, kMaxFrame);
    last = now;
    input::beginFrame();
    runtime.step(dt);
    mixer.update(runtime);
    ui.update();
    drawer.draw(runtime.root());
    if (wantShot && runtime.time() >= options.screenshotAfter) {
      std::string error = saveRendererPng(w.renderer, options.screenshot);
      if (!error.empty()) {
        std::cerr << "sino: " << error << std::endl;
        status = 1;
      }
      running = false;
    }
    SDL_RenderPresent(w.renderer);
    if (!presented) {
      // Startup cost as the player sees it, for the start-up benchmark.
      presented = true;
      log("first frame presented after " + std::to_string(millisecondsSinceProcessStart()) + " ms");
    }
    runtime.endFrame();
    if (app.quitRequested()) running = false;
    if (!vsync) {
      // Without vsync, about 60 frames a second rather than a busy loop.
      double spent = (SDL_GetPerformanceCounter() - now) / freq;
      if (spent < 1.0 / 60) SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000));
    }
  }
  return status;
}

std::function<std::string(const std::string&)> screenshotHook(GameApp& app) {
  // One off-screen renderer for the whole run, made on the first
  // screenshot, so fonts and pictures load once.
  auto off = std::make_shared<std::unique_ptr<OffscreenRenderer>>();
  Runtime* runtime = &app.runtime();
  return [off, runtime](const std::string& file) -> std::string {
    if (!*off)
      *off = std::make_unique<OffscreenRenderer>(OffscreenRenderer::kScreenshotWidth,
                                                 OffscreenRenderer::kScreenshotHeight);
    OffscreenRenderer& r = **off;
    if (!r.canDraw()) return r.error();
    r.draw(runtime->root());
    return r.savePng(file);
  };
}

#endif

}  // namespace sino
