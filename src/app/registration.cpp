#include "app/registration.h"

#include "engine/builtin_classes.h"
#include "quiz/register.h"
#include "services/register.h"
#include "shell/register.h"

namespace sino {

void describeAllClasses(Registry& reg) {
  if (!reg.classes().empty()) return;
  describeEngineClasses(reg);
  describeShell(reg);
  describeServices(reg);
  describeQuiz(reg);
}

}  // namespace sino
