// The remote configuration service, served from a JSON document of keys: a
// file, an http(s) address fetched with libcurl, or nothing ("off": the
// service is unavailable on the device). The document is one JSON object
// whose members are the keys; each value is a string or a number, read
// through its text form.
//
// Fetching runs on a worker thread and never blocks the frame loop; every
// completion is handed to the main thread. Activated values are kept in the
// data folder, so a failed fetch on a later run activates the values last
// fetched on this device.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "api/remote_config.h"
#include "api/system.h"

namespace sino {

struct RemoteSource {
  enum class Kind { Off, File, Http } kind = Kind::Off;
  std::string location;
  // "off", an http:// or https:// address, or a file path.
  static RemoteSource parse(const std::string& text);
};

struct RemoteFetchResult {
  bool ok = false;
  std::string error;                  // what went wrong, for the log
  std::vector<std::string> warnings;  // keys left out, for the log
  std::map<std::string, std::string> values;
};

// The largest remote document taken over http: a longer answer is refused,
// whatever its headers say, and the values kept before stay in use.
inline constexpr std::size_t kRemoteDocumentMaxBytes = std::size_t{8} << 20;
// An http transfer slower than this many bytes a second for this many
// seconds is given up on (a server that drips or stops sending).
inline constexpr long kRemoteLowSpeedBytesPerSecond = 64;
inline constexpr long kRemoteLowSpeedSeconds = 4;

// The keys a document is read for; the others are dropped as it is parsed.
using RemoteKeys = std::set<std::string, std::less<>>;

// Reads the document at `source` (blocking; run it off the main thread).
// An http transfer gives up soon after `*cancel` turns true. With `keep`,
// only those keys are taken (see parseRemoteDocument).
RemoteFetchResult fetchRemoteDocument(const RemoteSource& source, long connectTimeoutSeconds,
                                      long totalTimeoutSeconds, const std::atomic<bool>* cancel = nullptr,
                                      std::size_t maxBytes = kRemoteDocumentMaxBytes,
                                      const RemoteKeys* keep = nullptr);
// Parses a document of keys; ok is false with a reason when it is not one.
// With `keep`, other keys are dropped unread and one warning says how many.
RemoteFetchResult parseRemoteDocument(const std::string& text, const RemoteKeys* keep = nullptr);

class LocalRemoteConfig : public RemoteConfigService {
 public:
  using Post = std::function<void(std::function<void()>)>;

  // `post` hands work to the main thread; `activatedFile` keeps activated
  // values between runs (empty: not kept), written through `system`, which
  // outlives the service.
  LocalRemoteConfig(RemoteSource source, std::string activatedFile, Post post, SystemServices& system);
  // Cancels the transfers in flight and waits for their workers; destroy
  // the service before whatever `post` hands work to.
  ~LocalRemoteConfig() override;

  std::shared_ptr<AsyncResult<ServiceCheck>> checkDependencies() override;
  std::shared_ptr<AsyncOp> setDefaults(
      const std::vector<std::pair<std::string, RemoteDefault>>& defaults) override;
  std::shared_ptr<AsyncOp> fetch(double cacheExpirySeconds) override;
  std::shared_ptr<AsyncOp> activate() override;
  std::string value(const std::string& key) const override;
  LastFetch lastFetch() const override;
  // The keys the game reads: fetched documents and the values kept on the
  // device hold only these from now on, so a document flooded with other
  // keys costs nothing at later starts. Until called, every key is kept.
  void keepOnly(RemoteKeys keys);
  // The document shipped with the game: it stands in for the fetched one
  // until a document is fetched and activated or found kept on the device,
  // so a first run whose fetch is late or fails still runs on real prices.
  void useBundled(const std::string& file);

  long connectTimeoutSeconds = 5;
  long totalTimeoutSeconds = 10;

 private:
  void complete(const std::shared_ptr<AsyncOp>& op, AsyncOp::State state, std::string error = "");
  void loadActivated();
  void saveActivated() const;

  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };

  RemoteSource source_;
  std::string activatedFile_;
  Post post_;
  SystemServices& system_;
  // Read by workers' transfers: set when the service goes away, so that a
  // transfer in flight ends at once rather than at its timeout.
  std::shared_ptr<std::atomic<bool>> cancelled_ = std::make_shared<std::atomic<bool>>(false);
  // Lives as long as the service; completions posted to the main thread
  // hold it weakly and do nothing once the service is gone.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  std::optional<RemoteKeys> keep_;
  std::map<std::string, std::string> defaults_;
  std::map<std::string, std::string> activated_;
  std::map<std::string, std::string> bundled_;
  std::optional<std::map<std::string, std::string>> fetched_;
  LastFetch info_;
  // A fetch asked for while another is in flight gets a worker of its own:
  // the main thread never waits for a transfer.
  std::vector<Worker> workers_;
};

}  // namespace sino
