/*
 * Counts held tickets under one mutex, so awaitAll can sleep until the last ticket's destructor
 * brings the count to zero.
 */
#include "engine/background_work.h"

#include <condition_variable>
#include <mutex>

namespace sino::background {

namespace {
std::mutex g_mutex;
std::condition_variable g_idle;
int g_pending = 0;
}  // namespace

Ticket::Ticket() {
  std::lock_guard lock(g_mutex);
  ++g_pending;
}

Ticket::~Ticket() {
  std::lock_guard lock(g_mutex);
  if (--g_pending == 0) g_idle.notify_all();
}

std::unique_ptr<Ticket> begin() {
  return std::make_unique<Ticket>();
}

void awaitAll() {
  std::unique_lock lock(g_mutex);
  // Waiting releases the mutex, so other threads can still drop their tickets.
  g_idle.wait(lock, [] { return g_pending == 0; });
}

int pending() {
  std::lock_guard lock(g_mutex);
  return g_pending;
}

}  // namespace sino::background
