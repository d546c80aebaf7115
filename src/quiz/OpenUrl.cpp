#include "quiz/OpenUrl.h"

#include "platform/describe.h"
#include "platform/system.h"

namespace sino {

// A link refused when it was set is empty: nothing to open.
void OpenUrl::AbrirUrl() {
  if (!urlLink.empty()) system().openLink(urlLink);
}

void OpenUrl::describe(Describe<OpenUrl>& d) {
  d.field<&OpenUrl::urlLink>("urlLink")
      .op<&OpenUrl::AbrirUrl>("AbrirUrl");
}

}  // namespace sino
