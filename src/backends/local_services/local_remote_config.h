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

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/remote_config.h"

namespace sino {

struct RemoteSource {
  enum class Kind { Off, File, Http } kind = Kind::Off;
  std::string location;
  // "off", an http:// or https:// address, or a file path.
  static RemoteSource parse(const std::string& text);
};

struct RemoteFetchResult {
  bool ok = false;
  std::string error;  // what went wrong, for the log
  std::map<std::string, std::string> values;
};

// Reads the document at `source` (blocking; run it off the main thread).
RemoteFetchResult fetchRemoteDocument(const RemoteSource& source, long connectTimeoutSeconds,
                                      long totalTimeoutSeconds);
// Parses a document of keys; ok is false with a reason when it is not one.
RemoteFetchResult parseRemoteDocument(const std::string& text);

class LocalRemoteConfig : public RemoteConfigService {
 public:
  using Post = std::function<void(std::function<void()>)>;

  // `post` hands work to the main thread; `activatedFile` keeps activated
  // values between runs (empty: not kept).
  LocalRemoteConfig(RemoteSource source, std::string activatedFile, Post post);
  ~LocalRemoteConfig() override;

  std::shared_ptr<AsyncResult<DependencyStatus>> CheckAndFixDependencies() override;
  std::shared_ptr<AsyncOp> SetDefaults(const std::vector<std::pair<std::string, RemoteDefault>>& defaults) override;
  std::shared_ptr<AsyncOp> FetchAsync(double cacheExpirySeconds) override;
  std::shared_ptr<AsyncOp> ActivateAsync() override;
  std::string GetValue(const std::string& key) const override;
  ConfigInfo Info() const override;

  long connectTimeoutSeconds = 5;
  long totalTimeoutSeconds = 10;

 private:
  void complete(const std::shared_ptr<AsyncOp>& op, AsyncOp::State state, std::string error = "");
  void loadActivated();
  void saveActivated() const;

  RemoteSource source_;
  std::string activatedFile_;
  Post post_;
  std::map<std::string, std::string> defaults_;
  std::map<std::string, std::string> activated_;
  std::optional<std::map<std::string, std::string>> fetched_;
  ConfigInfo info_;
  std::thread worker_;
};

}  // namespace sino
