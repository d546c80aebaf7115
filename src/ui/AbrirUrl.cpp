/*
 * Hands the layout's address to the system; an empty one opens nothing and logs a warning that
 * names the object's path.
 */
#include "ui/AbrirUrl.h"

#include "api/describe.h"
#include "api/system.h"

namespace sino {

void AbrirUrl::OpenUrl() {
  if (direccionUrl.empty()) return logWarning("AbrirUrl en " + object()->path() + ": sin direccionUrl");
  scene().services().system().openLink(direccionUrl);
}

void AbrirUrl::describe(Describe<AbrirUrl>& d) {
  d.field<&AbrirUrl::direccionUrl>("direccionUrl").op<&AbrirUrl::OpenUrl>("OpenUrl");
}

}  // namespace sino
