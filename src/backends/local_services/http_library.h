// The HTTP client library (libcurl), loaded when the first fetch or
// download starts rather than with the program: it brings its TLS,
// Kerberos and directory libraries along, which a run that fetches nothing
// need not map at start. Only the few entry points the game calls are
// looked up. When it cannot be loaded, one log line says so and every
// request fails as with no connection.
#pragma once

#include <curl/curl.h>

#include <optional>

namespace sino {

struct HttpLibrary {
  CURL* (*easyInit)();
  CURLcode (*setopt)(CURL*, CURLoption, ...);
  CURLcode (*perform)(CURL*);
  CURLcode (*getinfo)(CURL*, CURLINFO, ...);
  void (*cleanup)(CURL*);
  const char* (*strerror)(CURLcode);
};

// The library, loaded and started once (thread-safe); null when it could
// not be loaded or started.
const HttpLibrary* httpLibrary();
// Loads and starts the library in `file`; nothing, with a warning naming the
// file, when it cannot be loaded, lacks an entry point or does not start.
std::optional<HttpLibrary> loadHttpLibrary(const char* file);

}  // namespace sino
