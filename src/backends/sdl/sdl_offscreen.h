// Drawing without a window: the software renderer on an SDL_Surface. No
// video driver is needed, so the headless driver's screenshots, the render
// tests and the text checks work on a machine without a display.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "api/result.h"
#include "backends/sdl/sdl_renderer.h"

namespace sino {

class OffscreenRenderer {
 public:
  // The size screenshots are taken at: the reference canvas, one pixel per unit.
  static constexpr int kScreenshotWidth = 1080;
  static constexpr int kScreenshotHeight = 1920;

  OffscreenRenderer(int width, int height);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  // Empty when all is well; else why not (a missing font is reported here
  // too, though the rest still draws).
  const std::string& error() const { return error_; }
  // Whether it draws at all.
  bool canDraw() const { return drawer_ != nullptr; }
  void draw(SceneObject& root);
  SDL_Surface* surface() const { return surface_; }
  SdlRenderer& renderer() { return *drawer_; }
  SDL_Color pixel(int x, int y) const;
  // Writes the surface as PNG; "" on success, else the error.
  Result<> savePng(const std::string& file) const;

 private:
  std::string error_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderer> drawer_;
};

// Draws `root` once off screen at the screenshot size and returns the
// problems of its texts (missing glyphs, texts that do not fit).
std::vector<TextIssue> collectTextIssues(SceneObject& root);

// Reads what `renderer` drew and writes it as PNG; "" on success.
Result<> saveRendererPng(SDL_Renderer* renderer, const std::string& file);

}  // namespace sino
