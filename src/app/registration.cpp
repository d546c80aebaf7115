/*
 * Fills one registry with the classes of the engine and the game: each describe function adds its
 * own group, and the classes of the local service backends follow one by one, each under the name
 * it will be looked up by.
 */
#include "app/registration.h"

#include "backends/local_services/ad_overlay.h"
#include "backends/local_services/review_card.h"
#include "backends/local_services/share_toast.h"
#include "engine/builtin_classes.h"
#include "pad/register.h"
#include "quiz/register.h"
#include "services/register.h"
#include "shell/register.h"
#include "ui/register.h"

namespace sino {

void describeAllClasses(Registry& reg) {
  describeEngineClasses(reg);
  describeShell(reg);
  describeServices(reg);
  describeQuiz(reg);
  describePad(reg);
  describeUi(reg);
  reg.add("AdOverlay", AdOverlay::describe);
  reg.add("AdOverlay.Juego", AdOverlay::Juego::describe);
  reg.add("ReviewCard", ReviewCard::describe);
  reg.add("ShareToast", ShareToast::describe);
}

}  // namespace sino
