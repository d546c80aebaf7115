// A web request that downloads a picture from an address.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/resources.h"

namespace sino {

struct PictureDownload {
  enum class Outcome { Pending, Success, NetworkError, HttpError } outcome = Outcome::Pending;
  std::string error;  // the error text for the two failures
  Picture picture;    // the decoded picture on success
  bool done() const { return outcome != Outcome::Pending; }
};

class Web {
 public:
  virtual ~Web() = default;
  // Starts a download; the result fills in on the main thread at the start
  // of a later frame, so a routine may wait for done().
  virtual std::shared_ptr<PictureDownload> downloadPicture(const std::string& url) = 0;
};

Web& web();
void installWeb(Web* w);

}  // namespace sino
