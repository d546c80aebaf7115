// Buffers of a bank's size: a million-line question document, its lines and
// its questions are some hundred megabytes written once, at the start.
// Where the system offers large memory pages, such a buffer is backed by
// them: one page fault for two megabytes instead of one for four kilobytes,
// which is most of the cost of filling fresh memory.
#pragma once

#include <cstddef>

namespace sino {

// Asks for large pages over the part of [start, start + bytes) that they can
// cover whole, before the buffer is first written; when the buffer will be
// `writtenWhole`, also has its memory made at once instead of a page fault
// at a time. Small buffers, and systems without either, are left as they
// are. Only advice: the buffer works the same either way.
void adviseLargeBuffer(void* start, std::size_t bytes, bool writtenWhole = false);

// Reserves room for `count` elements in `c` (a vector or a string) and
// gives that advice for it; `writtenWhole` when all `count` will be filled.
template <class Container>
void reserveLarge(Container& c, std::size_t count, bool writtenWhole = false) {
  c.reserve(count);
  adviseLargeBuffer(c.data(), (writtenWhole ? count : c.capacity()) * sizeof(*c.data()), writtenWhole);
}

}  // namespace sino
