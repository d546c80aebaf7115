/*
 * Fetches a flat JSON document of settings from a file or over http and answers key lookups from
 * it. A fetch runs on its own worker thread, which posts its result back; the result then waits in
 * fetched_ until activate moves it to activated_ and saves it for the next run. Lookups use the
 * activated document, or the bundled one while that is empty, and then the defaults. Apart from
 * the worker's blocking read, the service's state is changed on the main thread, which is why it
 * has no lock.
 */
#include "backends/local_services/local_remote_config.h"

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "api/system.h"
#include "backends/local_services/capped_transfer.h"
#include "backends/local_services/http_library.h"
#include "engine/background_work.h"
#include "engine/json_text.h"
#include "engine/read_file.h"

namespace sino {

namespace {

// Wall-clock seconds since the epoch rather than a steady clock, because the value is saved and
// read back in a later run.
double nowSeconds() {
  using namespace std::chrono;
  return duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
}

// Defaults are stored as text so that they read like document values: 5 becomes "5", and the list
// "a", "b", "c" becomes "a b c".
std::string textOfDefault(const RemoteDefault& d) {
  if (auto* s = std::get_if<std::string>(&d)) return *s;
  if (auto* i = std::get_if<std::int32_t>(&d)) return std::to_string(*i);
  // A list default reads as its pieces joined by single spaces.
  std::string out;
  for (auto& piece : std::get<std::vector<std::string>>(d)) out += (out.empty() ? "" : " ") + piece;
  return out;
}

}  // namespace

// The tests are exact and case-sensitive: only the whole text "off" turns the service off, and
// whatever lacks one of the two lower-case prefixes is taken as a file path.
RemoteSource RemoteSource::parse(const std::string& text) {
  if (text == "off") return {Kind::Off, ""};
  if (text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0) return {Kind::Http, text};
  return {Kind::File, text};
}

// One unusable value does not fail the document. {"a":12,"b":true,"c":null} gives a="12" and
// b="1", a warning for c, and ok true; only text that is not a JSON object gives ok false.
RemoteFetchResult parseRemoteDocument(const std::string& text, const RemoteKeys* keep) {
  RemoteFetchResult r;
  JsonTextError bad;
  std::optional<nlohmann::json> parsed = parseJsonText<nlohmann::json>(text, JsonComments::Refused, &bad);
  if (!parsed) {
    r.error = "the document is not JSON (at " + bad.text() + ")";
    return r;
  }
  const nlohmann::json& doc = *parsed;
  if (!doc.is_object()) {
    r.error = "the document is not a JSON object of keys";
    return r;
  }
  std::size_t dropped = 0;
  for (auto& [key, value] : doc.items()) {
    if (keep && !keep->contains(key))
      ++dropped;
    else if (value.is_string())
      r.values[key] = value.get<std::string>();
    else if (value.is_number())
      r.values[key] = value.dump();
    else if (value.is_boolean())
      r.values[key] = value.get<bool>() ? "1" : "0";
    // Other kinds of value have no text form: the key is left out, and said.
    else
      r.warnings.push_back("the value of " + nlohmann::json(key).dump() + " is " +
                           (value.is_null()    ? "null"
                            : value.is_array() ? "a list"
                                               : "an object") +
                           ", not a text, number or true/false; the key is left out");
  }
  if (dropped > 0)
    r.warnings.push_back(std::to_string(dropped) + " key(s) the game does not read were dropped");
  r.ok = true;
  return r;
}

// Failures come back in error rather than as a log line, since this may run on a worker. The
// timeouts, cancel and maxBytes apply to the http branch alone; a file is simply read whole.
RemoteFetchResult fetchRemoteDocument(const RemoteSource& source, long connectTimeoutSeconds,
                                      long totalTimeoutSeconds, const std::atomic<bool>* cancel,
                                      std::size_t maxBytes, const RemoteKeys* keep) {
  RemoteFetchResult r;
  if (source.kind == RemoteSource::Kind::File) {
    std::string why;
    std::optional<std::string> text = readWholeFile(source.location, &why);
    if (!text) {
      r.error = "cannot read " + source.location + ": " + why;
      return r;
    }
    RemoteFetchResult parsed = parseRemoteDocument(*text, keep);
    if (!parsed.ok) parsed.error = source.location + ": " + parsed.error;
    return parsed;
  }
  if (source.kind != RemoteSource::Kind::Http) {
    r.error = "the service is off";
    return r;
  }
  const HttpLibrary* http = httpLibrary();
  CURL* curl = http ? http->easyInit() : nullptr;
  if (!curl) {
    r.error = "the HTTP client could not start";
    return r;
  }
  // Shared by the write and progress callbacks through the two DATA options below, so it has to
  // live until perform returns.
  CappedTransfer t;
  t.maxBytes = maxBytes;
  t.cancel = cancel;
  char errorText[CURL_ERROR_SIZE] = {};
  http->setopt(curl, CURLOPT_URL, source.location.c_str());
  http->setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are followed, so their targets are limited too; otherwise the allowed schemes would
  // depend on libcurl's defaults.
  http->setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  http->setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  http->setopt(curl, CURLOPT_MAXREDIRS, 5L);
  http->setopt(curl, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
  http->setopt(curl, CURLOPT_TIMEOUT, totalTimeoutSeconds);
  // Keeps libcurl from using signals for its timeouts, which is unsuitable when transfers run on
  // worker threads.
  http->setopt(curl, CURLOPT_NOSIGNAL, 1L);
  http->setopt(curl, CURLOPT_WRITEFUNCTION, collectCapped);
  http->setopt(curl, CURLOPT_WRITEDATA, &t);
  http->setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  // A length announced above the cap is refused before any byte is read.
  http->setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
  // A server that sends almost nothing for this long is given up on.
  http->setopt(curl, CURLOPT_LOW_SPEED_LIMIT, kRemoteLowSpeedBytesPerSecond);
  http->setopt(curl, CURLOPT_LOW_SPEED_TIME, kRemoteLowSpeedSeconds);
  http->setopt(curl, CURLOPT_XFERINFOFUNCTION, cancelledTransfer);
  http->setopt(curl, CURLOPT_XFERINFODATA, &t);
  // libcurl calls the progress function only when NOPROGRESS is 0; without this line a cancel
  // would go unnoticed.
  http->setopt(curl, CURLOPT_NOPROGRESS, 0L);
  CURLcode code = http->perform(curl);
  long status = 0;
  http->getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  // The handle is released before the result is judged, so the returns below need no cleanup. The
  // status has to be read first, while the handle still exists.
  http->cleanup(curl);
  // Tested before the general failure because an oversized answer also ends with a code other than
  // CURLE_OK, and would otherwise get a less exact message.
  if (t.tooBig || code == CURLE_FILESIZE_EXCEEDED) {
    r.error = "the answer of " + source.location + " is larger than " + std::to_string(maxBytes) +
              " bytes; it was refused";
    return r;
  }
  if (code != CURLE_OK) {
    r.error = std::string("the request to ") + source.location +
              " failed: " + (errorText[0] ? errorText : http->strerror(code));
    return r;
  }
  // For libcurl a 404 page is a completed transfer, so the status needs its own test; otherwise
  // the error page would be parsed as a document.
  if (status < 200 || status >= 300) {
    r.error = "the server answered HTTP " + std::to_string(status) + " for " + source.location;
    return r;
  }
  RemoteFetchResult parsed = parseRemoteDocument(t.body, keep);
  if (!parsed.ok) parsed.error = "the answer of " + source.location + ": " + parsed.error;
  return parsed;
}

LocalRemoteConfig::LocalRemoteConfig(RemoteSource source, std::string activatedFile, Post post,
                                     SystemServices& system)
    : source_(std::move(source)),
      activatedFile_(std::move(activatedFile)),
      post_(std::move(post)),
      system_(system) {
  // Runs before keepOnly can be called, so all kept keys are loaded here and trimmed later.
  loadActivated();
}

// The flag goes up before the first join, so all transfers wind down together. The joins must
// finish before the members go, because workers use post_ through this.
LocalRemoteConfig::~LocalRemoteConfig() {
  cancelled_->store(true);
  for (auto& w : workers_) w.thread.join();
}

// Even an operation whose outcome is already known finishes through post_, so callers see the same
// order of events as with a real fetch.
void LocalRemoteConfig::complete(const std::shared_ptr<AsyncOp>& op, AsyncOp::State state,
                                 std::string error) {
  post_([op, state, error = std::move(error)] {
    op->error = error;
    op->state = state;
  });
}

// Looks only at the kind of source: a missing file or an unreachable server still counts as
// Available and shows up when fetch runs.
std::shared_ptr<AsyncResult<ServiceCheck>> LocalRemoteConfig::checkDependencies() {
  auto op = std::make_shared<AsyncResult<ServiceCheck>>();
  ServiceCheck status =
      source_.kind == RemoteSource::Kind::Off ? ServiceCheck::NotOnDevice : ServiceCheck::Available;
  post_([op, status] {
    op->value = status;
    op->state = AsyncOp::State::Completed;
  });
  return op;
}

// Merges into the earlier defaults: a key given again is replaced, and keys not named keep their
// value.
std::shared_ptr<AsyncOp> LocalRemoteConfig::setDefaults(
    const std::vector<std::pair<std::string, RemoteDefault>>& defaults) {
  for (auto& [key, value] : defaults) defaults_[key] = textOfDefault(value);
  auto op = std::make_shared<AsyncOp>();
  complete(op, AsyncOp::State::Completed);
  return op;
}

// The cache expiry argument is ignored, so each call reads the source again unless the service is
// off.
std::shared_ptr<AsyncOp> LocalRemoteConfig::fetch(double) {
  auto op = std::make_shared<AsyncOp>();
  if (source_.kind == RemoteSource::Kind::Off) {
    complete(op, AsyncOp::State::Faulted, "the service is off");
    return op;
  }
  // Finished workers are collected here, so the list does not grow with each fetch; those still
  // running are left for a later call or the destructor.
  std::erase_if(workers_, [](Worker& w) {
    if (!w.done->load()) return false;
    w.thread.join();  // finished: returns at once
    return true;
  });
  info_.status = LastFetch::Status::Pending;
  // The network library is loaded here, on the main thread, by the first fetch.
  if (source_.kind == RemoteSource::Kind::Http) httpLibrary();
  // The ticket lets a headless run wait for the fetch at the end of a frame.
  std::shared_ptr<background::Ticket> ticket = background::begin();
  auto done = std::make_shared<std::atomic<bool>>(false);
  std::weak_ptr<int> alive = alive_;
  // The worker gets copies of the source, key set and timeouts, so later changes on the main
  // thread do not reach a running fetch. It uses this only to reach post_, which the destructor's
  // join keeps valid.
  std::thread thread([this, op, ticket, done, alive, cancel = cancelled_, source = source_, keep = keep_,
                      connect = connectTimeoutSeconds, total = totalTimeoutSeconds]() mutable {
    RemoteFetchResult result = fetchRemoteDocument(source, connect, total, cancel.get(),
                                                   kRemoteDocumentMaxBytes, keep ? &*keep : nullptr);
    if (!cancel->load()) {
      post_([this, alive, op, result = std::move(result)] {
        // The service may have been destroyed after this was queued; the test must come before any
        // use of a member.
        if (alive.expired()) return;
        if (result.ok) {
          for (auto& w : result.warnings) logWarning("remote configuration: " + source_.location + ": " + w);
          fetched_ = result.values;
          info_.status = LastFetch::Status::Success;
          info_.fetchedAt = nowSeconds();
          op->state = AsyncOp::State::Completed;
        } else {
          // A failure leaves fetched_ and fetchedAt alone, so an earlier success can still be
          // activated and keeps its time.
          info_.status = LastFetch::Status::Failure;
          info_.reason = LastFetch::Reason::Error;
          logWarning("remote configuration: " + result.error);
          op->error = result.error;
          op->state = AsyncOp::State::Faulted;
        }
      });
    }
    // Released after the post, so whoever waits on the ticket finds the completion already queued.
    // done comes last, which keeps the join in fetch short.
    ticket.reset();
    done->store(true);
  });
  workers_.push_back({std::move(thread), std::move(done)});
  return op;
}

std::shared_ptr<AsyncOp> LocalRemoteConfig::activate() {
  if (fetched_) {
    activated_ = std::move(*fetched_);
    // A moved-from optional still counts as set; without the reset a second activate would replace
    // the good values with what the move left behind.
    fetched_.reset();
    saveActivated();
  }
  auto op = std::make_shared<AsyncOp>();
  complete(op, AsyncOp::State::Completed);
  return op;
}

// The document is chosen as a whole, not key by key. With a=1 activated, a=2 and b=3 bundled and a
// default of b=4, b reads "4". An unknown key gives an empty text.
std::string LocalRemoteConfig::value(const std::string& key) const {
  // The bundled document stands in for a document until one is fetched or kept.
  const auto& document = activated_.empty() ? bundled_ : activated_;
  if (auto it = document.find(key); it != document.end()) return it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return "";
}

LastFetch LocalRemoteConfig::lastFetch() const {
  return info_;
}

// Does not touch fetched_ or bundled_, and a running fetch keeps the key set it started with, so
// call this before useBundled and fetch to have them filtered.
void LocalRemoteConfig::keepOnly(RemoteKeys keys) {
  // Values kept by a version that took every key are trimmed now and
  // written back trimmed at the next activation.
  std::size_t dropped = std::erase_if(activated_, [&](const auto& kv) { return !keys.contains(kv.first); });
  keep_ = std::move(keys);
  if (dropped > 0) {
    logWarning("remote configuration: " + std::to_string(dropped) +
               " kept value(s) of keys the game does not read were dropped");
    saveActivated();
  }
}

// Reads on the calling thread, so the caller waits for it. On failure the earlier bundled values
// stay as they were.
void LocalRemoteConfig::useBundled(const std::string& file) {
  RemoteFetchResult read = fetchRemoteDocument(RemoteSource::parse(file), 1, 1, nullptr,
                                               kRemoteDocumentMaxBytes, keep_ ? &*keep_ : nullptr);
  if (!read.ok) {
    logWarning("remote configuration: the bundled values in " + file + " cannot be read: " + read.error);
    return;
  }
  bundled_ = std::move(read.values);
}

void LocalRemoteConfig::loadActivated() {
  if (activatedFile_.empty()) return;
  // Kept values come from answers within the size cap; a far larger file
  // (left by an older version) is not read at every start.
  std::error_code ec;
  // The limit is 4 x 8 MiB = 32 MiB. A missing file sets ec, skips this test and is handled by the
  // read below.
  if (auto size = std::filesystem::file_size(activatedFile_, ec); !ec && size > 4 * kRemoteDocumentMaxBytes) {
    logWarning("remote configuration: the values kept in " + activatedFile_ + " take " +
               std::to_string(size) + " bytes, more than any answer taken; they were ignored");
    return;
  }
  std::string why;
  std::optional<std::string> text = readWholeFile(activatedFile_, &why, 4 * kRemoteDocumentMaxBytes);
  if (!text) {
    // None yet is the first run; anything else is said.
    if (why != "no such file")
      logWarning("remote configuration: the values kept on this device cannot be read: " + activatedFile_ +
                 " " + why);
    return;
  }
  std::optional<nlohmann::json> doc = parseJsonText<nlohmann::json>(*text, JsonComments::Refused, nullptr);
  if (!doc || !doc->is_object()) {
    logWarning("remote configuration: the values kept on this device in " + activatedFile_ +
               " are damaged and were ignored");
    return;
  }
  // Members of the wrong kind are passed over one by one, so a partly usable file still gives its
  // text values, and a missing fetchTime leaves the initial time.
  if (auto values = doc->find("values"); values != doc->end() && values->is_object())
    for (auto& [k, v] : values->items())
      if (v.is_string()) activated_[k] = v.get<std::string>();
  if (auto at = doc->find("fetchTime"); at != doc->end() && at->is_number())
    info_.fetchedAt = at->get<double>();
}

// Writes the same two members that loadActivated reads, so change both together. If the write
// fails, the values in memory stay in use for this run.
void LocalRemoteConfig::saveActivated() const {
  if (activatedFile_.empty()) return;
  nlohmann::json doc;
  doc["fetchTime"] = info_.fetchedAt;
  doc["values"] = activated_;
  if (!system_.writeFile(activatedFile_, doc.dump()))
    logWarning("remote configuration: the activated values could not be kept in " + activatedFile_);
}

}  // namespace sino
