// What the remote fetch and the picture downloads share of an HTTP
// transfer: the body kept under a byte cap and a cancel flag.
#pragma once

#include <curl/curl.h>

#include <atomic>
#include <cstddef>
#include <string>

namespace sino {

struct CappedTransfer {
  std::string body;
  std::size_t maxBytes = 0;
  bool tooBig = false;
  const std::atomic<bool>* cancel = nullptr;
};

// Counts the bytes as they arrive, so the cap holds whatever the headers say
// (a chunked or close-delimited answer carries no length).
inline std::size_t collectCapped(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<CappedTransfer*>(user);
  std::size_t n = size * count;
  if (n > t->maxBytes - t->body.size()) {
    t->tooBig = true;
    return 0;  // ends the transfer
  }
  t->body.append(data, n);
  return n;
}

// Non-zero aborts the transfer.
inline int cancelledTransfer(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* t = static_cast<const CappedTransfer*>(user);
  return t->cancel && t->cancel->load() ? 1 : 0;
}

}  // namespace sino
