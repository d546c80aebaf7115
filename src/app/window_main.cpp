#include "app/window_main.h"

#include <iostream>

#include "app/game_app.h"

#ifdef SINO_HAVE_SDL
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "api/system.h"
#include "backends/linux/linux_system.h"
#include "backends/local_services/local_share.h"
#include "backends/sdl/sdl_audio.h"
#include "backends/sdl/sdl_frame_target.h"
#include "backends/sdl/sdl_input.h"
#include "backends/sdl/sdl_offscreen.h"
#include "backends/sdl/sdl_renderer.h"
#include "backends/sdl/sdl_window.h"
#include "backends/sdl/sdl_window_habits.h"
#include "engine/frame_loop.h"
#include "engine/ui_input.h"
#endif

namespace sino {

#ifndef SINO_HAVE_SDL
int runWindow(GameApp&) {
  std::cerr << "sino: this build has no window; run it with --headless" << std::endl;
  return 2;
}

std::function<Result<>(const std::string&)> screenshotHook(GameApp&) {
  return {};
}
#else

namespace {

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

}  // namespace

int runWindow(GameApp& app) {
  std::string error;
  std::unique_ptr<SdlWindow> window = SdlWindow::open("sino", 540, 960, error);
  if (!window) {
    std::cerr << "sino: " << error << std::endl;
    return 2;
  }
  log("window renderer: " + window->rendererName() + (window->vsync() ? ", vsync" : ""));

  Runtime& runtime = app.runtime();
  SdlRenderer drawer(window->renderer());
  if (!drawer.fontError().empty()) logError(drawer.fontError());
  SdlMixer mixer;
  // The desktop stands in for the phone's share sheet: the picture opens in
  // the desktop's viewer and the text goes to the clipboard.
  LocalShare::Desktop desktop;
  desktop.openFile = [&system = app.linuxSystem()](const std::string& path) { return system.openFile(path); };
  desktop.setClipboard = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
  app.localShare().setDesktop(desktop);
  UiInput ui(runtime);
  SdlInput events(window->window(), drawer);
  SdlWindowHabits habits(window->window(), runtime.services().settings());
  const Options& options = app.options();
  if (options.windowSize)
    SDL_SetWindowSize(window->window(), options.windowSize->first, options.windowSize->second);
  bool wantShot = !options.screenshot.empty();
  // The frame is kept (the window's surface, or a texture) and redrawn
  // where it changed, unless asked to draw every frame whole (for
  // comparison).
  SdlFrameTarget target(window->window(), window->renderer());
  target.setDrawWhole(options.drawWhole);
  // Work handed in from another thread wakes the wait between frames.
  static const Uint32 wakeEvent = SDL_RegisterEvents(1);
  runtime.setWakeOnPost([] {
    SDL_Event e{};
    e.type = wakeEvent;
    SDL_PushEvent(&e);
  });

  int status = 0;
  bool running = true;
  bool presented = false;
  bool shown = false;  // whether the frame just run presented anything
  SdlFrameClock clock(window->vsync());
  FrameParts parts;
  parts.gatherInput = [&](FrameInput& in) { return events.pollEvents(in) && !app.quitRequested(); };
  parts.ui = &ui;
  parts.frameTime = [&] { return clock.frameTime(); };
  parts.afterStep = [&](double) {
    mixer.update(runtime);
    ui.update();
    habits.update();
  };
  parts.draw = [&] {
    shown = target.draw(drawer, runtime.root());
    bool shot = wantShot && runtime.time() >= options.screenshotAfter;
    if (shown || shot) target.show();
    if (shot) {
      if (auto saved = saveRendererPng(window->renderer(), options.screenshot); !saved) {
        std::cerr << "sino: " << saved.error() << std::endl;
        status = 1;
      }
      running = false;
    }
    if (!shown) return;
    target.present(drawer);
    if (!presented) {
      // Startup cost as the player sees it, for the start-up benchmark.
      presented = true;
      log("first frame presented after " + std::to_string(millisecondsSinceProcessStart()) + " ms");
    }
  };
  while (running && runFrame(runtime, parts)) {
    if (app.quitRequested()) running = false;
    // A frame that showed nothing new was not paced by vsync: the next one
    // waits for an event, the next display frame, or what the game has due.
    if (shown)
      clock.pace();
    else
      clock.idle(runtime.secondsUntilDue());
  }
  runtime.setWakeOnPost({});
  return status;
}

std::function<Result<>(const std::string&)> screenshotHook(GameApp& app) {
  // One off-screen renderer for the whole run, made on the first
  // screenshot, so fonts and pictures load once.
  auto off = std::make_shared<std::unique_ptr<OffscreenRenderer> >();
  Runtime* runtime = &app.runtime();
  return [off, runtime](const std::string& file) -> Result<> {
    if (!*off)
      *off = std::make_unique<OffscreenRenderer>(OffscreenRenderer::kScreenshotWidth,
                                                 OffscreenRenderer::kScreenshotHeight);
    OffscreenRenderer& r = **off;
    if (!r.canDraw()) return failed(r.error());
    r.draw(runtime->root());
    return r.savePng(file);
  };
}

#endif

}  // namespace sino
