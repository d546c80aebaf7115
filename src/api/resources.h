// The app's packaged resources, addressed without extension: "TXTs/name",
// "FOTOS/FOTO_007", "audio/click". Pictures are only named here; decoding
// happens when something draws them, so a bank of thousands of photos costs
// nothing until a photo is on screen.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/shared_text.h"

namespace sino {

struct SoundClip;

// Pixels in memory (a capture, a downloaded picture), RGBA 8 bits each.
struct PixelData {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

// A picture: a resource file, or pixels in memory. Small to copy: one
// shared handle, so a bank of many questions carries its photos cheaply.
class Picture {
 public:
  Picture() = default;
  Picture(std::string path, std::string file)
      : data_(std::make_shared<const Data>(Data{std::move(path), std::move(file), nullptr})) {}
  explicit Picture(std::shared_ptr<const PixelData> pixels, std::string name = "pixels")
      : data_(std::make_shared<const Data>(Data{std::move(name), "", std::move(pixels)})) {}

  explicit operator bool() const { return data_ && !data_->path.empty(); }
  const std::string& path() const { return data_ ? data_->path : empty(); }  // "FOTOS/FOTO_007"
  std::string name() const;                                                  // "FOTO_007"
  const std::string& file() const { return data_ ? data_->file : empty(); }  // the file on disk, if any
  const std::shared_ptr<const PixelData>& pixels() const;
  bool operator==(const Picture& o) const { return path() == o.path() && pixels() == o.pixels(); }

 private:
  struct Data {
    std::string path;
    std::string file;
    std::shared_ptr<const PixelData> pixels;
  };
  static const std::string& empty();
  std::shared_ptr<const Data> data_;
};

class Resources {
 public:
  virtual ~Resources() = default;
  // The text of "TXTs/name" (any of .txt, .csv, .json, or no extension).
  virtual std::optional<std::string> loadText(const std::string& path) = 0;
  // The same text, left where it lies when it can be: a packaged document of
  // a million lines is mapped from its file instead of copied. Resources
  // that are not files hand their text over in memory.
  virtual std::optional<SharedText> loadSharedText(const std::string& path) {
    std::optional<std::string> text = loadText(path);
    if (!text) return std::nullopt;
    return SharedText(std::move(*text));
  }
  // A picture by path, without decoding it; empty when there is no such file.
  virtual Picture picture(const std::string& path) = 0;
  // A sound clip by path with its length; empty when there is no such file.
  virtual SoundClip clip(const std::string& path) = 0;
  // The packaged assets folder.
  virtual std::string root() const = 0;
};

}  // namespace sino
