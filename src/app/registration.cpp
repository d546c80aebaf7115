#include "app/registration.h"

#include "engine/builtin_classes.h"
#include "shell/register.h"

namespace sino {

void describeAllClasses(Registry& reg) {
  if (!reg.classes().empty()) return;
  describeEngineClasses(reg);
  describeShell(reg);
}

}  // namespace sino
