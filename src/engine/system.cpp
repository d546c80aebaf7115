/*
 * Formats the current time in the local time zone as a zero-padded year-month-day string.
 */
#include "api/system.h"

#include <chrono>
#include <ctime>

namespace sino {

std::string SystemServices::today() const {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  // Ten characters and the terminator fit for four-digit years.
  char buffer[16];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%d", &local);
  return buffer;
}

}  // namespace sino
