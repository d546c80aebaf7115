// The quiz controller: builds the question bank, arranges the main menu and
// runs the level in play. The single instance lives for the whole run; it
// reads and writes the app shell's player state directly. Its life cycle and
// forwarders are in MotorJuego.cpp, its operations in MotorJuego_<what>.cpp:
// arranque (start-up and main menu), niveles (the level to play and the
// progress reset), partida (a level's start), respuestas (answers, lives,
// retries), salida (leaving a level), pasoNivel (a passed level and its
// prizes), comodines (jokers) and preguntas (the question bank).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/audio.h"
#include "api/resources.h"
#include "api/scene.h"
#include "api/shared_text.h"
#include "api/text_list.h"
#include "api/ui.h"
#include "common/Enumeraciones.h"
#include "quiz/Question.h"
#include "quiz/QuestionDocument.h"
#include "shell/QuizControl.h"

namespace sino {
class Cronometro;
class CartaPremio;
class ConfiguraPregunta;
}  // namespace sino

namespace sino {

class MotorJuego : public Behaviour, public QuizControl {
 public:
  static void describe(Describe<MotorJuego>& d);
  static MotorJuego* instance;

  // ---- game type and menu kind ----
  JUEGO tipoJuego = JUEGO::SI_O_NO;
  JUEGO_MODO modoDeJuego = JUEGO_MODO::SI_O_NO;
  JUEGO_MODO juegoActivo = JUEGO_MODO::SI_O_NO;
  bool soloUnJuego = true;
  bool menuCombinado = false;
  // The columns of the answer grid (and of the level list), which the
  // grid scaling (CanvasScaleScreen) lays out.
  TIPO_CUADRICULA cuadricula = TIPO_CUADRICULA::DOS_X_DOS;

  // ---- delays ----
  float tiempoLogo = 0.2f;
  float tiempoEntrePantallas = 0.2f;
  float tiempoEmpiezaPartida = 0.1f;

  // ---- settings keys ----
  std::string keyEmpieza = "keyEmpieza";
  std::string keyLevelTarlo = "LEVEL_TARLO";
  std::string keyManoPlay = "ManoPlay";

  // ---- level state ----
  std::int32_t numeroNivelTarlo = 1;

  // ---- main menu ----
  Ref<SceneObject> botonExitGame;
  Ref<SceneObject> botonExitModo;
  std::vector<Ref<SceneObject>> elementosMenu;
  std::vector<Ref<SceneObject>> elementosJuegos;
  Ref<SceneObject> panelJuegoTarlo;
  Ref<SceneObject> panelJuegoQuelder;
  std::vector<Ref<SceneObject>> objetosLevelUpTarlo;
  std::vector<Ref<SceneObject>> objetosLevelUpQuelder;

  // ---- loading screen look ----
  Ref<Image> objetoImagenCargando;
  Picture iconoCargaTarlo;
  Picture iconoCargaQuelder;
  Picture iconoCargaJuego;
  Ref<SceneObject> textoCargaTarlo;
  Ref<SceneObject> textoCargaQuelder;
  Ref<SceneObject> textoCargaJuego;

  // ---- hand hint ----
  Ref<SceneObject> manoPlay;
  Ref<SceneObject> manoPlayJuegoTarlo;
  Ref<SceneObject> manoPlayJuegoQuelder;
  bool quitarManoPLay = false;  // the layout's spelling of "quitarManoPlay"
  std::int32_t countManoPlay = 0;

  // ---- sound ----
  Ref<AudioChannel> soundSource;
  Ref<AudioChannel> musicSource;
  SoundClip sonidoBotonFallo;

  // ---- exits, mode button, progress, timer, question view, prize ----
  bool activarAnuncioAlSalir = false;
  Ref<Button> botonModoJuegoPulsado;
  bool activaFills = false;
  bool esJuegoPorTiempo = false;
  Ref<SceneObject> preguntaActiva;
  Ref<SceneObject> colisionadorPremio;

  // ---- question bank ----
  std::string nombreArchivoTxtTarlo;
  Ref<SceneObject> preguntasPrefab;
  std::string ordenPreguntasLocales;
  bool maxPreguntas = false;
  std::int32_t numerosDePreguntas = 0;
  std::int32_t totalPreguntas = 0;
  std::string documentoPreguntas;
  std::vector<Question> questionsList;
  TextList newOrder;
  TextList order;

  // ---- the level in play ----
  bool primeraVez = false;
  std::int32_t nivelTemporal = -1;
  std::int32_t numeroNivelTemporal = 0;
  std::int32_t numeroNivelActivo = 0;
  bool JuegoEmpezado = false;
  std::string keyLevelStars;
  std::int32_t numeroEstrellasNivel = 3;
  Ref<SceneObject> estrella_1_partida;
  Ref<SceneObject> estrella_2_partida;
  Ref<SceneObject> estrella_3_partida;
  Ref<SceneObject> objetoJuegoTarlo;
  Ref<SceneObject> objetoJuegoQuelder;
  Ref<SceneObject> prefabPreguntaTarlo;
  Ref<SceneObject> contenedorBotonesTarlo;
  std::int32_t numeroDeBotones = 2;
  std::vector<Ref<SceneObject>> botonJuego;
  Ref<SceneObject> botonCorrecto;
  Ref<SceneObject> botonPulsado;
  Ref<ConfiguraPregunta> objetoFallo;
  Ref<ConfiguraPregunta> objetoLevelUp;
  Ref<ConfiguraPregunta> objetoShare;
  Ref<SceneObject> iconoMendriloLevelUp;
  Ref<SceneObject> iconoNormalLevelUp;
  Ref<SceneObject> imageCorrectoObj;
  bool desordenarRespuestas = false;
  std::vector<Ref<SceneObject>> botonesC;
  Ref<SceneObject> contenedorBotones;
  Ref<SceneObject> contenedorBotonesShare;
  std::int32_t ultimaPosCorrecto = 0;
  Ref<SceneObject> manoTiempo;
  Ref<SceneObject> panelBotonContinuar;
  Ref<SceneObject> faldonCorrecto;
  Ref<SceneObject> faldonIncorrecto;
  Ref<SceneObject> fondoCorrecto;
  Ref<SceneObject> panelSinTiempo;
  Ref<SceneObject> panelSinVidas;
  Ref<SceneObject> panelCanjearPerder;
  Ref<SceneObject> panelNoTouch;
  Ref<SceneObject> panelVideoPerder;
  Ref<SceneObject> botonReintentarFallo;
  Ref<SceneObject> textoAntePartidaPorTiempo;
  Ref<SceneObject> textoAntePartidaSinTiempo;
  bool pulsadoComodinQuitar = false;
  Ref<SceneObject> prefabMagia;
  SoundClip sonidoBotonCorrecto;
  SoundClip sonidoPerder;
  SoundClip musicaWinFinal;
  TIPO_GAMEOVER gameOverPor = TIPO_GAMEOVER::POR_VIDAS;
  std::vector<Picture> iconosJuego;
  Ref<Cronometro> cronoNivel;

  // ---- jokers ----
  std::int32_t botonesDisponibles = 0;
  std::vector<Ref<SceneObject>> botonesDisponiblesIncorrectos;
  float botonesquitar = 0;
  std::vector<Ref<SceneObject>> comodinesQuitar;

  // ---- level completion and prize cards ----
  Ref<Image> estrella1LevelUp;
  Ref<Image> estrella2LevelUp;
  Ref<Image> estrella3LevelUp;
  Ref<Text> textEstrellasConseguidas;
  Ref<Text> textNumeroMonedasLevel;
  Ref<SceneObject> marcoNivelSuperado;
  Ref<SceneObject> marcoPremioNivel;
  Ref<SceneObject> marcoNivelSuperadoTarlo;
  Ref<SceneObject> marcoPremioNivelTarlo;
  Ref<SceneObject> botonContinuarNivel;
  Ref<SceneObject> botonVerPremio;
  Ref<SceneObject> botonCompartirEnNivel;
  std::vector<Ref<CartaPremio>> cartasPremio;
  Ref<SceneObject> cartaPremio;
  SoundClip sonidoSubirNivel;

  // ---- level list ----
  // The level buttons' objects, in level order, and the progress bars that a
  // reset of progress sets back.
  std::vector<Ref<SceneObject>> botonesNiveles;
  std::vector<Ref<class ActualizaFillLevels>> sliderLevels;
  void CompruebaNiveles();
  // A level picked from the level list below the level reached is played
  // again, then the levels after it in turn, without moving the stored level
  // back; 0 while play follows the stored level.
  std::int32_t nivelRepetido = 0;
  // The level on screen is such a replay.
  bool nivelJugadoEsRepetido = false;
  // Set while the remembered mode button's press runs again to go on, so
  // that a level button's press tells going on from a new pick.
  bool pulsandoBotonModo = false;
  // The level a start plays: the replayed one, or the stored level.
  std::int32_t NivelAJugar();
  // The stored level reached; one below 1 is stored as 1, with a warning.
  std::int32_t storedLevel();
  // A level start is under way: the menu takes no second press.
  bool levelStarting() const { return levelStarting_; }
  // The step to the next level after an answer: the stored level moves on,
  // except during a replay, which moves on by itself until it meets it.
  void AvanzaNivel();

 private:
  // The progress bars' part of Resetea: every bar empty and written anew on
  // the next frame, remembering the stored level of its kind (from the final
  // win screen, `desdeMenu` false, only the BRELOKAN bars do); the level
  // buttons follow the reset at once.
  void ReseteaBarrasDeNivel(bool desdeMenu);

 public:
  // ---- life cycle ----
  void onCreated() override;
  void beforeFirstFrame() override;
  void eachFrame(float dt) override;
  void onDestroyed() override;

  // ---- level start ----
  void JuegaBrelokan(bool tiempo);
  void JugarBrelokan();
  void EmpiezaJuego();
  void ConfiguraJuegoTarlo();
  void DesordenarBotones(SceneObject* contenedor);
  void DesordenarBotonesShare(std::int32_t unused);
  void CompruebaIndexCorrecto();
  void RemoveAllChildren(SceneObject* objeto);

  // ---- answers, lives and game over ----
  void CompruebaCorrecto();
  void Pierde();
  void PierdeDelIntento();  // the wrong verdict's delayed step: Pierde, for its own attempt only
  void HasPerdido();
  void AccionCorrecto();
  void AccionIncorrecto() {}
  void Reintentar();
  void ReintentarPorTiempo();
  void DarVidasPorVideoVisto();
  void CanjeaCorazones();
  void AbrePartidaPorVidas();
  void SalirDePartida();
  void SalirDePerder();
  void ReseteaPartida();
  void CierraPopupSinConexion();
  void ContinuarPartida();
  void MusicaWinSuena();
  // Raises the remembered mode button's press event: the level stored in
  // "LEVEL_TARLO" starts.
  void PulsaBotonModo();
  // The player dismissed the before-level popup: the timer may count.
  void CierraAntePartida();
  // Back on the before-level popup: it closes and the menu shows; the
  // level does not start.
  void LeaveBeforeLevel();

  // ---- the level timer ----
  void EmpiezaTiempoNivel();

  // ---- jokers ----
  void ComodinPararTiempo();
  void ComodinQuitarUno();
  void ComodinVerCorrecto();
  void CorrectoVer();
  void VerBotonCorrecto();
  void RecompensaComodinTiempo();
  void RecompensaComodinQuitarUno();
  void RecompensaComodinVer();
  void CompruebaBotonesComQuitar();
  void ResetBotonesIncorrectos();
  void CompruebaQuitarComodinesQuitar();

  // ---- level completion ----
  void PasoNivel();
  void PasoNivelDelIntento();  // the right verdict's delayed step: PasoNivel, for its own attempt only
  void BarajarCartasPremio();
  void VerPremio();
  void ContinuaPremio();
  void ActivaPasoNivel();
  void CompruebaEstrellas();
  void GuardaDatosMonedas(std::int32_t monedas);
  void GuardaDatosNivel(std::int32_t nivel);

  // ---- start-up and menus ----
  void JuegoStart() override;
  void hideClockWhileOffline() override;
  void CompruebaInicio();
  void EsteticaCargando(const Picture& icono, SceneObject* texto);
  void Modotarlo();
  void ApareceMenuPrincipal();
  void ApareceMenuCombinado();
  void SalirModo();
  void AceptadaLaPolitica();
  void EntraLogoInicio();
  void CompruebaDatosRemote();
  void IniciaStart();
  void Resetea();

  // ---- forwarders ----
  void ResetApp();
  void EmpienzaDespuesDerReset();  // the layout's spelling of "EmpiezaDespuesDelReset"
  void UpdateGame();
  void SalirDeUpdate();
  void SalirDelJuego();
  void CierraPopPupShop();  // the layout's spelling of "CierraPopupShop"
  void SuenaSonidoBotonfallo();
  void BotonModoJuegoPulsado(SceneObject* boton);
  void ActivarBanner();
  void DesactivarBanner();
  void ActivarInterstitial();
  void ActivarInterstitialDirect();
  void ExitGame();

  // ---- question bank ----
  void SetUpQuestions();

 private:
  void Reorder();
  void ponContadorCargando();
  std::vector<SceneObject*> barajar(std::vector<SceneObject*> objetos);
  void atenuaOtrosBotones();
  void musicaDeJuego();
  void refrescaComodines();
  void centraFilaComodines();
  // Spends a held joker or its price; false when neither can be paid (the
  // count is then stored as 0 and the joker's video is offered).
  enum class Pago { Comodin, Monedas, Video };
  Pago pagaComodin(COMODIN_TIPO tipo);
  void recompensaComodin(COMODIN_TIPO tipo);
  void refrescaComodin(const Ref<SceneObject>& boton);
  void cuentaBotonesAQuitar();
  void pulsaCorrecto();
  bool comodinUtil() const;
  // The first answer of a level is judged; later presses wait for the next level.
  bool respuestaJuzgada_ = false;
  // Each level start is a new attempt. The verdict's delayed step and the
  // retry of a lost level act only for the attempt they came from, so a
  // double tap or a level started again within the verdict's second does
  // nothing to the new attempt.
  std::uint64_t intento_ = 0;
  std::uint64_t veredictoDe_ = 0;  // the attempt whose verdict step is pending; 0: none
  std::uint64_t reintentoDe_ = 0;  // the lost attempt "Try again" may retry; 0: none
  // The star key of the level whose answer a wrong verdict showed; its
  // later pass pays at most the retry's stars. Empty: none.
  std::string answerShownFor_;
  // A level start is under way (from the press to its first frame): a
  // second press of a play button meanwhile is ignored.
  bool levelStarting_ = false;
  bool esVeredictoDeEsteIntento();  // takes the pending step when it is this attempt's
  // The lines of the document in use and what each is to the bank: views
  // into `documentoPreguntas` or into the app's own document, kept (mapped
  // from its file, or in memory) in `documentoLocal_`.
  CutDocument documentLines_;
  SharedText documentoLocal_;
  // The numbers of the lines of `documentLines_` that make questions.
  UsableLines lineasDePreguntas_;

 private:
  float separacionComodines_ = -1;  // gap between two jokers, read once from the layout
};

}  // namespace sino
