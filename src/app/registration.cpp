#include "app/registration.h"

#include "backends/local_services/ad_overlay.h"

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
  reg.component<AdOverlay>("AdOverlay")
      .field<&AdOverlay::card>("card")
      .field<&AdOverlay::unitLabel>("unitLabel")
      .field<&AdOverlay::videoCaption>("videoCaption")
      .field<&AdOverlay::countdown>("countdown")
      .field<&AdOverlay::closeControl>("closeControl")
      .field<&AdOverlay::banner>("banner")
      .field<&AdOverlay::bannerUnitLabel>("bannerUnitLabel")
      .op<&AdOverlay::Close>("Close");
}

}  // namespace sino
