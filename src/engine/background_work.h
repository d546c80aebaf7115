// Work that backends run on other threads (downloads, fetches, file reads).
// Each task holds a ticket while it runs; a headless run waits for every
// ticket at the end of a frame, so the completion is delivered at the start
// of the next frame and runs are repeatable.
#pragma once

#include <memory>

namespace sino::background {

class Ticket {
 public:
  Ticket();
  ~Ticket();
  Ticket(const Ticket&) = delete;
  Ticket& operator=(const Ticket&) = delete;
};

// A ticket to hold for the life of one task.
std::unique_ptr<Ticket> begin();
// Blocks until no ticket is held.
void awaitAll();
int pending();

}  // namespace sino::background
