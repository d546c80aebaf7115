#include "engine/picture_header.h"

#include <algorithm>
#include <fstream>

namespace sino {

namespace {

// Bytes [offset, offset + n) of the picture, shorter when it ends before.
using ReadAt = std::function<std::string(std::uint64_t offset, std::size_t n)>;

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

std::optional<PictureSize> sizeOf(const ReadAt& read) {
  const std::string head = read(0, 26);
  if (head.size() >= 24 && head.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0 && head.compare(12, 4, "IHDR") == 0)
    return PictureSize{bigEndian(head, 16, 4), bigEndian(head, 20, 4)};
  if (head.size() >= 26 && head.compare(0, 2, "BM") == 0) {
    // Width and height are signed; a negative height is a top-down picture.
    auto w = static_cast<std::int32_t>(littleEndian(head, 18, 4));
    auto h = static_cast<std::int32_t>(littleEndian(head, 22, 4));
    auto side = [](std::int32_t v) { return v < 0 ? std::uint32_t(0) - std::uint32_t(v) : std::uint32_t(v); };
    return PictureSize{side(w), side(h)};
  }
  if (head.size() >= 4 && head.compare(0, 2, "\xff\xd8") == 0) {
    // Segments follow the start marker, each "FF type length(2)" but the
    // standalone ones; the size is in the first start-of-frame segment.
    std::uint64_t at = 2;
    for (int segments = 0; segments < 10000; ++segments) {
      std::string marker = read(at, 9);
      if (marker.size() < 4 || static_cast<unsigned char>(marker[0]) != 0xFF) return std::nullopt;
      const auto type = static_cast<unsigned char>(marker[1]);
      if (type == 0xFF) {  // fill byte
        ++at;
        continue;
      }
      if (type == 0x01 || (type >= 0xD0 && type <= 0xD7)) {
        at += 2;
        continue;
      }
      const bool frame = type >= 0xC0 && type <= 0xCF && type != 0xC4 && type != 0xC8 && type != 0xCC;
      if (frame) {
        if (marker.size() < 9) return std::nullopt;
        return PictureSize{bigEndian(marker, 7, 2), bigEndian(marker, 5, 2)};
      }
      if (type == 0xD9 || type == 0xDA) return std::nullopt;  // the end, or pixels before any frame
      const std::uint32_t length = bigEndian(marker, 2, 2);
      if (length < 2) return std::nullopt;
      at += 2 + length;
    }
  }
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
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(out.data(), static_cast<std::streamsize>(n));
    out.resize(in ? n : static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return out;
  });
}

std::string pictureRefusal(const std::optional<PictureSize>& size) {
  if (!size) return "not a PNG, JPEG or BMP picture whose header gives its size";
  if (size->width == 0 || size->height == 0 || size->width > kMaxPictureSide ||
      size->height > kMaxPictureSide)
    return "its header says " + std::to_string(size->width) + "x" + std::to_string(size->height) +
           " pixels, beyond the limit of " + std::to_string(kMaxPictureSide) + "x" +
           std::to_string(kMaxPictureSide);
  return "";
}

}  // namespace sino
