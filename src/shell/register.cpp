#include "shell/register.h"

#include "quiz/Enumeraciones.h"
#include "shell/BotonConmutaIdioma.h"
#include "shell/BotonIdioma.h"
#include "shell/BuscaSoundSource.h"
#include "shell/CambiaIdioma.h"
#include "shell/IniciandoApp.h"
#include "shell/NumeroMonedas.h"
#include "shell/NumeroVidas.h"
#include "shell/ValorMonedasShop.h"
#include "shell/ValorTiempo.h"

namespace sino {

namespace {

void describeIniciandoApp(Describe<IniciandoApp>& d) {
  using A = IniciandoApp;
  d.enumeration<TIPO_CRONOMETRO>({{"ASCENDENTE", TIPO_CRONOMETRO::ASCENDENTE},
                                  {"DESCENDENTE", TIPO_CRONOMETRO::DESCENDENTE}})
      .field<&A::numeroMonedas>("numeroMonedas")
      .field<&A::numeroVidas>("numeroVidas")
      .field<&A::comodinTiempoNumero>("comodinTiempoNumero")
      .field<&A::comodinQuitarUnoNumero>("comodinQuitarUnoNumero")
      .field<&A::comodinVerNumero>("comodinVerNumero")
      .field<&A::countPremio>("countPremio")
      .field<&A::idioma>("idioma")
      .field<&A::aceptadaPolitica>("aceptadaPolitica")
      .field<&A::keyComodinTiempo>("keyComodinTiempo")
      .field<&A::keyComodinQuitarUno>("keyComodinQuitarUno")
      .field<&A::keyComodinVer>("keyComodinVer")
      .field<&A::keyVidas>("keyVidas")
      .field<&A::keyMonedas>("keyMonedas")
      .field<&A::keyContadorPremio>("keyContadorPremio")
      .field<&A::keyMusic>("keyMusic")
      .field<&A::keySound>("keySound")
      .field<&A::keyIdioma>("keyIdioma")
      .field<&A::keyPolitica>("keyPolitica")
      .field<&A::valorComodinTiempo>("valorComodinTiempo")
      .field<&A::valorComodinQuitarUno>("valorComodinQuitarUno")
      .field<&A::valorComodinVer>("valorComodinVer")
      .field<&A::rewardComodinTiempo>("rewardComodinTiempo")
      .field<&A::rewardComodinQuitarUno>("rewardComodinQuitarUno")
      .field<&A::rewardComodinVer>("rewardComodinVer")
      .field<&A::valorCorazones>("valorCorazones")
      .field<&A::valorMonedasRewardShop>("valorMonedasRewardShop")
      .field<&A::monedasRecompensaNivel>("monedasRecompensaNivel")
      .field<&A::monedasRecompensaNivelTemp>("monedasRecompensaNivelTemp")
      .field<&A::tiempoExtraComodin>("tiempoExtraComodin")
      .field<&A::tiempoNivel>("tiempoNivel")
      .field<&A::frecuenciaPremioNivel>("frecuenciaPremioNivel")
      .field<&A::pantallasJuego>("pantallasJuego")
      .field<&A::pantallaActivada>("pantallaActivada")
      .field<&A::pantallaLogo>("pantallaLogo")
      .field<&A::pantallaPolitica>("pantallaPolitica")
      .field<&A::PantallaUpdate>("PantallaUpdate")
      .field<&A::pantallaCargando>("pantallaCargando")
      .field<&A::pantallaMenu>("pantallaMenu")
      .field<&A::pantallaJuego>("pantallaJuego")
      .field<&A::pantallaPasoNivel>("pantallaPasoNivel")
      .field<&A::pantallaFalloTarlo>("pantallaFalloTarlo")
      .field<&A::pantallaPerder>("pantallaPerder")
      .field<&A::pantallaWinFinal>("pantallaWinFinal")
      .field<&A::pantallaSettingsMenu>("pantallaSettingsMenu")
      .field<&A::pantallaNiveles>("pantallaNiveles")
      .field<&A::pantallaPasoNivelTarlo>("pantallaPasoNivelTarlo")
      .field<&A::popupSettingsMenu>("popupSettingsMenu")
      .field<&A::popupCortesiaSalir>("popupCortesiaSalir")
      .field<&A::popupReset>("popupReset")
      .field<&A::popupShop>("popupShop")
      .field<&A::popupRecompensaMonedas>("popupRecompensaMonedas")
      .field<&A::popupIdiomas>("popupIdiomas")
      .field<&A::popupAntePartida>("popupAntePartida")
      .field<&A::popupMoreGames>("popupMoreGames")
      .field<&A::popupSinConexionGame>("popupSinConexionGame")
      .field<&A::popupSinConexionShop>("popupSinConexionShop")
      .field<&A::popupCanjear>("popupCanjear")
      .field<&A::tiempoLogo>("tiempoLogo")
      .field<&A::tiempoCargando>("tiempoCargando")
      .field<&A::versionJuegoActual>("versionJuegoActual")
      .field<&A::versionRemote>("versionRemote")
      .field<&A::conectadoAInternet>("conectadoAInternet")
      .field<&A::inicioTerminado>("inicioTerminado")
      .field<&A::activarAnuncioAlSalir>("activarAnuncioAlSalir")
      .field<&A::botonShop>("botonShop")
      .field<&A::textoPrecioMonedasPerder>("textoPrecioMonedasPerder")
      .field<&A::textInfoSinMonedas>("textInfoSinMonedas")
      .field<&A::objetoComodinTiempo>("objetoComodinTiempo")
      .field<&A::objetoComodinQuitarUno>("objetoComodinQuitarUno")
      .field<&A::objetoComodinVer>("objetoComodinVer")
      .field<&A::urlUpdate>("urlUpdate")
      .field<&A::urlPolitic>("urlPolitic")
      .field<&A::modoCronometro>("modoCronometro")
      .field<&A::fill>("fill")
      .field<&A::timerText>("timerText")
      .field<&A::timerFloat>("timerFloat")
      .field<&A::timerInt>("timerInt")
      .field<&A::tiempoEmpieza>("tiempoEmpieza")
      .field<&A::musicSource>("musicSource")
      .field<&A::soundSource>("soundSource")
      .field<&A::musicaEnMenu>("musicaEnMenu")
      .field<&A::musicaEnJuego>("musicaEnJuego")
      .field<&A::sonidoBotonesUi>("sonidoBotonesUi")
      .field<&A::sonidoRecompensa>("sonidoRecompensa")
      .field<&A::sonidoBotonFallo>("sonidoBotonFallo")
      .field<&A::objetoMusicaOn>("objetoMusicaOn")
      .field<&A::objetoMusicaOff>("objetoMusicaOff")
      .field<&A::objetoMusicaOnGame>("objetoMusicaOnGame")
      .field<&A::objetoMusicaOffGame>("objetoMusicaOffGame")
      .field<&A::objetoSonidoOn>("objetoSonidoOn")
      .field<&A::objetoSonidoOff>("objetoSonidoOff")
      .field<&A::botonesMusica>("botonesMusica")
      .field<&A::sinMusica>("sinMusica")
      .field<&A::idiomaDispositivo>("idiomaDispositivo")
      .field<&A::urlGameShare>("urlGameShare")
      .field<&A::imageToShare>("imageToShare")
      .field<&A::textoIdiomaShare>("textoIdiomaShare")
      .field<&A::textEspShare>("textEspShare")
      .field<&A::textEngShare>("textEngShare")
      .field<&A::textChnShare>("textChnShare")
      .field<&A::textDeuShare>("textDeuShare")
      .field<&A::textFraShare>("textFraShare")
      .field<&A::textGreShare>("textGreShare")
      .field<&A::textInaShare>("textInaShare")
      .field<&A::textItaShare>("textItaShare")
      .field<&A::textJpnShare>("textJpnShare")
      .field<&A::textKorShare>("textKorShare")
      .field<&A::textPolShare>("textPolShare")
      .field<&A::texPraShare>("texPraShare")
      .field<&A::texPrtShare>("texPrtShare")
      .field<&A::texRouShare>("texRouShare")
      .field<&A::texRusShare>("texRusShare")
      .field<&A::texSweShare>("texSweShare")
      .field<&A::texThaShare>("texThaShare")
      .field<&A::texTurShare>("texTurShare")
      .field<&A::texTwnShare>("texTwnShare")
      .field<&A::texUkrShare>("texUkrShare")
      .op<&A::ActivaPantalla>("ActivaPantalla")
      .op<&A::DesactivaTodasLasPantallas>("DesactivaTodasLasPantallas")
      .op<&A::PopupAbre>("PopupAbre")
      .op<&A::PopupCierra>("PopupCierra")
      .op<&A::CompruebaConexion>("CompruebaConexion")
      .op<&A::CompruebaPolitica>("CompruebaPolitica")
      .op<&A::CompruebaVersion>("CompruebaVersion")
      .op<&A::CompruebaInicio>("CompruebaInicio")
      .op<&A::AceptaPolitica>("AceptaPolitica")
      .op<&A::TerminosDelServicio>("TerminosDelServicio")
      .op<&A::ApareceMenuPrincipal>("ApareceMenuPrincipal")
      .op<&A::AbreJuegoBase>("AbreJuegoBase")
      .op<&A::SalirDePartida>("SalirDePartida")
      .op<&A::AbrePanelEfectosSonidos>("AbrePanelEfectosSonidos")
      .op<&A::AbreShop>("AbreShop")
      .op<&A::UpdateGame>("UpdateGame")
      .op<&A::SalirDeUpdate>("SalirDeUpdate")
      .op<&A::SalirDelJuego>("SalirDelJuego")
      .op<&A::ExitGame>("ExitGame")
      .op<&A::ResetApp>("ResetApp")
      .op<&A::Resetea>("Resetea")
      .op<&A::ActivarBanner>("ActivarBanner")
      .op<&A::ActivarInterstitial>("ActivarInterstitial")
      .op<&A::ActivarInterstitialDirect>("ActivarInterstitialDirect")
      .op<&A::DesactivarBanner>("DesactivarBanner")
      .op<&A::SuenaSonidoBoton>("SuenaSonidoBoton")
      .op<&A::MusicaMenuSuena>("MusicaMenuSuena")
      .op<&A::MusicaPartidaSuena>("MusicaPartidaSuena")
      .op<&A::PararMusica>("PararMusica")
      .op<&A::MusicaConmutador>("MusicaConmutador")
      .op<&A::SonidoConmutador>("SonidoConmutador")
      .op<&A::LenguajeDispositivo>("LenguajeDispositivo")
      .op<&A::CambiandoIdioma>("CambiandoIdioma")
      .op<&A::CambiaDatosShareGame>("CambiaDatosShareGame")
      .op<&A::ReseteaCronometro>("ReseteaCronometro")
      .field<&A::textInfoConMonedas>("textInfoConMonedas")
      .op<&A::CanjeaComodinTiempo>("CanjeaComodínTiempo")
      .op<&A::CanjeaComodinQuitarUno>("CanjeaComodínQuitarUno")
      .op<&A::CanjeaComodinVer>("CanjeaComodínVer")
      .op<&A::TextoInformaMonedas>("TextoInformaMonedas");
}

void describeCambiaIdioma(Describe<CambiaIdioma>& d) {
  using C = CambiaIdioma;
  d.field<&C::objetoTexto>("objetoTexto")
      .field<&C::idiomaNuevo>("idiomaNuevo")
      .field<&C::textEsp>("textEsp")
      .field<&C::textEng>("textEng")
      .field<&C::textChn>("textChn")
      .field<&C::textDeu>("textDeu")
      .field<&C::textFra>("textFra")
      .field<&C::textGre>("textGre")
      .field<&C::textIna>("textIna")
      .field<&C::textIta>("textIta")
      .field<&C::textJpn>("textJpn")
      .field<&C::textKor>("textKor")
      .field<&C::textPol>("textPol")
      .field<&C::texPra>("texPra")
      .field<&C::texPrt>("texPrt")
      .field<&C::texRou>("texRou")
      .field<&C::texRus>("texRus")
      .field<&C::texSwe>("texSwe")
      .field<&C::texTha>("texTha")
      .field<&C::texTur>("texTur")
      .field<&C::texTwn>("texTwn")
      .field<&C::texUkr>("texUkr")
      .op<&C::CambiaIdiomaExterno>("CambiaIdiomaExterno")
      .op<&C::CambiaTextos>("CambiaTextos")
      .op<&C::IdiomaCambia>("IdiomaCambia");
}

void describeNumeroMonedas(Describe<NumeroMonedas>& d) {
  d.field<&NumeroMonedas::textoNumeroMonedas>("textoNumeroMonedas");
}

void describeNumeroVidas(Describe<NumeroVidas>& d) {
  d.field<&NumeroVidas::numeroVidas>("numeroVidas");
}

void describeValorTiempo(Describe<ValorTiempo>& d) {
  d.field<&ValorTiempo::textoNumeroTiempo>("textoNumeroTiempo");
}

void describeValorMonedasShop(Describe<ValorMonedasShop>& d) {
  d.field<&ValorMonedasShop::textoNumeroMonedas>("textoNumeroMonedas");
}

void describeBuscaSoundSource(Describe<BuscaSoundSource>& d) {
  d.field<&BuscaSoundSource::objetoSoundSource>("objetoSoundSource")
      .op<&BuscaSoundSource::SuenaClick>("SuenaClick");
}

void describeBotonConmutaIdioma(Describe<BotonConmutaIdioma>& d) {
  d.field<&BotonConmutaIdioma::idiomaNuevo>("idiomaNuevo")
      .field<&BotonConmutaIdioma::idiomaBoton>("idiomaBoton")
      .field<&BotonConmutaIdioma::banderas>("banderas")
      .field<&BotonConmutaIdioma::banderaBoton>("banderaBoton")
      .field<&BotonConmutaIdioma::numeroBandera>("numeroBandera")
      .field<&BotonConmutaIdioma::textoBoton>("textoBoton")
      .op<&BotonConmutaIdioma::CompruebaBandera>("CompruebaBandera")
      .op<&BotonConmutaIdioma::AbrePopupIdiomas>("AbrePopupIdiomas")
      .op<&BotonConmutaIdioma::CambiaBanderaBoton>("CambiaBanderaBoton");
}

void describeBotonIdioma(Describe<BotonIdioma>& d) {
  d.field<&BotonIdioma::objetoOk>("objetoOk")
      .field<&BotonIdioma::idiomaBoton>("idiomaBoton");
}

}  // namespace

void describeShell(Registry& reg) {
  reg.add("IniciandoApp", describeIniciandoApp);
  reg.add("NumeroMonedas", describeNumeroMonedas);
  reg.add("NumeroVidas", describeNumeroVidas);
  reg.add("ValorTiempo", describeValorTiempo);
  reg.add("ValorMonedasShop", describeValorMonedasShop);
  reg.add("BuscaSoundSource", describeBuscaSoundSource);
  reg.add("CambiaIdioma", describeCambiaIdioma);
  reg.add("BotonConmutaIdioma", describeBotonConmutaIdioma);
  reg.add("BotonIdioma", describeBotonIdioma);
}

}  // namespace sino
