// A web request that downloads a picture from an address.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "api/resources.h"

namespace sino {

struct PictureDownload {
  enum class Outcome { Pending, Success, NetworkError, HttpError } outcome = Outcome::Pending;
  std::string error;  // the error text for the two failures
  // On success the picture, checked to decode; it may be held as a file
  // that is decoded when it is first drawn.
  Picture picture;
  bool done() const { return outcome != Outcome::Pending; }
};

class Web {
 public:
  virtual ~Web() = default;
  // Starts a download; the result fills in on the main thread at the start
  // of a later frame, so a routine may wait for done(). Only http and https
  // addresses are fetched; a failed transfer or a body that is not a picture
  // is a network error, an answer outside 2xx an HTTP error.
  virtual std::shared_ptr<PictureDownload> downloadPicture(const std::string& url) = 0;
};

}  // namespace sino
