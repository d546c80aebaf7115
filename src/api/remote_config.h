// The remote configuration service: a document of keys fetched from the
// maker's server, with defaults, activation and last-fetch information.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "api/async.h"

namespace sino {

// Whether the service can run on this device: 0 when it can, else the reason it cannot.
enum class ServiceCheck { Available = 0, NotOnDevice, Disabled, NeedsUpdate, Other };
std::string serviceCheckName(ServiceCheck check);

// What became of the latest fetch.
struct LastFetch {
  enum class Status { Success, Failure, Pending };
  enum class Reason { None, Throttled, Error };  // why it failed
  Status status = Status::Pending;
  Reason reason = Reason::None;
  double throttledUntil = 0;  // seconds since the epoch
  double fetchedAt = 0;       // seconds since the epoch of the last successful fetch
};

// A default value: text, a 32-bit number, or a list of texts.
using RemoteDefault = std::variant<std::string, std::int32_t, std::vector<std::string>>;

class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;
  virtual std::shared_ptr<AsyncResult<ServiceCheck>> checkDependencies() = 0;
  virtual std::shared_ptr<AsyncOp> setDefaults(
      const std::vector<std::pair<std::string, RemoteDefault>>& defaults) = 0;
  virtual std::shared_ptr<AsyncOp> fetch(double cacheExpirySeconds) = 0;
  virtual std::shared_ptr<AsyncOp> activate() = 0;
  // The value as text: the activated fetched value, else the default, else "".
  virtual std::string value(const std::string& key) const = 0;
  virtual LastFetch lastFetch() const = 0;
};

}  // namespace sino
