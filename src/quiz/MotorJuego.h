// The quiz controller: builds the question bank, arranges the main menu and
// runs the level in play. The single instance lives for the whole run; it
// reads and writes the app shell's player state directly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "quiz/Enumeraciones.h"
#include "quiz/Question.h"

namespace sino {

class MotorJuego : public Behaviour {
 public:
  static MotorJuego* instance;

  // ---- game type and menu kind ----
  JUEGO tipoJuego = JUEGO::SI_O_NO;
  JUEGO_MODO modoDeJuego = JUEGO_MODO::SI_O_NO;
  JUEGO_MODO juegoActivo = JUEGO_MODO::SI_O_NO;
  bool soloUnJuego = true;
  bool menuCombinado = false;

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
  Ref<GameObject> botonExitGame;
  Ref<GameObject> botonExitModo;
  std::vector<Ref<GameObject>> elementosMenu;
  std::vector<Ref<GameObject>> elementosJuegos;
  Ref<GameObject> panelJuegoTarlo;
  Ref<GameObject> panelJuegoQuelder;
  std::vector<Ref<GameObject>> objetosLevelUpTarlo;
  std::vector<Ref<GameObject>> objetosLevelUpQuelder;

  // ---- loading screen look ----
  Ref<Image> objetoImagenCargando;
  Picture iconoCargaTarlo;
  Picture iconoCargaQuelder;
  Picture iconoCargaJuego;
  Ref<GameObject> textoCargaTarlo;
  Ref<GameObject> textoCargaQuelder;
  Ref<GameObject> textoCargaJuego;

  // ---- hand hint ----
  Ref<GameObject> manoPlay;
  Ref<GameObject> manoPlayJuegoTarlo;
  Ref<GameObject> manoPlayJuegoQuelder;
  bool quitarManoPLay = false;
  std::int32_t countManoPlay = 0;

  // ---- sound ----
  Ref<AudioSource> soundSource;
  Ref<AudioSource> musicSource;
  AudioClip sonidoBotonFallo;

  // ---- exits, mode button, progress, timer, question view, prize ----
  bool activarAnuncioAlSalir = false;
  Ref<Button> botonModoJuegoPulsado;
  bool activaFills = false;
  bool esJuegoPorTiempo = false;
  Ref<GameObject> preguntaActiva;
  Ref<GameObject> colisionadorPremio;

  // ---- question bank ----
  std::string nombreArchivoTxtTarlo;
  Ref<GameObject> preguntasPrefab;
  std::string ordenPreguntasLocales;
  bool maxPreguntas = false;
  std::int32_t numerosDePreguntas = 0;
  std::int32_t totalPreguntas = 0;
  std::string documentoPreguntas;
  std::vector<Question> questionsList;
  std::vector<std::string> newOrder;
  std::vector<std::string> order;

  // ---- life cycle ----
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // ---- start-up and menus ----
  void JuegoStart();
  void CompruebaInicio();
  void EsteticaCargando(const Picture& icono, GameObject* texto);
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
  void EmpienzaDespuesDerReset();
  void UpdateGame();
  void SalirDeUpdate();
  void SalirDelJuego();
  void CierraPopPupShop();
  void SuenaSonidoBotonfallo();
  void BotonModoJuegoPulsado(GameObject* boton);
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
  // The lines of the document in use.
  std::vector<std::string> questions;
};

}  // namespace sino
