// The remote configuration service: a document of keys fetched from the
// maker's server, with defaults, activation and last-fetch information.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/async.h"

namespace sino {

enum class DependencyStatus { Available = 0, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailablePermission, UnavailableUpdateRequired, UnavailableUpdating, UnavailableOther };
std::string dependencyStatusName(DependencyStatus status);

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
  double throttledEndTime = 0;  // seconds since the epoch
  double fetchTime = 0;         // seconds since the epoch of the last successful fetch
};

// A default value: text, a 32-bit number, or a list of texts.
using RemoteDefault = std::variant<std::string, std::int32_t, std::vector<std::string>>;

class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;
  virtual std::shared_ptr<AsyncResult<DependencyStatus>> CheckAndFixDependencies() = 0;
  virtual std::shared_ptr<AsyncOp> SetDefaults(const std::vector<std::pair<std::string, RemoteDefault>>& defaults) = 0;
  virtual std::shared_ptr<AsyncOp> FetchAsync(double cacheExpirySeconds) = 0;
  virtual std::shared_ptr<AsyncOp> ActivateAsync() = 0;
  // The value as text: the activated fetched value, else the default, else "".
  virtual std::string GetValue(const std::string& key) const = 0;
  virtual ConfigInfo Info() const = 0;
};

RemoteConfigService& remoteConfig();
void installRemoteConfig(RemoteConfigService* service);

}  // namespace sino
