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

#include "platform/audio.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "quiz/Enumeraciones.h"

namespace sino {

class ShareScript;

class IniciandoApp : public Behaviour {
 public:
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
  std::vector<Ref<GameObject>> pantallasJuego;
  Ref<GameObject> pantallaActivada;
  Ref<GameObject> pantallaLogo;
  Ref<GameObject> pantallaPolitica;
  Ref<GameObject> PantallaUpdate;
  Ref<GameObject> pantallaCargando;
  Ref<GameObject> pantallaMenu;
  Ref<GameObject> pantallaJuego;
  Ref<GameObject> pantallaPasoNivel;
  Ref<GameObject> pantallaFalloTarlo;
  Ref<GameObject> pantallaPerder;
  Ref<GameObject> pantallaWinFinal;
  Ref<GameObject> pantallaSettingsMenu;
  Ref<GameObject> pantallaNiveles;
  Ref<GameObject> pantallaPasoNivelTarlo;

  // ---- popups ----
  Ref<GameObject> popupSettingsMenu;
  Ref<GameObject> popupCortesiaSalir;
  Ref<GameObject> popupReset;
  Ref<GameObject> popupShop;
  Ref<GameObject> popupRecompensaMonedas;
  Ref<GameObject> popupIdiomas;
  Ref<GameObject> popupAntePartida;
  Ref<GameObject> popupMoreGames;
  Ref<GameObject> popupSinConexionGame;
  Ref<GameObject> popupSinConexionShop;
  Ref<GameObject> popupCanjear;

  // ---- start-up, links, loading counter ----
  float tiempoLogo = 3;
  std::int32_t tiempoCargando = 0;
  std::string versionJuegoActual;
  std::string versionRemote;
  bool conectadoAInternet = false;
  bool inicioTerminado = false;
  bool activarAnuncioAlSalir = false;
  Ref<GameObject> botonShop;
  Ref<Text> textoPrecioMonedasPerder;
  Ref<GameObject> textInfoSinMonedas;
  // The three jokers' objects of the game screen.
  Ref<GameObject> objetoComodinTiempo;
  Ref<GameObject> objetoComodinQuitarUno;
  Ref<GameObject> objetoComodinVer;
  std::string urlUpdate;
  std::string urlPolitic;
  TIPO_CRONOMETRO modoCronometro = TIPO_CRONOMETRO::ASCENDENTE;
  Ref<Image> fill;
  Ref<Text> timerText;
  float timerFloat = 0;
  std::int32_t timerInt = 0;
  bool tiempoEmpieza = false;

  // ---- music and sound ----
  Ref<AudioSource> musicSource;
  Ref<AudioSource> soundSource;
  AudioClip musicaEnMenu;
  AudioClip musicaEnJuego;
  AudioClip sonidoBotonesUi;
  AudioClip sonidoRecompensa;
  AudioClip sonidoBotonFallo;
  Ref<GameObject> objetoMusicaOn;
  Ref<GameObject> objetoMusicaOff;
  Ref<GameObject> objetoMusicaOnGame;
  Ref<GameObject> objetoMusicaOffGame;
  Ref<GameObject> objetoSonidoOn;
  Ref<GameObject> objetoSonidoOff;
  std::vector<Ref<GameObject>> botonesMusica;
  bool sinMusica = false;

  // ---- language ----
  std::string idiomaDispositivo;

  // ---- sharing ----
  std::string urlGameShare;
  Ref<ShareScript> buttonShare;
  Picture imageToShare;
  Ref<Text> textoIdiomaShare;
  std::string textEspShare, textEngShare, textChnShare, textDeuShare, textFraShare, textGreShare, textInaShare,
      textItaShare, textJpnShare, textKorShare, textPolShare, texPraShare, texPrtShare, texRouShare, texRusShare,
      texSweShare, texThaShare, texTurShare, texTwnShare, texUkrShare;

  // ---- life cycle ----
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // ---- screens and popups ----
  void ActivaPantalla(GameObject* pantalla);
  void DesactivaTodasLasPantallas();
  void PopupAbre(GameObject* pantallaPopup);
  void PopupCierra(GameObject* pantallaPopup);

  // ---- start-up and consent ----
  void CompruebaConexion();
  void CompruebaPolitica();
  void CompruebaVersion();
  void CompruebaInicio();
  void AceptaPolitica();
  void TerminosDelServicio();

  // ---- navigation and exits ----
  void ApareceMenuPrincipal();
  void AbreJuegoBase(GameObject* pantalla);
  void SalirDePartida();
  void AbrePanelEfectosSonidos(GameObject* panelSonido);
  void AbreShop();
  void UpdateGame();
  void SalirDeUpdate();
  void SalirDelJuego();
  void ExitGame();
  void ResetApp();
  void Resetea();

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

  // ---- joker purchases with coins (the exchange popup) ----
  void CanjeaComodinTiempo();
  void CanjeaComodinQuitarUno();
  void CanjeaComodinVer();
  void TextoInformaMonedas();
  Ref<GameObject> textInfoConMonedas;

 private:
  void crearPerfil();
  void cargaComodin(const std::string& key, std::int32_t& count);
  void musicaYSonidoAlCrear();
  void cuentaCargando();
  void compraComodin(std::int32_t& count, const std::string& key, std::int32_t price);
};

}  // namespace sino
