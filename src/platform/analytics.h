// The analytics service: log an event with a name and parameters.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sino {

namespace analytics_names {
inline constexpr const char* kEventLevelStart = "level_start";
inline constexpr const char* kEventLevelEnd = "level_end";
inline constexpr const char* kEventShare = "share";
inline constexpr const char* kEventPostScore = "post_score";
inline constexpr const char* kParameterLevel = "level";
inline constexpr const char* kParameterLevelName = "level_name";
inline constexpr const char* kParameterItemName = "item_name";
inline constexpr const char* kParameterScore = "score";
}  // namespace analytics_names

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  // Fire and forget.
  virtual void LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& parameters) = 0;
};

AnalyticsService& analytics();
void installAnalytics(AnalyticsService* service);

}  // namespace sino
