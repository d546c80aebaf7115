// The game's window: SDL's video started, a resizable window with high
// pixel density allowed, the best renderer it offers (accelerated with
// vsync, else accelerated, else software; an OpenGL renderer that draws on
// the processor is no acceleration and gives way to the software one;
// SDL_RENDER_DRIVER, when set, picks the driver), and the wall clock its
// frames step by.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace sino {

class SdlWindow {
 public:
  // Opens the window; null, with `error` set, when it cannot.
  static std::unique_ptr<SdlWindow> open(const char* title, int width, int height, std::string& error);
  // Everything SDL started goes with the window, the desktop bus too.
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  bool vsync() const { return vsync_; }
  const std::string& rendererName() const { return rendererName_; }
  void present() { SDL_RenderPresent(renderer_); }

 private:
  SdlWindow() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = false;
  std::string rendererName_;
};

// The window's frames on the wall clock: each steps by the time since the
// previous one, and without vsync the loop sleeps out the rest of a 1/60 s
// frame rather than spinning. A frame that showed nothing new waits for the
// next in SDL's event wait, so that an event starts it at once.
class SdlFrameClock {
 public:
  // The longest frame the game is stepped by: after a stall (a dragged
  // window, a debugger) the game slows down rather than jumping ahead.
  static constexpr double kMaxFrame = 0.1;

  // Starts counting now.
  explicit SdlFrameClock(bool vsync);
  // Seconds since the previous frame (or since the clock started), at most
  // kMaxFrame; the frame starts now.
  double frameTime();
  // Without vsync, waits until about 1/60 s after the frame started.
  void pace() const;
  // After a frame that presented nothing (so vsync did not pace it): waits
  // until about 1/60 s after the frame started, or `dueSeconds` after it
  // when that is later (at most kLongestIdle), ending early when an event
  // comes. A wait longer than a frame is stepped whole by the next frame
  // (beyond kMaxFrame): nothing was due in it.
  void idle(double dueSeconds);

  // The longest wait for events between two frames when nothing is due.
  static constexpr double kLongestIdle = 1.0;

 private:
  bool vsync_;
  double credit_ = 0;  // seconds the next frame may step beyond kMaxFrame
  double frequency_;
  Uint64 last_;
};

}  // namespace sino
