// The app shell: the player profile and its persisted copy, the tuning
// values copied from the remote configuration, the start-up sequence (logo,
// consent, version check, loading screen, main menu), the one screen
// switcher and the popup openers, exits, the settings reset, music and
// sound, and the language in force. The single instance lives for the
// whole run.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "api/audio.h"
#include "api/resources.h"
#include "api/scene.h"
#include "api/ui.h"
#include "common/Enumeraciones.h"

namespace sino {

struct RemoteTuning;
struct ContadorCarga;

class IniciandoApp : public Behaviour {
 public:
  static void describe(Describe<IniciandoApp>& d);
  static IniciandoApp* instance;

  // ---- player state ----
  std::int32_t numeroMonedas = 0;
  std::int32_t numeroVidas = 3;
  std::int32_t comodinTiempoNumero = 3;
  std::int32_t comodinQuitarUnoNumero = 3;
  std::int32_t comodinVerNumero = 3;
  std::int32_t countPremio = 0;
  std::string idioma;
  bool aceptadaPolitica = false;

  // ---- settings-store keys ----
  std::string keyComodinTiempo = "COMTIEMPO";
  std::string keyComodinQuitarUno = "COMQUITAUNO";
  std::string keyComodinVer = "COMVER";
  std::string keyVidas = "VIDAS";
  std::string keyMonedas = "MONEDAS";
  std::string keyContadorPremio = "PremioCount";
  std::string keyMusic = "MUSIC";
  std::string keySound = "SOUND";
  std::string keyIdioma = "IDIOMA";
  std::string keyPolitica = "POLITICA";

  // ---- tuning values ----
  std::int32_t valorComodinTiempo = 0;
  std::int32_t valorComodinQuitarUno = 0;
  std::int32_t valorComodinVer = 0;
  std::int32_t rewardComodinTiempo = 2;
  std::int32_t rewardComodinQuitarUno = 5;
  std::int32_t rewardComodinVer = 1;
  std::int32_t valorCorazones = 0;
  std::int32_t valorMonedasRewardShop = 0;
  std::int32_t monedasRecompensaNivel = 0;
  std::int32_t monedasRecompensaNivelTemp = 0;
  std::int32_t tiempoExtraComodin = 5;
  std::int32_t tiempoNivel = 15;
  std::int32_t frecuenciaPremioNivel = 10;

  // ---- screens ----
  std::vector<Ref<SceneObject>> pantallasJuego;
  Ref<SceneObject> pantallaActivada;
  Ref<SceneObject> pantallaLogo;
  Ref<SceneObject> pantallaPolitica;
  Ref<SceneObject> PantallaUpdate;
  Ref<SceneObject> pantallaCargando;
  Ref<SceneObject> pantallaMenu;
  Ref<SceneObject> pantallaJuego;
  Ref<SceneObject> pantallaPasoNivel;
  Ref<SceneObject> pantallaFalloTarlo;
  Ref<SceneObject> pantallaPerder;
  Ref<SceneObject> pantallaWinFinal;
  Ref<SceneObject> pantallaSettingsMenu;
  Ref<SceneObject> pantallaNiveles;
  Ref<SceneObject> pantallaPasoNivelTarlo;

  // ---- popups ----
  Ref<SceneObject> popupSettingsMenu;
  Ref<SceneObject> popupCortesiaSalir;
  Ref<SceneObject> popupReset;
  Ref<SceneObject> popupShop;
  Ref<SceneObject> popupRecompensaMonedas;
  Ref<SceneObject> popupIdiomas;
  Ref<SceneObject> popupAntePartida;
  Ref<SceneObject> popupMoreGames;
  Ref<SceneObject> popupSinConexionGame;
  Ref<SceneObject> popupSinConexionShop;
  Ref<SceneObject> popupCanjear;

  // ---- start-up, links, loading counter ----
  float tiempoLogo = 3;
  std::int32_t tiempoCargando = 0;
  std::string versionJuegoActual;
  std::string versionRemote;
  bool conectadoAInternet = false;
  bool inicioTerminado = false;
  bool activarAnuncioAlSalir = false;
  Ref<SceneObject> botonShop;
  Ref<Text> textoPrecioMonedasPerder;
  Ref<SceneObject> textInfoSinMonedas;
  // The three jokers' objects of the game screen.
  Ref<SceneObject> objetoComodinTiempo;
  Ref<SceneObject> objetoComodinQuitarUno;
  Ref<SceneObject> objetoComodinVer;
  std::string urlUpdate;
  std::string urlPolitic;
  TIPO_CRONOMETRO modoCronometro = TIPO_CRONOMETRO::ASCENDENTE;
  Ref<Image> fill;
  Ref<Text> timerText;
  float timerFloat = 0;
  std::int32_t timerInt = 0;
  bool tiempoEmpieza = false;

  // ---- music and sound ----
  Ref<AudioChannel> musicSource;
  Ref<AudioChannel> soundSource;
  SoundClip musicaEnMenu;
  SoundClip musicaEnJuego;
  SoundClip sonidoBotonesUi;
  SoundClip sonidoRecompensa;
  SoundClip sonidoBotonFallo;
  Ref<SceneObject> objetoMusicaOn;
  Ref<SceneObject> objetoMusicaOff;
  Ref<SceneObject> objetoMusicaOnGame;
  Ref<SceneObject> objetoMusicaOffGame;
  Ref<SceneObject> objetoSonidoOn;
  Ref<SceneObject> objetoSonidoOff;
  std::vector<Ref<SceneObject>> botonesMusica;
  bool sinMusica = false;

  // ---- language ----
  std::string idiomaDispositivo;

  // ---- sharing ----
  std::string urlGameShare;
  // The object carrying the share object (a `ShareTarget`), which is
  // handed the link, the picture and the label below.
  Ref<SceneObject> buttonShare;
  Picture imageToShare;
  Ref<Text> textoIdiomaShare;
  std::string textEspShare, textEngShare, textChnShare, textDeuShare, textFraShare, textGreShare,
      textInaShare, textItaShare, textJpnShare, textKorShare, textPolShare, texPraShare, texPrtShare,
      texRouShare, texRusShare, texSweShare, texThaShare, texTurShare, texTwnShare, texUkrShare;

  // ---- life cycle ----
  void onCreated() override;
  void beforeFirstFrame() override;
  void eachFrame(float dt) override;
  void onDestroyed() override;

  // ---- screens and popups ----
  void ActivaPantalla(SceneObject* pantalla);
  void DesactivaTodasLasPantallas();
  void PopupAbre(SceneObject* pantallaPopup);
  void PopupCierra(SceneObject* pantallaPopup);

  // ---- start-up and consent ----
  void CompruebaConexion();
  void CompruebaPolitica();
  void CompruebaVersion();
  void CompruebaInicio();
  void AceptaPolitica();
  void TerminosDelServicio();

  // ---- navigation and exits ----
  void ApareceMenuPrincipal();
  void AbreJuegoBase(SceneObject* pantalla);
  void SalirDePartida();
  void AbrePanelEfectosSonidos(SceneObject* panelSonido);
  void AbreShop();
  void UpdateGame();
  void SalirDeUpdate();
  void SalirDelJuego();
  void ExitGame();
  void ResetApp();
  void Resetea();
  // The screen a reset confirmation was pressed on: the final win screen,
  // the main menu or none. The quiz controller's and the app shell's resets
  // are bound to the same press and the first of them changes the screen,
  // so the second judges by what the first saw in the same frame.
  SceneObject* PantallaDelReset();

  // ---- advertising forwarders ----
  void ActivarBanner();
  void ActivarInterstitial();
  void ActivarInterstitialDirect();
  void DesactivarBanner();

  // ---- music and sound ----
  void SuenaSonidoBoton();
  void MusicaMenuSuena();
  void MusicaPartidaSuena();
  void PararMusica();
  void MusicaConmutador();
  void SonidoConmutador();

  // ---- language and sharing ----
  void LenguajeDispositivo();
  void CambiandoIdioma(std::string idiomaNuevo);
  void CambiaDatosShareGame();

  // ---- loading counter ----
  void ReseteaCronometro();

  // ---- the three jokers ----
  // One joker's values here: its held count, settings key, price in coins,
  // video reward and object of the game screen.
  struct Comodin {
    std::int32_t& numero;
    std::string& key;
    std::int32_t& valor;
    std::int32_t& reward;
    Ref<SceneObject>& objeto;
  };
  Comodin comodin(COMODIN_TIPO tipo);

  // ---- joker purchases with coins (the exchange popup) ----
  void CanjeaComodinTiempo();
  void CanjeaComodinQuitarUno();
  void CanjeaComodinVer();
  void TextoInformaMonedas();
  Ref<SceneObject> textInfoConMonedas;

 private:
  void crearPerfil();
  bool cargaLlena_ = false;  // the bar filled while the loading screen is still shown
  std::uint64_t frameDelReset_ = ~std::uint64_t{0};
  SceneObject* pantallaDelReset_ = nullptr;
  void cargaComodin(const std::string& key, std::int32_t& count);
  void musicaYSonidoAlCrear();
  void cuentaCargando(float dt);
  ContadorCarga contadorCarga();
  void compraComodin(COMODIN_TIPO tipo);
  // Prices and video rewards of the three jokers from the remote configuration.
  void copiaComodinesRemotos(const RemoteTuning& remote);
};

}  // namespace sino
