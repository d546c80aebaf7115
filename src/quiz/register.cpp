#include "quiz/register.h"

#include "quiz/ActualizaFillLevels.h"
#include "quiz/BotonComprueba.h"
#include "quiz/BotonJuego.h"
#include "quiz/CartaPremio.h"
#include "quiz/ComodinesExtra.h"
#include "quiz/ConfiguraPregunta.h"
#include "quiz/Cronometro.h"
#include "quiz/Enumeraciones.h"
#include "quiz/EsteticaComodin.h"
#include "quiz/Estrella.h"
#include "quiz/EstrellasNivel.h"
#include "quiz/GridRandom.h"
#include "quiz/LevelConfig.h"
#include "quiz/ListaNiveles.h"
#include "quiz/MotorJuego.h"
#include "quiz/NivelActivo.h"
#include "quiz/NumeroDeComodines.h"
#include "quiz/OpenUrl.h"
#include "quiz/PanelCanjearr.h"
#include "quiz/PrecioMonedasComodin.h"
#include "quiz/Question.h"
#include "quiz/QuestionPrefab.h"
#include "quiz/QuitarElementoComodin.h"
#include "quiz/ShareText.h"
#include "quiz/shareWindow.h"

namespace sino {

namespace {

void describeQuestion(Describe<Question>& d) {
  d.field<&Question::ID>("ID")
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
}

void describeQuestionPrefab(Describe<QuestionPrefab>& d) {
  d.field<&QuestionPrefab::questions>("questions")
      .field<&QuestionPrefab::order>("order");
}

void describeMotorJuego(Describe<MotorJuego>& d) {
  using M = MotorJuego;
  d.enumeration<JUEGO>({{"SI_O_NO", JUEGO::SI_O_NO}})
      .enumeration<JUEGO_MODO>({{"SI_O_NO", JUEGO_MODO::SI_O_NO}})
      .enumeration<TIPO_GAMEOVER>({{"POR_TIEMPO", TIPO_GAMEOVER::POR_TIEMPO},
                                   {"POR_VIDAS", TIPO_GAMEOVER::POR_VIDAS}})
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
      .field<&M::primeraVez>("primeraVez")
      .field<&M::nivelTemporal>("nivelTemporal")
      .field<&M::numeroNivelTemporal>("numeroNivelTemporal")
      .field<&M::numeroNivelActivo>("numeroNivelActivo")
      .field<&M::JuegoEmpezado>("JuegoEmpezado")
      .field<&M::keyLevelStars>("keyLevelStars")
      .field<&M::numeroEstrellasNivel>("numeroEstrellasNivel")
      .field<&M::estrella_1_partida>("estrella_1_partida")
      .field<&M::estrella_2_partida>("estrella_2_partida")
      .field<&M::estrella_3_partida>("estrella_3_partida")
      .field<&M::objetoJuegoTarlo>("objetoJuegoTarlo")
      .field<&M::objetoJuegoQuelder>("objetoJuegoQuelder")
      .field<&M::prefabPreguntaTarlo>("prefabPreguntaTarlo")
      .field<&M::contenedorBotonesTarlo>("contenedorBotonesTarlo")
      .field<&M::numeroDeBotones>("numeroDeBotones")
      .field<&M::botonJuego>("botonJuego")
      .field<&M::botonCorrecto>("botonCorrecto")
      .field<&M::botonPulsado>("botonPulsado")
      .field<&M::objetoFallo>("objetoFallo")
      .field<&M::objetoLevelUp>("objetoLevelUp")
      .field<&M::objetoShare>("objetoShare")
      .field<&M::iconoMendriloLevelUp>("iconoMendriloLevelUp")
      .field<&M::iconoNormalLevelUp>("iconoNormalLevelUp")
      .field<&M::imageCorrectoObj>("imageCorrectoObj")
      .field<&M::desordenarRespuestas>("desordenarRespuestas")
      .field<&M::botonesC>("botonesC")
      .field<&M::contenedorBotones>("contenedorBotones")
      .field<&M::contenedorBotonesShare>("contenedorBotonesShare")
      .field<&M::ultimaPosCorrecto>("ultimaPosCorrecto")
      .field<&M::manoTiempo>("manoTiempo")
      .field<&M::panelBotonContinuar>("panelBotonContinuar")
      .field<&M::faldonCorrecto>("faldonCorrecto")
      .field<&M::faldonIncorrecto>("faldonIncorrecto")
      .field<&M::fondoCorrecto>("fondoCorrecto")
      .field<&M::panelSinTiempo>("panelSinTiempo")
      .field<&M::panelSinVidas>("panelSinVidas")
      .field<&M::panelCanjearPerder>("panelCanjearPerder")
      .field<&M::panelNoTouch>("panelNoTouch")
      .field<&M::pulsadoComodinQuitar>("pulsadoComodinQuitar")
      .field<&M::prefabMagia>("prefabMagia")
      .field<&M::sonidoBotonCorrecto>("sonidoBotonCorrecto")
      .field<&M::sonidoPerder>("sonidoPerder")
      .field<&M::musicaWinFinal>("musicaWinFinal")
      .field<&M::gameOverPor>("gameOverPor")
      .field<&M::iconosJuego>("iconosJuego")
      .field<&M::cronoNivel>("cronoNivel")
      .field<&M::estrella1LevelUp>("estrella1LevelUp")
      .field<&M::estrella2LevelUp>("estrella2LevelUp")
      .field<&M::estrella3LevelUp>("estrella3LevelUp")
      .field<&M::textEstrellasConseguidas>("textEstrellasConseguidas")
      .field<&M::textNumeroMonedasLevel>("textNumeroMonedasLevel")
      .field<&M::marcoNivelSuperado>("marcoNivelSuperado")
      .field<&M::marcoPremioNivel>("marcoPremioNivel")
      .field<&M::marcoNivelSuperadoTarlo>("marcoNivelSuperadoTarlo")
      .field<&M::marcoPremioNivelTarlo>("marcoPremioNivelTarlo")
      .field<&M::botonContinuarNivel>("botonContinuarNivel")
      .field<&M::botonVerPremio>("botonVerPremio")
      .field<&M::botonCompartirEnNivel>("botonCompartirEnNivel")
      .field<&M::cartasPremio>("cartasPremio")
      .field<&M::cartaPremio>("cartaPremio")
      .field<&M::sonidoSubirNivel>("sonidoSubirNivel")
      .op<&M::ExitGame>("ExitGame")
      .op<&M::SetUpQuestions>("SetUpQuestions")
      .op<&M::JuegaBrelokan>("JuegaBrelokan")
      .op<&M::JugarBrelokan>("JugarBrelokan")
      .op<&M::EmpiezaJuego>("EmpiezaJuego")
      .op<&M::ConfiguraJuegoTarlo>("ConfiguraJuegoTarlo")
      .op<&M::DesordenarBotones>("DesordenarBotones")
      .op<&M::DesordenarBotonesShare>("DesordenarBotonesShare")
      .op<&M::CompruebaIndexCorrecto>("CompruebaIndexCorrecto")
      .op<&M::RemoveAllChildren>("RemoveAllChildren")
      .op<&M::CompruebaCorrecto>("CompruebaCorrecto")
      .op<&M::Pierde>("Pierde")
      .op<&M::HasPerdido>("HasPerdido")
      .op<&M::AccionCorrecto>("AccionCorrecto")
      .op<&M::AccionIncorrecto>("AccionIncorrecto")
      .op<&M::Reintentar>("Reintentar")
      .op<&M::ReintentarPorTiempo>("ReintentarPorTiempo")
      .op<&M::DarVidasPorVideoVisto>("DarVidasPorVideoVisto")
      .op<&M::CanjeaCorazones>("CanjeaCorazones")
      .op<&M::AbrePartidaPorVidas>("AbrePartidaPorVidas")
      .op<&M::SalirDePartida>("SalirDePartida")
      .op<&M::SalirDePerder>("SalirDePerder")
      .op<&M::ReseteaPartida>("ReseteaPartida")
      .op<&M::CierraPopupSinConexion>("CierraPopupSinConexion")
      .op<&M::ContinuarPartida>("ContinuarPartida")
      .op<&M::MusicaWinSuena>("MusicaWinSuena")
      .op<&M::PulsaBotonModo>("PulsaBotonModo")
      .op<&M::CierraAntePartida>("CierraAntePartida")
      .op<&M::EmpiezaTiempoNivel>("EmpiezaTiempoNivel")
      .op<&M::PasoNivel>("PasoNivel")
      .op<&M::BarajarCartasPremio>("BarajarCartasPremio")
      .op<&M::VerPremio>("VerPremio")
      .op<&M::ContinuaPremio>("ContinuaPremio")
      .op<&M::ActivaPasoNivel>("ActivaPasoNivel")
      .op<&M::CompruebaEstrellas>("CompruebaEstrellas")
      .op<&M::GuardaDatosMonedas>("GuardaDatosMonedas")
      .op<&M::GuardaDatosNivel>("GuardaDatosNivel")
      .field<&M::botonesDisponibles>("botonesDisponibles")
      .field<&M::botonesDisponiblesIncorrectos>("botonesDisponiblesIncorrectos")
      .field<&M::botonesquitar>("botonesquitar")
      .field<&M::comodinesQuitar>("comodinesQuitar")
      .op<&M::ComodinPararTiempo>("ComodinPararTiempo")
      .op<&M::ComodinQuitarUno>("ComodinQuitarUno")
      .op<&M::ComodinVerCorrecto>("ComodinVerCorrecto")
      .op<&M::CorrectoVer>("CorrectoVer")
      .op<&M::VerBotonCorrecto>("VerBotonCorrecto")
      .op<&M::RecompensaComodinTiempo>("RecompensaComodinTiempo")
      .op<&M::RecompensaComodinQuitarUno>("RecompensaComodinQuitarUno")
      .op<&M::RecompensaComodinVer>("RecompensaComodinVer")
      .op<&M::CompruebaBotonesComQuitar>("CompruebaBotonesComQuitar")
      .op<&M::ResetBotonesIncorrectos>("ResetBotonesIncorrectos")
      .op<&M::CompruebaQuitarComodinesQuitar>("CompruebaQuitarComodinesQuitar")
      .field<&M::botonesNiveles>("botonesNiveles")
      .field<&M::sliderLevels>("sliderLevels")
      .op<&M::CompruebaNiveles>("CompruebaNiveles");
}

void describeEsteticaComodin(Describe<EsteticaComodin>& d) {
  d.enumeration<COMODIN_TIPO>({{"TIEMPO", COMODIN_TIPO::TIEMPO},
                               {"QUITAR", COMODIN_TIPO::QUITAR},
                               {"VER", COMODIN_TIPO::VER}})
      .field<&EsteticaComodin::tipocomodin>("tipocomodin")
      .field<&EsteticaComodin::objetoConComodines>("objetoConComodines")
      .field<&EsteticaComodin::objetoPrecioComodines>("objetoPrecioComodines")
      .field<&EsteticaComodin::objetoVerVideoComodin>("objetoVerVideoComodin")
      .field<&EsteticaComodin::numeroComodines>("numeroComodines")
      .field<&EsteticaComodin::monedasJuego>("monedasJuego")
      .field<&EsteticaComodin::precioComodin>("precioComodin")
      .op<&EsteticaComodin::CompruebaComodin>("CompruebaComodin");
}

void describeNumeroDeComodines(Describe<NumeroDeComodines>& d) {
  d.field<&NumeroDeComodines::textoNumeroComodines>("textoNumeroComodines")
      .field<&NumeroDeComodines::numerodeComodines>("numerodeComodines")
      .field<&NumeroDeComodines::tipoDeComodin>("tipoDeComodin");
}

void describePrecioMonedasComodin(Describe<PrecioMonedasComodin>& d) {
  d.field<&PrecioMonedasComodin::textoNumeroMonedas>("textoNumeroMonedas")
      .field<&PrecioMonedasComodin::numeroDeMonedas>("numeroDeMonedas")
      .field<&PrecioMonedasComodin::precioComodin>("precioComodin");
}

void describeComodinesExtra(Describe<ComodinesExtra>& d) {
  d.field<&ComodinesExtra::textoNumComExtra>("textoNumComExtra")
      .field<&ComodinesExtra::numeroDeComExtra>("numeroDeComExtra")
      .field<&ComodinesExtra::comodinesExtras>("comodinesExtras");
}

void describePanelCanjearr(Describe<PanelCanjearr>& d) {
  d.field<&PanelCanjearr::botonCanjMonedasTiempo>("botonCanjMonedasTiempo")
      .field<&PanelCanjearr::botonCanjMonedasQuitar>("botonCanjMonedasQuitar")
      .field<&PanelCanjearr::botonCanjMonedasVer>("botonCanjMonedasVer");
}

void describeQuitarElementoComodin(Describe<QuitarElementoComodin>& d) {
  d.op<&QuitarElementoComodin::CompruebaQuitarComodines>("CompruebaQuitarComodines");
}

void describeConfiguraPregunta(Describe<ConfiguraPregunta>& d) {
  d.field<&ConfiguraPregunta::ID>("ID")
      .field<&ConfiguraPregunta::nivel>("nivel")
      .field<&ConfiguraPregunta::foto>("foto")
      .field<&ConfiguraPregunta::nombre>("nombre")
      .field<&ConfiguraPregunta::textoNombre>("textoNombre")
      .field<&ConfiguraPregunta::fecha>("fecha")
      .field<&ConfiguraPregunta::textoFecha>("textoFecha")
      .field<&ConfiguraPregunta::fechaTarlo>("fechaTarlo")
      .field<&ConfiguraPregunta::edad>("edad")
      .field<&ConfiguraPregunta::textoEdad>("textoEdad")
      .field<&ConfiguraPregunta::padreBotones>("padreBotones")
      .field<&ConfiguraPregunta::padreInformacion>("padreInformacion")
      .field<&ConfiguraPregunta::botonTarlo>("botonTarlo")
      .field<&ConfiguraPregunta::tarloEsElCorrecto>("tarloEsElCorrecto")
      .field<&ConfiguraPregunta::botonMuerto>("botonMuerto")
      .field<&ConfiguraPregunta::muertoEsElCorrecto>("muertoEsElCorrecto")
      .field<&ConfiguraPregunta::botonLink>("botonLink")
      .field<&ConfiguraPregunta::padreContinuar>("padreContinuar")
      .field<&ConfiguraPregunta::padreComodines>("padreComodines");
}

void describeBotonJuego(Describe<BotonJuego>& d) {
  d.field<&BotonJuego::idBoton>("idBoton")
      .field<&BotonJuego::nivelBoton>("nivelBoton")
      .field<&BotonJuego::muerto>("muerto")
      .field<&BotonJuego::objetoMarcado>("objetoMarcado")
      .field<&BotonJuego::objetoTexto>("objetoTexto")
      .field<&BotonJuego::objetoIcono>("objetoIcono")
      .field<&BotonJuego::spriteIcono>("spriteIcono")
      .field<&BotonJuego::esElCorrecto>("esElCorrecto")
      .field<&BotonJuego::haPulsado>("haPulsado")
      .field<&BotonJuego::iconoEsBoton>("iconoEsBoton")
      .field<&BotonJuego::yaHasPulsadoEsteBoton>("yaHasPulsadoEsteBoton")
      .op<&BotonJuego::AccionPulsar>("AccionPulsar")
      .op<&BotonJuego::OnPointerEnter>("OnPointerEnter")
      .op<&BotonJuego::OnPointerExit>("OnPointerExit");
}

void describeBotonComprueba(Describe<BotonComprueba>& d) {
  d.field<&BotonComprueba::esCorrecto>("esCorrecto");
}

void describeShareText(Describe<ShareText>& d) {
  d.field<&ShareText::textoRespuestaBoton>("textoRespuestaBoton")
      .field<&ShareText::iconoJuego>("iconoJuego")
      .field<&ShareText::iconoShare>("iconoShare")
      .field<&ShareText::objetoManeger>("objetoManeger")
      .field<&ShareText::estadoPantallaPartida>("estadoPantallaPartida");
}

void describeShareWindow(Describe<shareWindow>& d) {
  d.op<&shareWindow::SetUp>("SetUp")
      .op<&shareWindow::SiguientePregunta>("SiguientePregunta");
}

void describeGridRandom(Describe<GridRandom>& d) {
  d.enumeration<TIPO_BOTON_JUEGO>({{"BOTON_TEXTO", TIPO_BOTON_JUEGO::BOTON_TEXTO},
                                   {"BOTON_IMAGEN", TIPO_BOTON_JUEGO::BOTON_IMAGEN}})
      .field<&GridRandom::contenedorDeBotones>("contenedorDeBotones")
      .field<&GridRandom::numeroDeBotones>("numeroDeBotones")
      .field<&GridRandom::logos>("logos")
      .field<&GridRandom::textos>("textos")
      .field<&GridRandom::iconoVerdadero>("iconoVerdadero")
      .field<&GridRandom::iconosJuego>("iconosJuego")
      .field<&GridRandom::botonTipoJuego>("botonTipoJuego")
      .field<&GridRandom::quitarTexto>("quitarTexto")
      .field<&GridRandom::quitarIcono>("quitarIcono")
      .field<&GridRandom::botonCorrecto>("botonCorrecto");
}

void describeOpenUrl(Describe<OpenUrl>& d) {
  d.field<&OpenUrl::urlLink>("urlLink")
      .op<&OpenUrl::AbrirUrl>("AbrirUrl");
}

void describeCronometro(Describe<Cronometro>& d) {
  using C = Cronometro;
  d.field<&C::manoTiempo>("manoTiempo")
      .field<&C::activarMano>("activarMano")
      .field<&C::modoCronometro>("modoCronometro")
      .field<&C::fill>("fill")
      .field<&C::spriteFillOn>("spriteFillOn")
      .field<&C::spriteFillPause>("spriteFillPause")
      .field<&C::tiempoCargando>("tiempoCargando")
      .field<&C::tiempoTerminado>("tiempoTerminado")
      .field<&C::tiempoEmpieza>("tiempoEmpieza")
      .field<&C::timerText>("timerText")
      .field<&C::puedeEmpezar>("puedeEmpezar")
      .field<&C::pausarTiempo>("pausarTiempo")
      .field<&C::objetoPausa>("objetoPausa")
      .field<&C::objetofxPausa>("objetofxPausa")
      .field<&C::timerPauseText>("timerPauseText")
      .field<&C::fillImage>("fillImage")
      .field<&C::sonidoCronometro>("sonidoCronometro")
      .field<&C::activadoCrono>("activadoCrono")
      .field<&C::tiempoextra>("tiempoextra")
      .field<&C::cronoPause>("cronoPause")
      .field<&C::tiempoPausaTemp>("tiempoPausaTemp")
      .field<&C::comodinTiempoOn>("comodinTiempoOn")
      .field<&C::comodinTiempoOff>("comodinTiempoOff")
      .op<&C::ResetetValues>("ResetetValues")
      .op<&C::Stop>("Stop")
      .op<&C::PausaEmpieza>("PausaEmpieza")
      .op<&C::PausaCrono>("PausaCrono")
      .op<&C::ResetPauseDefault>("ResetPauseDefault")
      .op<&C::AgotadoTiempo>("AgotadoTiempo");
}

void describeCartaPremio(Describe<CartaPremio>& d) {
  using P = CartaPremio;
  d.enumeration<PREMIO>({{"TIEMPO", PREMIO::TIEMPO},
                         {"QUITAR", PREMIO::QUITAR},
                         {"VER", PREMIO::VER},
                         {"VIDAS", PREMIO::VIDAS},
                         {"DINERO", PREMIO::DINERO},
                         {"MONTON_MONEDAS", PREMIO::MONTON_MONEDAS}})
      .field<&P::tipoPremio>("tipoPremio")
      .field<&P::valorPremioTiempo>("valorPremioTiempo")
      .field<&P::valorPremioQuitar>("valorPremioQuitar")
      .field<&P::valorPremioVer>("valorPremioVer")
      .field<&P::valorPremioVidas>("valorPremioVidas")
      .field<&P::valorPremioDinero>("valorPremioDinero")
      .field<&P::valorPremioMonton>("valorPremioMonton")
      .field<&P::iconoPremioTiempo>("iconoPremioTiempo")
      .field<&P::iconoPremioQuitar>("iconoPremioQuitar")
      .field<&P::iconoPremioVer>("iconoPremioVer")
      .field<&P::iconoPremioVidas>("iconoPremioVidas")
      .field<&P::iconoPremioDinero>("iconoPremioDinero")
      .field<&P::iconoPremioMonton>("iconoPremioMonton")
      .field<&P::iconoPremio>("iconoPremio")
      .field<&P::textoPremio>("textoPremio")
      .field<&P::cubreCarta>("cubreCarta")
      .field<&P::cartaOscura>("cartaOscura")
      .field<&P::fx>("fx")
      .field<&P::colisionador>("colisionador")
      .field<&P::sonidoPremio>("sonidoPremio")
      .field<&P::cartaPulsa>("cartaPulsa")
      .field<&P::cartaDespulsa>("cartaDespulsa")
      .op<&P::DescubreCarta>("DescubreCarta")
      .op<&P::EsteticaCarta>("EsteticaCarta");
}

void describeEstrella(Describe<Estrella>& d) {
  d.field<&Estrella::objetoEstrella>("objetoEstrella")
      .field<&Estrella::keyLevelStars>("keyLevelStars");
}

void describeEstrellasNivel(Describe<EstrellasNivel>& d) {
  d.field<&EstrellasNivel::estrella1LevelUp>("estrella1LevelUp")
      .field<&EstrellasNivel::estrella2LevelUp>("estrella2LevelUp")
      .field<&EstrellasNivel::estrella3LevelUp>("estrella3LevelUp")
      .field<&EstrellasNivel::numeroEstrellasNivel>("numeroEstrellasNivel")
      .op<&EstrellasNivel::CompruebaEstrellas>("CompruebaEstrellas");
}

void describeLevelConfig(Describe<LevelConfig>& d) {
  d.field<&LevelConfig::levelNumero>("levelNumero")
      .field<&LevelConfig::titleNivel>("titleNivel")
      .field<&LevelConfig::numeroNivel>("numeroNivel")
      .field<&LevelConfig::keyLevel>("keyLevel")
      .field<&LevelConfig::star1>("star1")
      .field<&LevelConfig::star2>("star2")
      .field<&LevelConfig::star3>("star3")
      .field<&LevelConfig::activado>("activado")
      .field<&LevelConfig::candado>("candado")
      .field<&LevelConfig::colorImagenActivo>("colorImagenActivo")
      .field<&LevelConfig::colorImagenBloqueado>("colorImagenBloqueado")
      .field<&LevelConfig::colorTextoActivo>("colorTextoActivo")
      .field<&LevelConfig::colorTextoBloqueado>("colorTextoBloqueado")
      .op<&LevelConfig::ConfiguraBotonNivel>("ConfiguraBotonNivel")
      .op<&LevelConfig::EsteticaBotonNivel>("EsteticaBotonNivel")
      .op<&LevelConfig::InitLevel>("InitLevel")
      .op<&LevelConfig::AbreNivel>("AbreNivel");
}

void describeListaNiveles(Describe<ListaNiveles>& d) {
  d.field<&ListaNiveles::plantillaBoton>("plantillaBoton")
      .field<&ListaNiveles::contenido>("contenido")
      .field<&ListaNiveles::pantalla>("pantalla")
      .field<&ListaNiveles::vista>("vista")
      .field<&ListaNiveles::estadoPantalla>("estadoPantalla")
      .field<&ListaNiveles::botonesCreados>("botonesCreados")
      .op<&ListaNiveles::CreaBotonesNiveles>("CreaBotonesNiveles")
      .op<&ListaNiveles::MuestraNivelActual>("MuestraNivelActual");
}

void describeActualizaFillLevels(Describe<ActualizaFillLevels>& d) {
  using F = ActualizaFillLevels;
  d.enumeration<TIPO_FILL>({{"EASY", TIPO_FILL::EASY},
                            {"MEDIUM", TIPO_FILL::MEDIUM},
                            {"HARD", TIPO_FILL::HARD},
                            {"NORMAL", TIPO_FILL::NORMAL},
                            {"BRELOKAN", TIPO_FILL::BRELOKAN}})
      .field<&F::tipoFill>("tipoFill")
      .field<&F::fill>("fill")
      .field<&F::objetoTextoNivel>("objetoTextoNivel")
      .field<&F::textoNivel>("textoNivel")
      .field<&F::valorFill>("valorFill")
      .field<&F::numeroNivel>("numeroNivel")
      .field<&F::numeroPreguntas>("numeroPreguntas")
      .field<&F::numeroNivelTemporal>("numeroNivelTemporal")
      .field<&F::puedeCambiar>("puedeCambiar")
      .op<&F::CambiaFills>("CambiaFills");
}

void describeNivelActivo(Describe<NivelActivo>& d) {
  d.enumeration<NIVEL_TIPO>({{"NIVEL_ANTEPARTIDA", NIVEL_TIPO::NIVEL_ANTEPARTIDA},
                             {"NIVEL_LEVEL_UP", NIVEL_TIPO::NIVEL_LEVEL_UP},
                             {"NIVEL_PARTIDA", NIVEL_TIPO::NIVEL_PARTIDA},
                             {"NIVEL_FALLO", NIVEL_TIPO::NIVEL_FALLO}})
      .field<&NivelActivo::tipoDeNivel>("tipoDeNivel")
      .field<&NivelActivo::numeroNivel>("numeroNivel")
      .field<&NivelActivo::textoNivel>("textoNivel");
}

}  // namespace

void describeQuiz(Registry& reg) {
  reg.add("Question", describeQuestion);
  reg.add("QuestionPrefab", describeQuestionPrefab);
  reg.add("ConfiguraPregunta", describeConfiguraPregunta);
  reg.add("BotonJuego", describeBotonJuego);
  reg.add("BotonComprueba", describeBotonComprueba);
  reg.add("ShareText", describeShareText);
  reg.add("shareWindow", describeShareWindow);
  reg.add("GridRandom", describeGridRandom);
  reg.add("OpenUrl", describeOpenUrl);
  reg.add("Cronometro", describeCronometro);
  reg.add("CartaPremio", describeCartaPremio);
  reg.add("Estrella", describeEstrella);
  reg.add("EstrellasNivel", describeEstrellasNivel);
  reg.add("EsteticaComodin", describeEsteticaComodin);
  reg.add("NumeroDeComodines", describeNumeroDeComodines);
  reg.add("PrecioMonedasComodin", describePrecioMonedasComodin);
  reg.add("ComodinesExtra", describeComodinesExtra);
  reg.add("PanelCanjearr", describePanelCanjearr);
  reg.add("QuitarElementoComodin", describeQuitarElementoComodin);
  reg.add("LevelConfig", describeLevelConfig);
  reg.add("ListaNiveles", describeListaNiveles);
  reg.add("ActualizaFillLevels", describeActualizaFillLevels);
  reg.add("NivelActivo", describeNivelActivo);
  reg.add("MotorJuego", describeMotorJuego);
}

}  // namespace sino
