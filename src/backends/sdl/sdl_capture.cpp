/*
 * Turns scenes and pictures into RGBA pixels, and pixels into PNG files. A capture draws into an
 * off-screen renderer kept for its size and copies the surface out; a picture gives its pixels
 * from memory or from its file, whose size is checked before and after decoding. Saving chains
 * decoding and encoding on a worker thread and posts the outcome back, so the AsyncOp changes and
 * the log is written where the posted function runs.
 */
#include "backends/sdl/sdl_capture.h"

#include <filesystem>

#include "api/system.h"
#include "backends/sdl/sdl_offscreen.h"
#include "backends/sdl/sdl_picture_codec.h"
#include "engine/background_work.h"
#include "engine/picture_header.h"

namespace sino {

namespace {

// Bounds each side of a capture, so its pixels take at most 4096 * 4096 * 4 bytes, which is 64
// MiB.
constexpr int kMaxSide = 4096;

// ABGR8888 names a packed 32-bit value, so on a little-endian machine its bytes lie in memory as
// R, G, B, A. Only the converted copy is freed here; `surface` stays the caller's.
std::optional<PixelData> pixelsOfSurface(SDL_Surface* surface) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
  if (!rgba) return std::nullopt;
  PixelData out;
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < out.height; ++y) {
    // Rows are copied one by one because a surface's pitch may be larger than width * 4, while the
    // output is tightly packed.
    const auto* row =
        static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
    std::copy(row, row + out.width * 4, out.rgba.begin() + static_cast<std::ptrdiff_t>(y) * out.width * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

}  // namespace

bool sdlDecodesPicture(const std::string& bytes) {
  // The size in the header is tested first, so a picture that is too large is turned away before
  // memory is spent on decoding it. The decoded size is tested again below, since the header's
  // word alone does not settle it.
  if (!pictureRefusal(pictureSizeOf(bytes)).empty()) return false;
  std::string error;
  SDL_Surface* s = decodePictureBytes(bytes.data(), bytes.size(), error);
  if (!s) return false;
  const bool kept = decodedPictureRefusal(PictureSize{std::uint32_t(s->w), std::uint32_t(s->h)}).empty();
  SDL_FreeSurface(s);
  return kept;
}

SdlCapture::SdlCapture(std::function<SceneObject&()> sceneRoot, Post post)
    : sceneRoot_(std::move(sceneRoot)), post_(std::move(post)) {}

SdlCapture::~SdlCapture() {
  // Expiring alive_ before the joins makes completions that run after this point return without
  // effect. The joins are needed because the workers use post_ and writePng through `this`.
  alive_.reset();
  for (auto& w : workers_) w.thread.join();
}

std::shared_ptr<AsyncOp> SdlCapture::savePng(const Picture& picture, const std::string& path) {
  auto op = std::make_shared<AsyncOp>();
  // Finished workers are collected at the next save. The join has to come before the entry is
  // erased, because destroying a std::thread that is still joinable ends the program.
  std::erase_if(workers_, [](Worker& w) {
    if (!w.done->load()) return false;
    w.thread.join();
    return true;
  });
  // The ticket lets a headless run wait for the file at the end of a frame.
  std::shared_ptr<background::Ticket> ticket = background::begin();
  auto done = std::make_shared<std::atomic<bool>>(false);
  std::weak_ptr<int> alive = alive_;
  // The picture's pixels are never changed once made, so the worker reads them as they are.
  std::thread thread([this, op, ticket, done, alive, picture, path]() mutable {
    // The log belongs to the main thread: a refusal travels with the completion.
    std::string refusal;
    std::optional<PixelData> pixels = decodedPixels(picture, refusal);
    Result<> written = pixels ? writePng(*pixels, path) : failed("no picture to encode");
    std::string error = written ? "" : written.error();
    post_([alive, op, error, refusal] {
      if (alive.expired()) return;
      if (!refusal.empty()) logWarning(refusal);
      op->error = error;
      op->state = error.empty() ? AsyncOp::State::Completed : AsyncOp::State::Faulted;
    });
    // The completion is posted before the ticket is dropped, so whoever waits for the ticket finds
    // it already handed over. `done` is set last, which leaves a join that follows it next to
    // nothing to wait for.
    ticket.reset();
    done->store(true);
  });
  workers_.push_back({std::move(thread), std::move(done)});
  return op;
}

std::optional<PixelData> SdlCapture::capture(const RenderTarget& target) {
  if (target.width <= 0 || target.height <= 0 || target.width > kMaxSide || target.height > kMaxSide)
    return std::nullopt;
  auto& slot = renderers_[{target.width, target.height}];
  if (!slot) slot = std::make_unique<OffscreenRenderer>(target.width, target.height);
  if (!slot->canDraw()) return std::nullopt;
  SceneObject* source = target.source.get();
  // An empty sceneRoot_ is caught here because calling an empty std::function throws.
  if (!source && !sceneRoot_) return std::nullopt;
  slot->draw(source ? *source : sceneRoot_());
  return pixelsOfSurface(slot->surface());
}

Result<> SdlCapture::writePng(const PixelData& pixels, const std::string& path) {
  // The surface made below reads straight from this buffer, so a size that does not match width *
  // height * 4 would let the encoder run past its end.
  if (pixels.width <= 0 || pixels.height <= 0 ||
      pixels.rgba.size() != static_cast<std::size_t>(pixels.width) * pixels.height * 4)
    return failed("the picture has no pixels");
  std::error_code ec;
  // The error is not acted on here: if the directory is missing, encoding the file fails below and
  // reports it. The rename sets `ec` afresh.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width,
                                         pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!s) return failed(SDL_GetError());
  // Written beside the file and renamed over it, so a reader never sees half a picture.
  std::string partial = path + ".part";
  Result<> written = encodePngFile(s, partial);
  SDL_FreeSurface(s);
  if (!written) return failed("cannot write " + path + ": " + written.error());
  std::filesystem::rename(partial, path, ec);
  if (ec) return failed("cannot write " + path + ": " + ec.message());
  return succeeded();
}

std::optional<PixelData> SdlCapture::pixelsOf(const Picture& picture) {
  std::string refusal;
  std::optional<PixelData> out = decodedPixels(picture, refusal);
  if (!refusal.empty()) logWarning(refusal);
  return out;
}

// Gives nullopt with `refusal` left empty when the picture has neither pixels nor a file, or when
// decoding fails; only a size refusal fills it in.
std::optional<PixelData> SdlCapture::decodedPixels(const Picture& picture, std::string& refusal) {
  if (const auto& p = picture.pixels()) return *p;
  if (picture.file().empty()) return std::nullopt;
  if (std::string why = pictureRefusal(pictureSizeOfFile(picture.file())); !why.empty()) {
    refusal = "cannot read the picture " + picture.path() + ": " + why;
    return std::nullopt;
  }
  std::string error;
  SDL_Surface* loaded = decodePictureFile(picture.file(), error);
  if (!loaded) return std::nullopt;
  if (std::string why =
          decodedPictureRefusal(PictureSize{std::uint32_t(loaded->w), std::uint32_t(loaded->h)});
      !why.empty()) {
    SDL_FreeSurface(loaded);
    refusal = "cannot read the picture " + picture.path() + ": " + why;
    return std::nullopt;
  }
  std::optional<PixelData> out = pixelsOfSurface(loaded);
  SDL_FreeSurface(loaded);
  return out;
}

}  // namespace sino
