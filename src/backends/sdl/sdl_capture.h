// Render-target capture with the software renderer: the target's source
// subtree drawn off screen at the target's size (the reference canvas fitted
// into it), read back as pixels; PNG encoding and decoding with SDL_image.
// The same code serves the window and headless runs, so a capture never
// depends on a display.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "platform/capture.h"

namespace sino {

class OffscreenRenderer;

// Whether `bytes` decode as a picture with SDL_image (safe on a worker thread).
bool sdlDecodesPicture(const std::string& bytes);

class SdlCapture : public Capture {
 public:
  // `sceneRoot` is drawn when a target names no source.
  explicit SdlCapture(std::function<SceneObject&()> sceneRoot);
  ~SdlCapture() override;

  std::optional<PixelData> capture(const RenderTarget& target) override;
  Result<> writePng(const PixelData& pixels, const std::string& path) override;
  std::optional<PixelData> pixelsOf(const Picture& picture) override;

 private:
  std::function<SceneObject&()> sceneRoot_;
  // One renderer per size, kept so fonts and pictures load once.
  std::map<std::pair<int, int>, std::unique_ptr<OffscreenRenderer>> renderers_;
};

}  // namespace sino
