// The analytics service: log an event with a name and parameters. The
// service's own event and parameter names, which the game uses beside its
// own, are the constants below.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sino {

namespace analytics_names {
inline constexpr const char* levelStart = "level_start";
inline constexpr const char* levelEnd = "level_end";
inline constexpr const char* share = "share";
inline constexpr const char* postScore = "post_score";
inline constexpr const char* spendVirtualCurrency = "currency_spent";
inline constexpr const char* level = "level";
inline constexpr const char* levelName = "level_name";
inline constexpr const char* itemName = "item_name";
inline constexpr const char* score = "score";
inline constexpr const char* creativeName = "creative";
}  // namespace analytics_names

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  // Fire and forget.
  virtual void logEvent(const std::string& name,
                        const std::vector<std::pair<std::string, std::string>>& parameters) = 0;
};

}  // namespace sino
