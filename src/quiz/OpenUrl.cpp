/*
 * Hands the stored link to the system, or logs a warning naming the object's path when the link is
 * empty.
 */
#include "quiz/OpenUrl.h"

#include "api/describe.h"
#include "api/system.h"

namespace sino {

void OpenUrl::AbrirUrl() {
  if (urlLink.empty()) return logWarning("OpenUrl en " + object()->path() + ": sin urlLink");
  scene().services().system().openLink(urlLink);
}

void OpenUrl::describe(Describe<OpenUrl>& d) {
  d.field<&OpenUrl::urlLink>("urlLink").op<&OpenUrl::AbrirUrl>("AbrirUrl");
}

}  // namespace sino
