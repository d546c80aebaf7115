// Render-target capture with the software renderer: the target's source
// subtree drawn off screen at the target's size (the reference canvas fitted
// into it), read back as pixels; PNG encoding and decoding with
// sdl_picture_codec.
// The same code serves the window and headless runs, so a capture never
// depends on a display. Saving a PNG runs on a worker thread per picture;
// its completion is handed to the main thread through `post`, and going
// away waits for the workers (an encode takes milliseconds).
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "api/capture.h"

namespace sino {

class OffscreenRenderer;

// Whether `bytes` decode as a picture (safe on a worker thread).
bool sdlDecodesPicture(const std::string& bytes);

class SdlCapture : public Capture {
 public:
  // `sceneRoot` is drawn when a target names no source.
  using Post = std::function<void(std::function<void()>)>;
  SdlCapture(std::function<SceneObject&()> sceneRoot, Post post);
  ~SdlCapture() override;

  std::optional<PixelData> capture(const RenderTarget& target) override;
  Result<> writePng(const PixelData& pixels, const std::string& path) override;
  std::optional<PixelData> pixelsOf(const Picture& picture) override;
  std::shared_ptr<AsyncOp> savePng(const Picture& picture, const std::string& path) override;

 private:
  // The pixels of `picture` as pixelsOf gives them, touching nothing but
  // the picture and its file (it runs on workers too); a file refused for
  // its size leaves the reason, for the log, in `refusal`.
  static std::optional<PixelData> decodedPixels(const Picture& picture, std::string& refusal);

  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::function<SceneObject&()> sceneRoot_;
  Post post_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  std::vector<Worker> workers_;
  // One renderer per size, kept so fonts and pictures load once.
  std::map<std::pair<int, int>, std::unique_ptr<OffscreenRenderer>> renderers_;
};

}  // namespace sino
