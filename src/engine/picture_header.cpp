#include "engine/picture_header.h"

#include <algorithm>
#include <fstream>

namespace sino {

namespace {

// Bytes [offset, offset + n) of the picture, shorter when it ends before.
using ReadAt = std::function<std::string(std::uint64_t offset, std::size_t n)>;

// The caller makes sure at + n lies within b, and n is at most 4 to fit the result. The unsigned
// cast keeps bytes of 0x80 and up from being sign-extended: 01 90 gives 400.
std::uint32_t bigEndian(std::string_view b, std::size_t at, std::size_t n) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < n; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

std::uint32_t littleEndian(std::string_view b, std::size_t at, std::size_t n) {
  std::uint32_t v = 0;
  for (std::size_t i = n; i-- > 0;) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

// The picture's bytes read forward through a window, so that a scan byte
// by byte reads a file in blocks.
class ByteScan {
 public:
  explicit ByteScan(const ReadAt& read) : read_(read) {}
  // The byte at `at`, or -1 past the end.
  int at(std::uint64_t at) {
    const bool inWindow = at >= start_ && at - start_ < window_.size();
    if (!inWindow) {
      // A window shorter than a block ends at the end of the picture.
      if (loaded_ && at >= start_ && window_.size() < kBlock) return -1;
      start_ = at;
      window_ = read_(at, kBlock);
      loaded_ = true;
      if (window_.empty()) return -1;
    }
    return static_cast<unsigned char>(window_[static_cast<std::size_t>(at - start_)]);
  }

 private:
  static constexpr std::size_t kBlock = 4096;
  const ReadAt& read_;
  std::uint64_t start_ = 0;
  std::string window_;
  bool loaded_ = false;
};

// The size in the first frame header, found the way the JPEG decoder finds
// its markers: after the start marker, any bytes up to an FF are passed
// over, FF fill bytes too, and FF 00 (a stuffed zero) is no marker, the scan
// goes on. Restart markers and TEM stand alone; the other known markers
// carry a length that is stepped over. A marker the decoder refuses (a
// second start, JPG, an unknown one), pixels or the end before any frame:
// no size.
std::optional<PictureSize> jpegFrameSize(const ReadAt& read) {
  ByteScan bytes(read);
  std::uint64_t at = 2;
  for (;;) {
    int type = 0;
    while (type == 0) {
      int c = bytes.at(at++);
      while (c >= 0 && c != 0xFF) c = bytes.at(at++);
      while (c == 0xFF) c = bytes.at(at++);
      if (c < 0) return std::nullopt;
      type = c;
    }
    if (type == 0x01 || (type >= 0xD0 && type <= 0xD7)) continue;
    const bool known = (type >= 0xC0 && type <= 0xCF) || (type >= 0xDB && type <= 0xDD) ||
                       (type >= 0xE0 && type <= 0xEF) || type == 0xFE;
    if (!known || type == 0xC8) return std::nullopt;  // a second start, the end, pixels first, unknown
    const int hi = bytes.at(at), lo = bytes.at(at + 1);
    if (hi < 0 || lo < 0) return std::nullopt;
    const auto length = static_cast<std::uint32_t>(hi << 8 | lo);
    const bool frame = type >= 0xC0 && type <= 0xCF && type != 0xC4 && type != 0xC8 && type != 0xCC;
    if (frame) {
      int side[4];
      for (int i = 0; i < 4; ++i)
        if ((side[i] = bytes.at(at + 3 + std::uint64_t(i))) < 0) return std::nullopt;
      return PictureSize{static_cast<std::uint32_t>(side[2] << 8 | side[3]),
                         static_cast<std::uint32_t>(side[0] << 8 | side[1])};
    }
    if (length < 2) return std::nullopt;
    at += length;
  }
}

std::optional<PictureSize> sizeOf(const ReadAt& read) {
  const std::string head = read(0, 26);
  if (head.size() >= 24 && head.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0 && head.compare(12, 4, "IHDR") == 0)
    return PictureSize{bigEndian(head, 16, 4), bigEndian(head, 20, 4)};
  if (head.size() >= 26 && head.compare(0, 2, "BM") == 0) {
    // A 12-byte (core) header holds 16-bit sides; the others 32-bit signed
    // ones, a negative height being a top-down picture.
    if (littleEndian(head, 14, 4) == 12)
      return PictureSize{littleEndian(head, 18, 2), littleEndian(head, 20, 2)};
    auto w = static_cast<std::int32_t>(littleEndian(head, 18, 4));
    auto h = static_cast<std::int32_t>(littleEndian(head, 22, 4));
    auto side = [](std::int32_t v) { return v < 0 ? std::uint32_t(0) - std::uint32_t(v) : std::uint32_t(v); };
    return PictureSize{side(w), side(h)};
  }
  if (head.size() >= 4 && head.compare(0, 2, "\xff\xd8") == 0) return jpegFrameSize(read);
  return std::nullopt;
}

}  // namespace

std::optional<PictureSize> pictureSizeOf(std::string_view bytes) {
  return sizeOf([bytes](std::uint64_t offset, std::size_t n) {
    return offset >= bytes.size() ? std::string()
                                  : std::string(bytes.substr(static_cast<std::size_t>(offset), n));
  });
}

std::optional<PictureSize> pictureSizeOfFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return sizeOf([&in](std::uint64_t offset, std::size_t n) {
    std::string out(n, '\0');
    // A read that hit the end leaves the stream failed, and the next seek would fail too without
    // this.
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(out.data(), static_cast<std::streamsize>(n));
    out.resize(in ? n : static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return out;
  });
}

namespace {

bool withinLimit(PictureSize size) {
  return size.width > 0 && size.height > 0 && size.width <= kMaxPictureSide && size.height <= kMaxPictureSide;
}

std::string beyondLimit(const char* what, PictureSize size) {
  return std::string(what) + std::to_string(size.width) + "x" + std::to_string(size.height) +
         " pixels, beyond the limit of " + std::to_string(kMaxPictureSide) + "x" +
         std::to_string(kMaxPictureSide);
}

}  // namespace

std::string pictureRefusal(const std::optional<PictureSize>& size) {
  if (!size) return "not a PNG, JPEG or BMP picture whose header gives its size";
  return withinLimit(*size) ? "" : beyondLimit("its header says ", *size);
}

std::string decodedPictureRefusal(PictureSize decoded) {
  return withinLimit(decoded) ? "" : beyondLimit("it decodes to ", decoded);
}

}  // namespace sino
