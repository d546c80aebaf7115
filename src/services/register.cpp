#include "services/register.h"

#include "services/AdScript.h"
#include "services/ApareceBanner.h"
#include "services/BotonReward.h"
#include "services/ContadorReward.h"
#include "services/GestorRecompensas.h"
#include "services/RemoteConfigMain.h"
#include "services/ShareScript.h"

namespace sino {

void describeServices(Registry& reg) {
  reg.add("RemoteConfigMain", RemoteConfigMain::describe);
  reg.add("AdScript", AdScript::describe);
  reg.add("ApareceBanner", ApareceBanner::describe);
  reg.add("BotonReward", BotonReward::describe);
  reg.add("ContadorReward", ContadorReward::describe);
  reg.add("GestorRecompensas", GestorRecompensas::describe);
  reg.add("ShareScript", ShareScript::describe);
}

}  // namespace sino
