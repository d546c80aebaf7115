#include "services/register.h"

#include "services/AdScript.h"
#include "services/ApareceBanner.h"
#include "services/BotonReward.h"
#include "services/ContadorReward.h"
#include "services/GestorRecompensas.h"
#include "services/RemoteConfigMain.h"

namespace sino {

namespace {

void describeRemoteConfigMain(Describe<RemoteConfigMain>& d) {
  using R = RemoteConfigMain;
  d.field<&R::activarTiempoGenerico>("activarTiempoGenerico")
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

void describeAdScript(Describe<AdScript>& d) {
  using A = AdScript;
  d.field<&A::test>("test")
      .field<&A::activarContador>("activarContador")
      .field<&A::frecuenciaAnuncios>("frecuenciaAnuncios")
      .field<&A::contadorAnuncios>("contadorAnuncios")
      .field<&A::puedeMostrarInterstitial>("puedeMostrarInterstitial")
      .field<&A::banner_id>("banner_id")
      .field<&A::interstitial_Ad_ID>("interstitial_Ad_ID")
      .field<&A::rewardedAd_ID>("rewardedAd_ID")
      .field<&A::banner_id_Test>("banner_id_Test")
      .field<&A::interstitial_Ad_Test>("interstitial_Ad_Test")
      .field<&A::rewardedAd_Test>("rewardedAd_Test")
      .field<&A::botonRewardTemporal>("botonRewardTemporal")
      .field<&A::keyBotonTemporal>("keyBotonTemporal")
      .field<&A::activadoBanner>("activadoBanner")
      .field<&A::banner_id_Reserva>("banner_id_Reserva")
      .field<&A::interstitial_Ad_ID_Reserva>("interstitial_Ad_ID_Reserva")
      .field<&A::rewardedAd_ID_Reserva>("rewardedAd_ID_Reserva")
      .field<&A::keyRecompensaPendiente>("keyRecompensaPendiente")
      .op<&A::Empieza>("Empieza")
      .op<&A::VerPublicidad>("VerPublicidad")
      .op<&A::Display_Banner>("Display_Banner")
      .op<&A::RemoveBanner>("RemoveBanner")
      .op<&A::ShowInterstitial>("ShowInterstitial")
      .op<&A::ShowInterstitialDirect>("ShowInterstitialDirect")
      .op<&A::ShowRewardedVideo>("ShowRewardedVideo")
      .op<&A::RecompensaDeVideo>("RecompensaDeVideo");
}

void describeApareceBanner(Describe<ApareceBanner>& d) {
  d.field<&ApareceBanner::banner>("banner")
      .field<&ApareceBanner::sonido>("sonido")
      .field<&ApareceBanner::audioSource>("audioSource")
      .op<&ApareceBanner::Aparece>("Aparece");
}

void describeBotonReward(Describe<BotonReward>& d) {
  using B = BotonReward;
  d.enumeration<REWARD>({{"UNA_VEZ", REWARD::UNA_VEZ}, {"MUCHAS", REWARD::MUCHAS}})
      .field<&B::tipoReward>("tipoReward")
      .field<&B::haRecompensado>("haRecompensado")
      .field<&B::keyRewardBoton>("keyRewardBoton")
      .field<&B::iconoReward>("iconoReward")
      .field<&B::quitarIconoReward>("quitarIconoReward")
      .field<&B::AccionBotonDesbloqueado>("AccionBotonDesbloqueado")
      .op<&B::CompruebaBoton>("CompruebaBoton");
}

void describeContadorReward(Describe<ContadorReward>& d) {
  using C = ContadorReward;
  d.field<&C::rewardCount>("rewardCount")
      .field<&C::keyRewardCount>("keyRewardCount")
      .field<&C::textCount>("textCount")
      .op<&C::SumaReward>("SumaReward");
}

void describeGestorRecompensas(Describe<GestorRecompensas>& d) {
  using G = GestorRecompensas;
  d.field<&G::objetoIconoPopRecompensa>("objetoIconoPopRecompensa")
      .field<&G::text_MonedasConseguidas>("text_MonedasConseguidas")
      .field<&G::iconoCompraReward>("iconoCompraReward")
      .op<&G::RewardVideoVer>("RewardVideoVer")
      .op<&G::RewardVideoQuitar>("RewardVideoQuitar")
      .op<&G::RewardVideoTiempo>("RewardVideoTiempo")
      .op<&G::RecompensaVideoShop>("RecompensaVideoShop")
      .op<&G::OtorgaMonedas>("OtorgaMonedas")
      .op<&G::VideoRewardShop>("VideoRewardShop")
      .op<&G::MonedasShopVideo>("MonedasShopVideo");
}

}  // namespace

void describeServices(Registry& reg) {
  reg.add("RemoteConfigMain", describeRemoteConfigMain);
  reg.add("AdScript", describeAdScript);
  reg.add("ApareceBanner", describeApareceBanner);
  reg.add("BotonReward", describeBotonReward);
  reg.add("ContadorReward", describeContadorReward);
  reg.add("GestorRecompensas", describeGestorRecompensas);
}

}  // namespace sino
