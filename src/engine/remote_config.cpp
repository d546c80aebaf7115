/*
 * Gives a service check result's name, spelled like its enumerator, with "Other" also returned for
 * a value outside the listed ones.
 */
#include "api/remote_config.h"

namespace sino {

std::string serviceCheckName(ServiceCheck check) {
  switch (check) {
    case ServiceCheck::Available:
      return "Available";
    case ServiceCheck::NotOnDevice:
      return "NotOnDevice";
    case ServiceCheck::Disabled:
      return "Disabled";
    case ServiceCheck::NeedsUpdate:
      return "NeedsUpdate";
    case ServiceCheck::Other:
      return "Other";
  }
  return "Other";
}

}  // namespace sino
