/*
 * Runs each picture request on its own thread and brings the result back through the caller's
 * shared PictureDownload. downloadPicture starts a worker, the worker calls fetch, and fetch
 * checks, transfers and stores the bytes; a function given to post_ then fills in the download.
 * Two shared objects cover shutdown: cancelled_ is handed to running transfers and stops new
 * posts, while alive_ makes already posted functions do nothing once the owner is gone.
 */
#include "backends/local_services/local_web.h"

#include <curl/curl.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "backends/local_services/capped_transfer.h"
#include "engine/background_work.h"

namespace sino {

namespace {

constexpr long kConnectSeconds = 5;
constexpr long kLowSpeedBytesPerSecond = 64;
constexpr long kLowSpeedSeconds = 4;

// RIFF also starts other formats such as WAV, so the WEBP tag at bytes 8 to 11 must match too. A
// body shorter than a signature simply compares unequal.
bool looksLikePicture(const std::string& b) {
  auto starts = [&](std::string_view sig) { return b.compare(0, sig.size(), sig) == 0; };
  return starts("\x89PNG\r\n\x1a\n") || starts("\xFF\xD8\xFF") || starts("GIF87a") || starts("GIF89a") ||
         starts("BM") || (starts("RIFF") && b.size() >= 12 && b.compare(8, 4, "WEBP") == 0);
}

struct Outcome {
  // NetworkError is the starting value, so an early return that sets only error reports it, also
  // for an oversized body or a file that is not a picture.
  PictureDownload::Outcome kind = PictureDownload::Outcome::NetworkError;
  std::string error;
  std::string file;
};

Outcome fetch(const std::string& url, std::size_t maxBytes, long maxSeconds, const std::atomic<bool>* cancel,
              const LocalWeb::Decodes& decodes, const std::string& file) {
  Outcome out;
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
    out.error = "only http and https addresses are downloaded: \"" + url + "\"";
    return out;
  }
  CURL* curl = httpClientReady() ? curl_easy_init() : nullptr;
  if (!curl) {
    out.error = "the HTTP client could not start";
    return out;
  }
  CappedTransfer t;
  t.maxBytes = maxBytes;
  t.cancel = cancel;
  char errorText[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, maxSeconds);
  // With maxSeconds at 10 connecting may take 5; with 3 it may take 3.
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, std::min(maxSeconds, kConnectSeconds));
  // A server that sends almost nothing for a while is given up on before
  // the total cap.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, kLowSpeedBytesPerSecond);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds);
  // Transfers run on worker threads, where libcurl's signal-based timeouts must stay off.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collectCapped);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, cancelledTransfer);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
  // libcurl calls the progress function only when this is 0; otherwise cancelledTransfer would
  // never run.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  if (t.tooBig || code == CURLE_FILESIZE_EXCEEDED) {
    out.error = "the picture at " + url + " is larger than " + std::to_string(maxBytes) + " bytes";
    return out;
  }
  if (code != CURLE_OK) {
    out.error = "the request to " + url + " failed: " + (errorText[0] ? errorText : curl_easy_strerror(code));
    return out;
  }
  // libcurl reports a 404 as CURLE_OK, so the status is judged separately. An empty 204 passes
  // here and fails the signature check.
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
  if (!f) {
    out.error = "the picture from " + url + " could not be kept in " + file;
    return out;
  }
  out.kind = PictureDownload::Outcome::Success;
  out.file = file;
  return out;
}

}  // namespace

LocalWeb::LocalWeb(std::string folder, Post post, Decodes decodes)
    : folder_(std::move(folder)), post_(std::move(post)), decodes_(std::move(decodes)) {
  httpClientReady();
}

LocalWeb::~LocalWeb() {
  // The flag goes up before the joins, or a join could last until its transfer ends or times out.
  cancelled_->store(true);
  for (auto& w : workers_) w.thread.join();
}

std::shared_ptr<PictureDownload> LocalWeb::downloadPicture(const std::string& url) {
  auto download = std::make_shared<PictureDownload>();
  // Finished workers are joined before they are erased, since destroying a joinable std::thread
  // ends the program.
  std::erase_if(workers_, [](Worker& w) {
    if (!w.done->load()) return false;
    w.thread.join();
    return true;
  });
  // Each download its own file: two entries never share one half-written.
  std::string file = (std::filesystem::path(folder_) / ("icon_" + std::to_string(next_++))).string();
  std::shared_ptr<background::Ticket> ticket = background::begin();
  auto done = std::make_shared<std::atomic<bool>>(false);
  std::weak_ptr<int> alive = alive_;
  // The limits and decoder are copied, so later changes touch only later downloads; this stays
  // valid because the destructor joins the thread.
  std::thread thread([this, download, ticket, done, alive, cancel = cancelled_, url, file, bytes = maxBytes,
                      seconds = maxSeconds, decodes = decodes_]() mutable {
    Outcome out = fetch(url, bytes, seconds, cancel.get(), decodes, file);
    if (!cancel->load()) {
      post_([alive, download, out = std::move(out), url] {
        if (alive.expired()) return;
        download->error = out.error;
        if (out.kind == PictureDownload::Outcome::Success) download->picture = Picture(url, out.file);
        download->outcome = out.kind;
      });
    }
    // Released after post_, so the completion is already handed over when the worker lets go of
    // the ticket.
    ticket.reset();
    done->store(true);
  });
  workers_.push_back({std::move(thread), std::move(done)});
  return download;
}

}  // namespace sino
