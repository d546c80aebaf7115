#include "services/register.h"

#include "services/RemoteConfigMain.h"

namespace sino {

namespace {

void describeRemoteConfigMain(Registry& reg) {
  using R = RemoteConfigMain;
  reg.component<R>("RemoteConfigMain")
      .field<&R::activarTiempoGenerico>("activarTiempoGenerico")
      .field<&R::activarBotonShop>("activarBotonShop")
      .field<&R::monedasRewardShop>("monedasRewardShop")
      .field<&R::frecuenciaAnuncios>("frecuenciaAnuncios")
      .field<&R::frecuenciaNivelesPremio>("frecuenciaNivelesPremio")
      .field<&R::tiempoExtraComodin>("tiempoExtraComodin")
      .field<&R::maximoPreguntas>("maximoPreguntas")
      .field<&R::test>("test")
      .field<&R::publicidad_test>("publicidad_test")
      .field<&R::monedasRecompensaNivel>("monedasRecompensaNivel")
      .field<&R::recompensaComodinQuitarUno>("recompensaComodinQuitarUno")
      .field<&R::recompensaComodinVer>("recompensaComodinVer")
      .field<&R::recompensaComodinTiempo>("recompensaComodinTiempo")
      .field<&R::precioComodinQuitar>("precioComodinQuitar")
      .field<&R::precioCompodinTiempo>("precioCompodinTiempo")
      .field<&R::precioCompodinVer>("precioCompodinVer")
      .field<&R::precioCorazones>("precioCorazones")
      .field<&R::order>("order")
      .field<&R::holderOrder>("holderOrder")
      .field<&R::cambiarOrden>("cambiarOrden")
      .field<&R::TextDisclaimerEng>("TextDisclaimerEng")
      .field<&R::TextDisclaimerSpain>("TextDisclaimerSpain")
      .field<&R::urlUpdate>("urlUpdate")
      .field<&R::version>("version")
      .field<&R::moreGames>("moreGames")
      .field<&R::preguntasTxT>("preguntasTxT")
      .field<&R::preguntasTxtTarlo>("preguntasTxtTarlo")
      .field<&R::updateValues>("updateValues")
      .field<&R::urlTienda>("urlTienda")
      .op<&R::DisplayData>("DisplayData");
}

}  // namespace

void describeServices(Registry& reg) { describeRemoteConfigMain(reg); }

}  // namespace sino
