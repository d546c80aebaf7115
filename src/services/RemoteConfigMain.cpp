#include "services/RemoteConfigMain.h"

namespace sino {

RemoteConfigMain* RemoteConfigMain::instance = nullptr;

void RemoteConfigMain::OnDestroy() {
  if (instance == this) instance = nullptr;
}

}  // namespace sino
