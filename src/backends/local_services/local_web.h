// Picture downloads by web request: libcurl on a small pool of workers
// (`kWorkers` transfers at most in flight, the rest queued in order), http
// and https only (redirects too), at most `maxBytes` and `maxSeconds`. The
// bytes are checked to be a picture (by their signature, and by the decoder
// when one is given), kept as a file in `folder` and handed over as a file
// picture, which the renderer decodes when it draws it. The pictures still
// held by their downloads may take at most `maxDecodedBytes` once decoded
// (as their headers give the size); one beyond that is refused with a log
// line. Every completion reaches the main thread through `post`; going away
// drops the queued downloads, cancels the transfers in flight and waits for
// their workers, so quitting never hangs on a slow server.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "api/web.h"
#include "backends/local_services/worker_pool.h"

namespace sino {

class LocalWeb : public Web {
 public:
  using Post = std::function<void(std::function<void()>)>;
  // True when the bytes decode as a picture.
  using Decodes = std::function<bool(const std::string& bytes)>;

  LocalWeb(std::string folder, Post post, Decodes decodes = {});
  ~LocalWeb() override;

  std::shared_ptr<PictureDownload> downloadPicture(const std::string& url) override;

  // Enough to keep a screen of icons coming without a thread per entry.
  static constexpr std::size_t kWorkers = 4;

  std::size_t maxBytes = 1 << 20;
  long maxSeconds = 10;
  std::uint64_t maxDecodedBytes = std::uint64_t{256} << 20;

  // The pool's threads (for tests: they stay at most kWorkers).
  std::size_t threads() const { return pool_.threads(); }

 private:
  // A picture handed over, counted while its download is still held.
  struct Kept {
    std::weak_ptr<PictureDownload> download;
    std::uint64_t decodedBytes;
  };
  bool withinDecodedCap(const std::shared_ptr<PictureDownload>& download, std::uint64_t decodedBytes);

  std::string folder_;
  Post post_;
  Decodes decodes_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  std::vector<Kept> kept_;
  unsigned next_ = 0;
  // Last, so it goes first: its workers end before the members they use.
  WorkerPool pool_{kWorkers};
};

}  // namespace sino
