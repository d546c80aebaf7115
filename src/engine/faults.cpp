/*
 * Logs a fault first, then hands the same message to the single installed handler, if there is
 * one.
 */
#include "engine/faults.h"

#include "api/faults.h"
#include "api/system.h"

namespace sino {

namespace {
FaultHandler g_handler;
}

void setFaultHandler(FaultHandler handler) {
  g_handler = std::move(handler);
}

void reportFault(std::string_view message) {
  logError(std::string("FAULT: ") + std::string(message));
  if (g_handler) g_handler(message);
}

}  // namespace sino
