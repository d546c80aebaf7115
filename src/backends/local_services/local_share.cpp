/*
 * Answers shares from memory: hasApp looks only at the package names set through setInstalled, and
 * open records each request before calling whichever desktop hooks are set.
 */
#include "backends/local_services/local_share.h"

#include "api/system.h"

namespace sino {

LocalShare::LocalShare(Desktop desktop) : desktop_(std::move(desktop)) {}

bool LocalShare::hasApp(const std::string& packageName, const std::string&) {
  return installed_.count(packageName) > 0;
}

void LocalShare::setInstalled(const std::string& packageName, bool installed) {
  if (installed)
    installed_.insert(packageName);
  else
    installed_.erase(packageName);
}

void LocalShare::open(const ShareRequest& request) {
  requests_.push_back(request);
  log("share: " + (request.files.empty() ? std::string("no file") : request.files.front()) +
      (request.target.empty() ? "" : " to " + request.target));
  if (desktop_.setClipboard) desktop_.setClipboard(request.text);
  // Only the first file is opened, though the record keeps them all; a false return from the hook
  // is logged and does not undo the share.
  if (desktop_.openFile && !request.files.empty() && !desktop_.openFile(request.files.front()))
    logWarning("share: the picture could not be opened: " + request.files.front());
}

}  // namespace sino
