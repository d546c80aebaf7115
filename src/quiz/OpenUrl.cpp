#include "quiz/OpenUrl.h"

#include "platform/system.h"

namespace sino {

void OpenUrl::AbrirUrl() { system().openLink(urlLink); }

}  // namespace sino
