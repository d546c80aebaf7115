// Off-screen render-target capture into a picture, and PNG encoding.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "api/async.h"
#include "api/resources.h"
#include "api/result.h"
#include "api/scene.h"

namespace sino {

// An off-screen render target: the subtree of `source` drawn on its own
// into a picture of `width` x `height` pixels.
class RenderTarget : public Component {
 public:
  static void describe(Describe<RenderTarget>& d);
  Ref<SceneObject> source;
  std::int32_t width = 512;
  std::int32_t height = 512;
};

class Capture {
 public:
  virtual ~Capture() = default;
  // Draws the render target and returns its pixels (empty when it cannot be drawn).
  virtual std::optional<PixelData> capture(const RenderTarget& target) = 0;
  // Encodes pixels as a PNG file, replacing any file of that name.
  virtual Result<> writePng(const PixelData& pixels, const std::string& path) = 0;
  // The pixels of a picture: its own when it holds them, else its file
  // decoded (empty when there is neither or the file is not a picture).
  virtual std::optional<PixelData> pixelsOf(const Picture& picture) = 0;
  // Encodes a picture (its pixels, or its file decoded) as a PNG file away
  // from the frame; the operation completes on the main thread once the
  // file is in place, or faults with the reason.
  virtual std::shared_ptr<AsyncOp> savePng(const Picture& picture, const std::string& path) = 0;
};

}  // namespace sino
