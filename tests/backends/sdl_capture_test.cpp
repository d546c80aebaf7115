// The captured share: what the render target draws reaches "shared img.png"
// as a PNG that decodes to the drawn picture; a target smaller than the
// shared picture leaves the rest black.
#include "backends/sdl/sdl_capture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "api/share.h"
#include "backends/local_services/local_share.h"
#include "backends/sdl/sdl_picture_codec.h"
#include "services/ShareScript.h"
#include "support/scene_fixture.h"

namespace sino {
namespace {

using testing_support::SceneFixture;

class SdlCaptureTest : public SceneFixture {
 protected:
  SdlCaptureTest() {
    services_.withCapture(capture_).withShare(sheet_);
    useServices();
    std::filesystem::remove(ShareScript::rutaArchivo(system_));
  }
  ~SdlCaptureTest() override {
    runtime_.reset();
    std::filesystem::remove(ShareScript::rutaArchivo(system_));
  }
  // The shared file's pixel at (x, y) as 0xRRGGBB; -1 when it does not decode.
  long pixel(SDL_Surface* s, int x, int y) {
    Uint8 r, g, b;
    auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    SDL_GetRGB(*reinterpret_cast<Uint32*>(row + x * 4), s->format, &r, &g, &b);
    return (long(r) << 16) | (g << 8) | b;
  }

  SdlCapture capture_{[this]() -> SceneObject& { return scene().root(); },
                      [this](std::function<void()> work) { scene().post(std::move(work)); }};
  LocalShare sheet_;
};

TEST_F(SdlCaptureTest, SharedPictureIsTheDrawnTargetPaddedWithBlack) {
  writeLayout("main.json", R"({ "objects": [
    { "name": "Board", "rect": [0, 0, 1080, 1920],
      "children": [ { "name": "Red", "rect": [0, 0, 1080, 1920],
                      "components": [ { "class": "Image", "color": "#FF0000" } ] } ] },
    { "name": "Share", "components": [
        { "class": "ShareScript", "rt": "/Share" },
        { "class": "RenderTarget", "source": "/Board", "width": 100, "height": 100 } ] } ] })");
  load();
  the<ShareScript>()->Test();
  // The picture is written on a worker; the sheet opens once it is there.
  for (int i = 0; i < 200 && sheet_.requests().empty(); ++i) {
    frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(sheet_.requests().size(), 1u);
  EXPECT_EQ(sheet_.requests()[0].files.at(0), ShareScript::rutaArchivo(system_));
  std::string error;
  SDL_Surface* loaded = decodePictureFile(ShareScript::rutaArchivo(system_), error);
  ASSERT_NE(loaded, nullptr) << error;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, ShareScript::kLado);
  EXPECT_EQ(s->h, ShareScript::kLado);
  // The canvas fitted into 100 x 100 is red in the middle, with bars at its sides.
  EXPECT_EQ(pixel(s, 50, 50), 0xFF0000);
  EXPECT_EQ(pixel(s, 2, 50), 0x000000);
  // Beyond the target: black, not whatever the memory held.
  EXPECT_EQ(pixel(s, 300, 300), 0x000000);
  EXPECT_EQ(pixel(s, 50, 200), 0x000000);
  SDL_FreeSurface(s);
}

}  // namespace
}  // namespace sino
