// Buffers of a bank's size: a million-line question document, its lines and
// its questions are some hundred megabytes written once, at the start.
// Where the system offers large memory pages, such a buffer is backed by
// them: one page fault for two megabytes instead of one for four kilobytes,
// which is most of the cost of filling fresh memory.
#pragma once

#include <cstddef>

namespace sino {

// Asks for large pages over the part of [start, start + bytes) that they can
// cover whole, before the buffer is first written; small buffers, and
// systems without large pages, are left as they are. Only advice: the
// buffer works the same either way.
void adviseLargeBuffer(void* start, std::size_t bytes);

// Reserves room for `count` elements in `c` (a vector or a string) and
// gives that advice for it.
template <class Container>
void reserveLarge(Container& c, std::size_t count) {
  c.reserve(count);
  adviseLargeBuffer(c.data(), c.capacity() * sizeof(*c.data()));
}

}  // namespace sino
