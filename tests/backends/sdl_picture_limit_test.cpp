// A photo whose header claims more pixels than the limit is never decoded:
// the renderer says so once and draws what a missing photo shows; saved as
// a PNG away from the frame, it is refused, and said from the main thread.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

// jpeglib.h needs <cstdio> before it.
#include <jpeglib.h>

#include "api/ui.h"
#include "backends/sdl/sdl_capture.h"
#include "backends/sdl/sdl_offscreen.h"
#include "backends/sdl/sdl_picture_codec.h"
#include "engine/picture_header.h"
#include "support/scene_fixture.h"

namespace sino {
namespace {

// Builds a tiny PNG that claims a huge size, draws it through an Image and checks the pixel, the
// log and the decoder's answer. The fixture supplies the scene, the temporary folder and the
// captured log lines.
class SdlPictureLimitTest : public testing_support::SceneFixture {};

std::string pngHeader(std::uint32_t w, std::uint32_t h) {
  auto be32 = [](std::uint32_t v) {
    return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
  };
  return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + be32(w) + be32(h) +
         std::string("\x08\x06\0\0\0\0\0\0\0", 9) + be32(10) + "IDAT" + std::string(14, '\0');
}

TEST_F(SdlPictureLimitTest, AHugeClaimedSizeDrawsThePlaceholder) {
  const std::string file = (folder_ / "FOTO_999.png").string();
  std::ofstream(file, std::ios::binary) << pngHeader(60000, 60000);
  SceneObject* o = scene().createObject("Card", nullptr);
  o->rect = {0, 0, 1080, 1920};
  Image* photo = o->add<Image>();
  photo->color = {1, 0, 0, 1};
  photo->picture = Picture("FOTOS/FOTO_999", file);
  OffscreenRenderer out(108, 192);
  out.draw(scene().root());
  out.draw(scene().root());
  SDL_Color c = out.pixel(50, 100);
  EXPECT_EQ(c.r, 255);
  EXPECT_EQ(c.g, 0) << "the card's own colour, as for a missing photo";
  int lines = 0;
  for (auto& l : system_.lines)
    lines +=
        l.find(
            "cannot draw the picture FOTOS/FOTO_999: its header says 60000x60000 pixels, beyond the limit") !=
        std::string::npos;
  EXPECT_EQ(lines, 1) << "said once";
  EXPECT_FALSE(sdlDecodesPicture(pngHeader(60000, 60000)));
}

std::string be16(std::size_t v) {
  return {char(v >> 8), char(v)};
}

// A real 16x16 JPEG whose frame comes first a second time, with another
// size, behind the bytes FF 00: the decoder takes FF 00 for a stuffed zero
// and scans on, so the hidden frame is the one it decodes. The small frame
// follows inside a comment, where a reader that steps over FF 00 as a
// segment with a length lands.
std::string jpegWithHiddenSize(std::uint16_t width, std::uint16_t height) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long outSize = 0;
  jpeg_mem_dest(&info, &out, &outSize);
  info.image_width = 16;
  info.image_height = 16;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row{};
  for (int x = 0; x < 16; ++x) row.insert(row.end(), {0xff, 0x66, 0x33});
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  const std::string jpeg(reinterpret_cast<const char*>(out), outSize);
  std::free(out);
  const std::size_t at = jpeg.find(std::string("\xff\xc0", 2));
  EXPECT_NE(at, std::string::npos);
  const std::size_t length =
      std::size_t(static_cast<unsigned char>(jpeg[at + 2])) << 8 | static_cast<unsigned char>(jpeg[at + 3]);
  const std::string frame = jpeg.substr(at, 2 + length);
  std::string hidden = frame;
  hidden.replace(5, 4, be16(height) + be16(width));
  return std::string("\xff\xd8\xff\x00", 4) + be16(hidden.size() + 6) + hidden + "\xff\xfe" +
         be16(frame.size() + 2) + frame + jpeg.substr(2, at - 2) + jpeg.substr(at + 2 + length);
}

TEST_F(SdlPictureLimitTest, AJpegFrameHiddenBehindAStuffedZeroIsTheSizeRead) {
  const std::string huge = jpegWithHiddenSize(30000, 30000);
  auto size = pictureSizeOf(huge);
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 30000u);
  EXPECT_EQ(size->height, 30000u);
  EXPECT_FALSE(sdlDecodesPicture(huge)) << "refused before any pixel is decoded";

  // A hidden size within the limit is the size the decoder gives.
  const std::string small = jpegWithHiddenSize(40, 24);
  size = pictureSizeOf(small);
  ASSERT_TRUE(size);
  std::string error;
  SDL_Surface* decoded = decodePictureBytes(small.data(), small.size(), error);
  ASSERT_NE(decoded, nullptr) << error;
  EXPECT_EQ(size->width, std::uint32_t(decoded->w));
  EXPECT_EQ(size->height, std::uint32_t(decoded->h));
  SDL_FreeSurface(decoded);
}

// The log belongs to the main thread (its observers and the system's lines
// are plain lists), so the encoding worker hands its refusal over with the
// completion. The main thread logs while the worker runs, which a
// thread-sanitizer build reports as a race if the worker logs as well.
TEST_F(SdlPictureLimitTest, AHugePictureSavedAwayFromTheFrameIsRefusedOnTheMainThread) {
  const std::string file = (folder_ / "FOTO_999.png").string();
  std::ofstream(file, std::ios::binary) << pngHeader(60000, 60000);
  std::vector<std::thread::id> refusedOn;
  struct Observer {
    int id;
    ~Observer() { removeLogObserver(id); }
  } observer{addLogObserver([&](LogLevel, std::string_view line) {
    if (line.find("cannot read the picture FOTOS/FOTO_999") != std::string_view::npos)
      refusedOn.push_back(std::this_thread::get_id());
  })};
  SdlCapture capture([this]() -> SceneObject& { return scene().root(); },
                     [this](std::function<void()> work) { scene().post(std::move(work)); });

  std::shared_ptr<AsyncOp> op =
      capture.savePng(Picture("FOTOS/FOTO_999", file), (folder_ / "saved.png").string());
  log("a frame goes on while the picture is encoded");
  for (int i = 0; i < 10 && !op->done(); ++i) frames(1);

  EXPECT_TRUE(op->faulted());
  EXPECT_EQ(op->error, "no picture to encode");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "saved.png"));
  ASSERT_EQ(refusedOn.size(), 1u) << "said once";
  EXPECT_EQ(refusedOn[0], std::this_thread::get_id()) << "said from the main thread";
  EXPECT_TRUE(system_.logged("its header says 60000x60000 pixels, beyond the limit"));
}

}  // namespace
}  // namespace sino
