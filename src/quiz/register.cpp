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

void describeJokers(Registry& reg) {
  reg.enumeration<COMODIN_TIPO>({{"TIEMPO", 0}, {"QUITAR", 1}, {"VER", 2}});
  reg.component<EsteticaComodin>("EsteticaComodin")
      .field<&EsteticaComodin::tipocomodin>("tipocomodin")
      .field<&EsteticaComodin::objetoConComodines>("objetoConComodines")
      .field<&EsteticaComodin::objetoPrecioComodines>("objetoPrecioComodines")
      .field<&EsteticaComodin::objetoVerVideoComodin>("objetoVerVideoComodin")
      .field<&EsteticaComodin::numeroComodines>("numeroComodines")
      .field<&EsteticaComodin::monedasJuego>("monedasJuego")
      .field<&EsteticaComodin::precioComodin>("precioComodin")
      .op<&EsteticaComodin::CompruebaComodin>("CompruebaComodin");
  reg.component<NumeroDeComodines>("NumeroDeComodines")
      .field<&NumeroDeComodines::textoNumeroComodines>("textoNumeroComodines")
      .field<&NumeroDeComodines::numerodeComodines>("numerodeComodines")
      .field<&NumeroDeComodines::tipoDeComodin>("tipoDeComodin");
  reg.component<PrecioMonedasComodin>("PrecioMonedasComodin")
      .field<&PrecioMonedasComodin::textoNumeroMonedas>("textoNumeroMonedas")
      .field<&PrecioMonedasComodin::numeroDeMonedas>("numeroDeMonedas")
      .field<&PrecioMonedasComodin::precioComodin>("precioComodin");
  reg.component<ComodinesExtra>("ComodinesExtra")
      .field<&ComodinesExtra::textoNumComExtra>("textoNumComExtra")
      .field<&ComodinesExtra::numeroDeComExtra>("numeroDeComExtra")
      .field<&ComodinesExtra::comodinesExtras>("comodinesExtras");
  reg.component<PanelCanjearr>("PanelCanjearr")
      .field<&PanelCanjearr::botonCanjMonedasTiempo>("botonCanjMonedasTiempo")
      .field<&PanelCanjearr::botonCanjMonedasQuitar>("botonCanjMonedasQuitar")
      .field<&PanelCanjearr::botonCanjMonedasVer>("botonCanjMonedasVer");
  reg.component<QuitarElementoComodin>("QuitarElementoComodin")
      .op<&QuitarElementoComodin::CompruebaQuitarComodines>("CompruebaQuitarComodines");
}

void describeLevelParts(Registry& reg) {
  reg.enumeration<PREMIO>({{"TIEMPO", 0}, {"QUITAR", 1}, {"VER", 2}, {"VIDAS", 3}, {"DINERO", 4}, {"MONTON_MONEDAS", 5}});
  reg.enumeration<TIPO_BOTON_JUEGO>({{"BOTON_TEXTO", 0}, {"BOTON_IMAGEN", 1}});
  reg.component<ConfiguraPregunta>("ConfiguraPregunta")
      .field<&ConfiguraPregunta::ID>("ID")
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
  reg.component<BotonJuego>("BotonJuego")
      .field<&BotonJuego::idBoton>("idBoton")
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
  reg.component<BotonComprueba>("BotonComprueba").field<&BotonComprueba::esCorrecto>("esCorrecto");
  reg.component<ShareText>("ShareText")
      .field<&ShareText::textoRespuestaBoton>("textoRespuestaBoton")
      .field<&ShareText::iconoJuego>("iconoJuego")
      .field<&ShareText::iconoShare>("iconoShare")
      .field<&ShareText::objetoManeger>("objetoManeger")
      .field<&ShareText::estadoPantallaPartida>("estadoPantallaPartida");
  reg.component<shareWindow>("shareWindow")
      .op<&shareWindow::SetUp>("SetUp")
      .op<&shareWindow::SiguientePregunta>("SiguientePregunta");
  reg.component<GridRandom>("GridRandom")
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
  reg.component<OpenUrl>("OpenUrl").field<&OpenUrl::urlLink>("urlLink").op<&OpenUrl::AbrirUrl>("AbrirUrl");
  using C = Cronometro;
  reg.component<C>("Cronometro")
      .field<&C::manoTiempo>("manoTiempo")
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
  using P = CartaPremio;
  reg.component<P>("CartaPremio")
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
  reg.component<Estrella>("Estrella")
      .field<&Estrella::objetoEstrella>("objetoEstrella")
      .field<&Estrella::keyLevelStars>("keyLevelStars");
  reg.component<EstrellasNivel>("EstrellasNivel")
      .field<&EstrellasNivel::estrella1LevelUp>("estrella1LevelUp")
      .field<&EstrellasNivel::estrella2LevelUp>("estrella2LevelUp")
      .field<&EstrellasNivel::estrella3LevelUp>("estrella3LevelUp")
      .field<&EstrellasNivel::numeroEstrellasNivel>("numeroEstrellasNivel")
      .op<&EstrellasNivel::CompruebaEstrellas>("CompruebaEstrellas");
}

void describeLevelList(Registry& reg) {
  reg.enumeration<TIPO_FILL>({{"EASY", 0}, {"MEDIUM", 1}, {"HARD", 2}, {"NORMAL", 3}, {"BRELOKAN", 4}});
  reg.enumeration<NIVEL_TIPO>(
      {{"NIVEL_ANTEPARTIDA", 0}, {"NIVEL_LEVEL_UP", 1}, {"NIVEL_PARTIDA", 2}, {"NIVEL_FALLO", 3}});
  reg.component<LevelConfig>("LevelConfig")
      .field<&LevelConfig::levelNumero>("levelNumero")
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
  reg.component<ListaNiveles>("ListaNiveles")
      .field<&ListaNiveles::plantillaBoton>("plantillaBoton")
      .field<&ListaNiveles::contenido>("contenido")
      .field<&ListaNiveles::pantalla>("pantalla")
      .field<&ListaNiveles::vista>("vista")
      .field<&ListaNiveles::estadoPantalla>("estadoPantalla")
      .field<&ListaNiveles::botonesCreados>("botonesCreados")
      .op<&ListaNiveles::CreaBotonesNiveles>("CreaBotonesNiveles")
      .op<&ListaNiveles::MuestraNivelActual>("MuestraNivelActual");
  using F = ActualizaFillLevels;
  reg.component<F>("ActualizaFillLevels")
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
  reg.component<NivelActivo>("NivelActivo")
      .field<&NivelActivo::tipoDeNivel>("tipoDeNivel")
      .field<&NivelActivo::numeroNivel>("numeroNivel")
      .field<&NivelActivo::textoNivel>("textoNivel");
}

}  // namespace

void describeQuiz(Registry& reg) {
  reg.enumeration<JUEGO>({{"SI_O_NO", 0}});
  reg.enumeration<JUEGO_MODO>({{"SI_O_NO", 0}});
  reg.enumeration<TIPO_GAMEOVER>({{"POR_TIEMPO", 0}, {"POR_VIDAS", 1}});
  reg.enumeration<COMODIN>({{"TIEMPO", 0}, {"QUITAR", 1}, {"VER", 2}});
  describeQuestion(reg);
  // Classes that MotorJuego's fields refer to come first.
  describeLevelParts(reg);
  describeJokers(reg);
  describeLevelList(reg);
  describeMotorJuego(reg);
}

}  // namespace sino
