#include "app/registration.h"

#include "backends/local_services/ad_overlay.h"

#include "engine/builtin_classes.h"
#include "quiz/register.h"
#include "services/register.h"
#include "shell/register.h"

namespace sino {

namespace {

void describeAdOverlay(Describe<AdOverlay>& d) {
  d.field<&AdOverlay::card>("card")
      .field<&AdOverlay::unitLabel>("unitLabel")
      .field<&AdOverlay::videoCaption>("videoCaption")
      .field<&AdOverlay::countdown>("countdown")
      .field<&AdOverlay::closeControl>("closeControl")
      .field<&AdOverlay::banner>("banner")
      .field<&AdOverlay::bannerUnitLabel>("bannerUnitLabel")
      .op<&AdOverlay::Close>("Close");
}

}  // namespace

void describeAllClasses(Registry& reg) {
  describeEngineClasses(reg);
  describeShell(reg);
  describeServices(reg);
  describeQuiz(reg);
  reg.add("AdOverlay", describeAdOverlay);
}

}  // namespace sino
