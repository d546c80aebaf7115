/*
 * Binds libcurl at run time through dlopen and dlsym. httpLibrary runs loadHttpLibrary on its
 * first call and gives callers a table of function pointers, or null, which they must test for.
 * The table is filled and the library's global start-up done before the pointer is handed out.
 */
#include "backends/local_services/http_library.h"

#include <dlfcn.h>

#include <string>

#include "api/system.h"

namespace sino {

namespace {

constexpr const char* kLibraryFile = "libcurl.so.4";

// F is deduced from the pointer passed in, so each entry point is cast to the type its field
// declares.
template <typename F>
bool lookUp(void* handle, const char* name, F& into) {
  into = reinterpret_cast<F>(dlsym(handle, name));
  return into != nullptr;
}

}  // namespace

std::optional<HttpLibrary> loadHttpLibrary(const char* file) {
  HttpLibrary library{};
  // RTLD_NOW resolves the library's symbols here, so a missing dependency fails at this check and
  // not in a later call.
  void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    logWarning(std::string("the network library ") + file + " could not be loaded (" + (why ? why : "?") +
               "): downloads and remote values fail as with no connection");
    return std::nullopt;
  }
  CURLcode (*globalInit)(long) = nullptr;
  bool found = lookUp(handle, "curl_global_init", globalInit) &&
               lookUp(handle, "curl_easy_init", library.easyInit) &&
               lookUp(handle, "curl_easy_setopt", library.setopt) &&
               lookUp(handle, "curl_easy_perform", library.perform) &&
               lookUp(handle, "curl_easy_getinfo", library.getinfo) &&
               lookUp(handle, "curl_easy_cleanup", library.cleanup) &&
               lookUp(handle, "curl_easy_strerror", library.strerror);
  if (!found) {
    dlclose(handle);
    logWarning(
        std::string("the network library ") + file +
        " lacks an entry point the game calls: downloads and remote values fail as with no connection");
    return std::nullopt;
  }
  // The library's global state is made once, before any worker uses it;
  // the handle stays open for the rest of the run.
  if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    logWarning(std::string("the network library ") + file +
               " did not start: downloads and remote values fail as with no connection");
    return std::nullopt;
  }
  log(std::string("network library ") + file + " loaded for the first request");
  return library;
}

const HttpLibrary* httpLibrary() {
  // A failed load is kept too: later calls return null without trying again.
  static const std::optional<HttpLibrary> library = loadHttpLibrary(kLibraryFile);
  return library ? &*library : nullptr;
}

}  // namespace sino
