#include "api/large_buffer.h"

#include <cstdint>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace sino {

void adviseLargeBuffer(void* start, std::size_t bytes, bool writtenWhole) {
#if defined(__linux__)
  if (!start) return;
  auto begin = reinterpret_cast<std::uintptr_t>(start), end = begin + bytes;
  auto inside = [&](std::uintptr_t unit) -> std::pair<void*, std::size_t> {
    std::uintptr_t first = (begin + unit - 1) & ~(unit - 1), last = end & ~(unit - 1);
    if (last <= first) return {nullptr, 0};
    return {reinterpret_cast<void*>(first), last - first};
  };
#if defined(MADV_HUGEPAGE)
  // Below two large pages the covered part would be a small share at best.
  constexpr std::uintptr_t kLargePage = std::uintptr_t(2) << 20;
  if (bytes >= 2 * kLargePage)
    if (auto [at, size] = inside(kLargePage); at) madvise(at, size, MADV_HUGEPAGE);
#endif
#if defined(MADV_POPULATE_WRITE)
  // A buffer that will be written whole has its pages made in one call
  // rather than one fault at a time as they are first written; the pages
  // already there keep what they hold. Systems without the call refuse it,
  // which changes nothing.
  constexpr std::size_t kMinPopulated = 64 * 1024;
  if (writtenWhole && bytes >= kMinPopulated)
    if (auto [at, size] = inside(4096); at) madvise(at, size, MADV_POPULATE_WRITE);
#endif
#else
  (void)start;
  (void)bytes;
  (void)writtenWhole;
#endif
}

}  // namespace sino
