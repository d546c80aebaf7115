/*
 * Ties each services class to a registry name by handing over its static describe function, one
 * entry per class.
 */
#include "services/register.h"

#include "services/AdScript.h"
#include "services/AnalyticsEvents.h"
#include "services/ApareceBanner.h"
#include "services/AppReview.h"
#include "services/BotonReward.h"
#include "services/ContadorReward.h"
#include "services/CrossPromoItem.h"
#include "services/GestorRecompensas.h"
#include "services/MoreGames.h"
#include "services/MoreGamesBuilder.h"
#include "services/RemoteConfigMain.h"
#include "services/ShareScript.h"

namespace sino {

void describeServices(Registry& reg) {
  // The function itself is passed, not the result of a call, so the registry can run it with a
  // Describe object of its own.
  reg.add("RemoteConfigMain", RemoteConfigMain::describe);
  reg.add("AdScript", AdScript::describe);
  reg.add("ApareceBanner", ApareceBanner::describe);
  reg.add("BotonReward", BotonReward::describe);
  reg.add("ContadorReward", ContadorReward::describe);
  reg.add("GestorRecompensas", GestorRecompensas::describe);
  reg.add("AnalyticsEvents", AnalyticsEvents::describe);
  reg.add("AppReview", AppReview::describe);
  reg.add("ShareScript", ShareScript::describe);
  reg.add("CrossPromoItem", CrossPromoItem::describe);
  // A nested type is entered as outer name, dot, own name; this keeps the Item here apart from
  // "MoreGamesBuilder.Item".
  reg.add("CrossPromoItem.Item", CrossPromoItem::Item::describe);
  reg.add("MoreGames", MoreGames::describe);
  reg.add("MoreGamesBuilder", MoreGamesBuilder::describe);
  reg.add("MoreGamesBuilder.Item", MoreGamesBuilder::Item::describe);
  reg.add("MoreGamesBuilder.notInternetCase", MoreGamesBuilder::notInternetCase::describe);
}

}  // namespace sino
