/*
 * Downloads pictures on worker threads and finishes them on the main thread. downloadPicture
 * returns at once and queues a job; the job runs fetch, which transfers, checks and stores the
 * file and touches no LocalWeb state apart from the decoder it is passed. The result goes through
 * post, and only there are the download object and the list of kept pictures changed, so neither
 * needs a lock.
 */
#include "backends/local_services/local_web.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "api/system.h"
#include "backends/local_services/capped_transfer.h"
#include "backends/local_services/http_library.h"
#include "engine/background_work.h"
#include "engine/picture_header.h"

namespace sino {

namespace {

constexpr long kConnectSeconds = 5;
constexpr long kLowSpeedBytesPerSecond = 64;
constexpr long kLowSpeedSeconds = 4;

bool looksLikePicture(const std::string& b) {
  // A body shorter than the signature compares unequal, so short or empty input needs no check
  // here. The WEBP test does need its length check, because compare throws when its start position
  // lies past the end.
  auto starts = [&](std::string_view sig) { return b.compare(0, sig.size(), sig) == 0; };
  return starts("\x89PNG\r\n\x1a\n") || starts("\xFF\xD8\xFF") || starts("GIF87a") || starts("GIF89a") ||
         starts("BM") || (starts("RIFF") && b.size() >= 12 && b.compare(8, 4, "WEBP") == 0);
}

struct Outcome {
  PictureDownload::Outcome kind = PictureDownload::Outcome::NetworkError;
  std::string error;
  std::string file;
  std::uint64_t decodedBytes = 0;
};

Outcome fetch(const std::string& url, std::size_t maxBytes, long maxSeconds, const std::atomic<bool>* cancel,
              const LocalWeb::Decodes& decodes, const std::string& file) {
  Outcome out;
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
    out.error = "only http and https addresses are downloaded: \"" + url + "\"";
    return out;
  }
  const HttpLibrary* http = httpLibrary();
  CURL* curl = http ? http->easyInit() : nullptr;
  if (!curl) {
    out.error = "the HTTP client could not start";
    return out;
  }
  CappedTransfer t;
  t.maxBytes = maxBytes;
  t.cancel = cancel;
  char errorText[CURL_ERROR_SIZE] = {};
  http->setopt(curl, CURLOPT_URL, url.c_str());
  http->setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  http->setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  http->setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  http->setopt(curl, CURLOPT_MAXREDIRS, 5L);
  http->setopt(curl, CURLOPT_TIMEOUT, maxSeconds);
  // Connecting never gets more time than the whole transfer: with maxSeconds 10 the limit is 5,
  // with maxSeconds 3 it is 3.
  http->setopt(curl, CURLOPT_CONNECTTIMEOUT, std::min(maxSeconds, kConnectSeconds));
  // A server that sends almost nothing for a while is given up on before
  // the total cap.
  http->setopt(curl, CURLOPT_LOW_SPEED_LIMIT, kLowSpeedBytesPerSecond);
  http->setopt(curl, CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds);
  // Keeps libcurl from using signals for its timeouts, which would not be sound with several
  // threads.
  http->setopt(curl, CURLOPT_NOSIGNAL, 1L);
  http->setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
  http->setopt(curl, CURLOPT_WRITEFUNCTION, collectCapped);
  http->setopt(curl, CURLOPT_WRITEDATA, &t);
  http->setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  http->setopt(curl, CURLOPT_XFERINFOFUNCTION, cancelledTransfer);
  http->setopt(curl, CURLOPT_XFERINFODATA, &t);
  // libcurl calls the progress function only when this is 0; without it a transfer would not
  // notice cancel through that function.
  http->setopt(curl, CURLOPT_NOPROGRESS, 0L);
  CURLcode code = http->perform(curl);
  long status = 0;
  http->getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  http->cleanup(curl);
  // Tested before the general failure, so that a transfer stopped for its size is reported as too
  // large and not as a failed request.
  if (t.tooBig || code == CURLE_FILESIZE_EXCEEDED) {
    out.error = "the picture at " + url + " is larger than " + std::to_string(maxBytes) + " bytes";
    return out;
  }
  if (code != CURLE_OK) {
    out.error = "the request to " + url + " failed: " + (errorText[0] ? errorText : http->strerror(code));
    return out;
  }
  // libcurl counts a 404 as a completed transfer unless told otherwise, so the status needs its
  // own check.
  if (status < 200 || status >= 300) {
    out.kind = PictureDownload::Outcome::HttpError;
    out.error = "HTTP " + std::to_string(status) + " for " + url;
    return out;
  }
  if (!looksLikePicture(t.body) || (decodes && !decodes(t.body))) {
    out.error = "the file at " + url + " is not a picture";
    return out;
  }
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  f.write(t.body.data(), static_cast<std::streamsize>(t.body.size()));
  // A file that did not open also fails the write, so this one test covers both.
  if (!f) {
    out.error = "the picture from " + url + " could not be kept in " + file;
    return out;
  }
  out.kind = PictureDownload::Outcome::Success;
  out.file = file;
  // Four bytes per pixel, multiplied in 64 bits: 512 by 512 gives 1,048,576 bytes, so 256 such
  // pictures exactly fill the default cap.
  if (std::optional<PictureSize> size = pictureSizeOf(t.body))
    out.decodedBytes = std::uint64_t{size->width} * size->height * 4;
  return out;
}

}  // namespace

LocalWeb::LocalWeb(std::string folder, Post post, Decodes decodes)
    : folder_(std::move(folder)), post_(std::move(post)), decodes_(std::move(decodes)) {}

LocalWeb::~LocalWeb() = default;

bool LocalWeb::withinDecodedCap(const std::shared_ptr<PictureDownload>& download,
                                std::uint64_t decodedBytes) {
  // Downloads nobody holds any more are dropped first, which frees their share of the cap. The new
  // picture joins the list only if it fits; a total equal to the cap still does.
  std::erase_if(kept_, [](const Kept& k) { return k.download.expired(); });
  std::uint64_t total = decodedBytes;
  for (const Kept& k : kept_) total += k.decodedBytes;
  if (total > maxDecodedBytes) return false;
  kept_.push_back({download, decodedBytes});
  return true;
}

std::shared_ptr<PictureDownload> LocalWeb::downloadPicture(const std::string& url) {
  auto download = std::make_shared<PictureDownload>();
  // The network library is loaded here, on the main thread, by the first download.
  httpLibrary();
  // Each download its own file: two entries never share one half-written.
  std::string file = (std::filesystem::path(folder_) / ("icon_" + std::to_string(next_++))).string();
  // The ticket is held from the queue on, so a headless run waits for
  // queued downloads as for running ones.
  std::shared_ptr<background::Ticket> ticket = background::begin();
  std::weak_ptr<int> alive = alive_;
  // The limits are copied now, so changing maxBytes or maxSeconds affects only later downloads,
  // while maxDecodedBytes is read at completion.
  pool_.add([this, download, ticket, alive, url, file, bytes = maxBytes, seconds = maxSeconds]() mutable {
    const std::atomic<bool>& cancel = pool_.stopping();
    Outcome out = fetch(url, bytes, seconds, &cancel, decodes_, file);
    // Once the pool is stopping, the result is dropped and the download keeps its initial outcome.
    if (!cancel.load()) {
      post_([this, alive, download, out = std::move(out), url] {
        // A posted completion can outlast this object even though the workers cannot, so this test
        // must come before any use of its members.
        if (alive.expired()) return;
        download->error = out.error;
        download->outcome = out.kind;
        if (out.kind != PictureDownload::Outcome::Success) return;
        if (withinDecodedCap(download, out.decodedBytes)) {
          download->picture = Picture(url, out.file);
          return;
        }
        // The file was already written by the worker, so a refused picture has to be removed
        // again.
        std::error_code ec;
        std::filesystem::remove(out.file, ec);
        download->outcome = PictureDownload::Outcome::NetworkError;
        download->error = "the picture at " + url +
                          " is not kept: the downloaded pictures would take more than " +
                          std::to_string(maxDecodedBytes >> 20) + " MiB decoded";
        logWarning(download->error);
      });
    }
    // Released only after the completion is posted, so that a waiting run does not see the work as
    // done too early.
    ticket.reset();
  });
  return download;
}

}  // namespace sino
