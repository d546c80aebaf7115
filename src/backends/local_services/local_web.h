// Picture downloads by web request: libcurl on a worker thread per request,
// http and https only (redirects too), at most `maxBytes` and `maxSeconds`.
// The bytes are checked to be a picture (by their signature, and by the
// decoder when one is given), kept as a file in `folder` and handed over as
// a file picture, which the renderer decodes when it draws it. Every
// completion reaches the main thread through `post`; going away cancels the
// transfers in flight and waits for their workers, so quitting never hangs
// on a slow server.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "api/web.h"

namespace sino {

class LocalWeb : public Web {
 public:
  using Post = std::function<void(std::function<void()>)>;
  // True when the bytes decode as a picture.
  using Decodes = std::function<bool(const std::string& bytes)>;

  LocalWeb(std::string folder, Post post, Decodes decodes = {});
  ~LocalWeb() override;

  std::shared_ptr<PictureDownload> downloadPicture(const std::string& url) override;

  std::size_t maxBytes = 1 << 20;
  long maxSeconds = 10;

 private:
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };

  std::string folder_;
  Post post_;
  Decodes decodes_;
  std::shared_ptr<std::atomic<bool>> cancelled_ = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  std::vector<Worker> workers_;
  unsigned next_ = 0;
};

}  // namespace sino
