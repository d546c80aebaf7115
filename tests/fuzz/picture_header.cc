// Picture headers as the renderer and the icon check read them.
#include "engine/picture_header.h"

#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sino;
  std::string_view bytes = fuzz::textOf(data, size);
  auto size1 = pictureSizeOf(bytes);
  const auto file = fuzz::scratch() / "picture";
  fuzz::writeFile(file, bytes);
  auto size2 = pictureSizeOfFile(file.string());
  // The file and the bytes are the same picture.
  if (size1.has_value() != size2.has_value() ||
      (size1 && (size1->width != size2->width || size1->height != size2->height)))
    __builtin_trap();
  (void)pictureRefusal(size1);
  return 0;
}
