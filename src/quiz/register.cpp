#include "quiz/register.h"

#include "quiz/Enumeraciones.h"
#include "quiz/MotorJuego.h"
#include "quiz/Question.h"

namespace sino {

namespace {

void describeQuestion(Registry& reg) {
  reg.record<Question>("Question")
      .field<&Question::ID>("ID")
      .field<&Question::nivel>("nivel")
      .field<&Question::iconos>("iconos")
      .field<&Question::segundosNivel>("segundosNivel")
      .field<&Question::foto>("foto")
      .field<&Question::nombre>("nombre")
      .field<&Question::urlInfo>("urlInfo")
      .field<&Question::fechaMuerte>("fechaMuerte")
      .field<&Question::muerto>("muerto")
      .field<&Question::categoria>("categoria")
      .field<&Question::reto>("reto")
      .field<&Question::edad>("edad");
  reg.component<QuestionPrefab>("QuestionPrefab")
      .field<&QuestionPrefab::questions>("questions")
      .field<&QuestionPrefab::order>("order");
}

void describeMotorJuego(Registry& reg) {
  using M = MotorJuego;
  reg.component<M>("MotorJuego")
      .field<&M::tipoJuego>("tipoJuego")
      .field<&M::modoDeJuego>("modoDeJuego")
      .field<&M::juegoActivo>("juegoActivo")
      .field<&M::soloUnJuego>("soloUnJuego")
      .field<&M::menuCombinado>("menuCombinado")
      .field<&M::tiempoLogo>("tiempoLogo")
      .field<&M::tiempoEntrePantallas>("tiempoEntrePantallas")
      .field<&M::tiempoEmpiezaPartida>("tiempoEmpiezaPartida")
      .field<&M::keyEmpieza>("keyEmpieza")
      .field<&M::keyLevelTarlo>("keyLevelTarlo")
      .field<&M::keyManoPlay>("keyManoPlay")
      .field<&M::numeroNivelTarlo>("numeroNivelTarlo")
      .field<&M::botonExitGame>("botonExitGame")
      .field<&M::botonExitModo>("botonExitModo")
      .field<&M::elementosMenu>("elementosMenu")
      .field<&M::elementosJuegos>("elementosJuegos")
      .field<&M::panelJuegoTarlo>("panelJuegoTarlo")
      .field<&M::panelJuegoQuelder>("panelJuegoQuelder")
      .field<&M::objetosLevelUpTarlo>("objetosLevelUpTarlo")
      .field<&M::objetosLevelUpQuelder>("objetosLevelUpQuelder")
      .field<&M::objetoImagenCargando>("objetoImagenCargando")
      .field<&M::iconoCargaTarlo>("iconoCargaTarlo")
      .field<&M::iconoCargaQuelder>("iconoCargaQuelder")
      .field<&M::iconoCargaJuego>("iconoCargaJuego")
      .field<&M::textoCargaTarlo>("textoCargaTarlo")
      .field<&M::textoCargaQuelder>("textoCargaQuelder")
      .field<&M::textoCargaJuego>("textoCargaJuego")
      .field<&M::manoPlay>("manoPlay")
      .field<&M::manoPlayJuegoTarlo>("manoPlayJuegoTarlo")
      .field<&M::manoPlayJuegoQuelder>("manoPlayJuegoQuelder")
      .field<&M::quitarManoPLay>("quitarManoPLay")
      .field<&M::countManoPlay>("countManoPlay")
      .field<&M::soundSource>("soundSource")
      .field<&M::musicSource>("musicSource")
      .field<&M::sonidoBotonFallo>("sonidoBotonFallo")
      .field<&M::activarAnuncioAlSalir>("activarAnuncioAlSalir")
      .field<&M::botonModoJuegoPulsado>("botonModoJuegoPulsado")
      .field<&M::activaFills>("activaFills")
      .field<&M::esJuegoPorTiempo>("esJuegoPorTiempo")
      .field<&M::preguntaActiva>("preguntaActiva")
      .field<&M::colisionadorPremio>("colisionadorPremio")
      .field<&M::nombreArchivoTxtTarlo>("nombreArchivoTxtTarlo")
      .field<&M::preguntasPrefab>("preguntasPrefab")
      .field<&M::ordenPreguntasLocales>("ordenPreguntasLocales")
      .field<&M::maxPreguntas>("maxPreguntas")
      .field<&M::numerosDePreguntas>("numerosDePreguntas")
      .field<&M::totalPreguntas>("totalPreguntas")
      .field<&M::documentoPreguntas>("documentoPreguntas")
      .field<&M::questionsList>("questionsList")
      .field<&M::newOrder>("newOrder")
      .field<&M::order>("order")
      .op<&M::JuegoStart>("JuegoStart")
      .op<&M::CompruebaInicio>("CompruebaInicio")
      .op<&M::Modotarlo>("Modotarlo")
      .op<&M::ApareceMenuPrincipal>("ApareceMenuPrincipal")
      .op<&M::ApareceMenuCombinado>("ApareceMenuCombinado")
      .op<&M::SalirModo>("SalirModo")
      .op<&M::AceptadaLaPolitica>("AceptadaLaPolitica")
      .op<&M::EntraLogoInicio>("EntraLogoInicio")
      .op<&M::CompruebaDatosRemote>("CompruebaDatosRemote")
      .op<&M::IniciaStart>("IniciaStart")
      .op<&M::Resetea>("Resetea")
      .op<&M::ResetApp>("ResetApp")
      .op<&M::EmpienzaDespuesDerReset>("EmpienzaDespuesDerReset")
      .op<&M::UpdateGame>("UpdateGame")
      .op<&M::SalirDeUpdate>("SalirDeUpdate")
      .op<&M::SalirDelJuego>("SalirDelJuego")
      .op<&M::CierraPopPupShop>("CierraPopPupShop")
      .op<&M::SuenaSonidoBotonfallo>("SuenaSonidoBotonfallo")
      .op<&M::BotonModoJuegoPulsado>("BotonModoJuegoPulsado")
      .op<&M::ActivarBanner>("ActivarBanner")
      .op<&M::DesactivarBanner>("DesactivarBanner")
      .op<&M::ActivarInterstitial>("ActivarInterstitial")
      .op<&M::ActivarInterstitialDirect>("ActivarInterstitialDirect")
      .op<&M::ExitGame>("ExitGame")
      .op<&M::SetUpQuestions>("SetUpQuestions");
}

}  // namespace

void describeQuiz(Registry& reg) {
  reg.enumeration<JUEGO>({{"SI_O_NO", 0}});
  reg.enumeration<JUEGO_MODO>({{"SI_O_NO", 0}});
  reg.enumeration<TIPO_GAMEOVER>({{"POR_TIEMPO", 0}, {"POR_VIDAS", 1}});
  reg.enumeration<COMODIN>({{"TIEMPO", 0}, {"QUITAR", 1}, {"VER", 2}});
  describeQuestion(reg);
  describeMotorJuego(reg);
}

}  // namespace sino
