// The size a picture file says it has, read from its header before any
// pixel is decoded: a decoder allocates what the header claims, so a
// header's size is checked first.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sino {

// Larger than any picture the game ships or downloads (photos, icons,
// flags), small enough that a decoded one stays within memory (64 MiB).
inline constexpr std::uint32_t kMaxPictureSide = 4096;

struct PictureSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

// The size in the header of a PNG, JPEG or BMP picture; nothing when the
// bytes are none of these or stop before the size.
std::optional<PictureSize> pictureSizeOf(std::string_view bytes);
// The same read from a file, without reading more of it than the header.
std::optional<PictureSize> pictureSizeOfFile(const std::string& file);

// Why the picture may not be decoded ("" when it may): not a picture the
// header says the size of, or larger than kMaxPictureSide on a side.
std::string pictureRefusal(const std::optional<PictureSize>& size);
// Why a decoded picture may not be kept ("" when it may): larger than
// kMaxPictureSide on a side, whatever its header said.
std::string decodedPictureRefusal(PictureSize decoded);

}  // namespace sino
