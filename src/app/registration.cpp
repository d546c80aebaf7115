#include "app/registration.h"

#include "backends/local_services/ad_overlay.h"

#include "engine/builtin_classes.h"
#include "pad/register.h"
#include "quiz/register.h"
#include "services/register.h"
#include "shell/register.h"

namespace sino {

void describeAllClasses(Registry& reg) {
  describeEngineClasses(reg);
  describeShell(reg);
  describeServices(reg);
  describeQuiz(reg);
  describePad(reg);
  reg.add("AdOverlay", AdOverlay::describe);
}

}  // namespace sino
