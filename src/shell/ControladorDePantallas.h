// The alternate screen controller: a second, simpler start-up (logo,
// consent, version check, loading screen, main menu) and one operation per
// screen change, for a scene that uses it instead of the app shell's
// navigation. It keeps display copies of lives, level and coins, reads the
// consent from the app shell (which that scene must carry as well) and
// leaves remote values, music and jokers alone. Not a single instance.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/scene.h"
#include "api/ui.h"
#include "common/Enumeraciones.h"

namespace sino {

struct ContadorCarga;

class ControladorDePantallas : public Behaviour {
 public:
  static void describe(Describe<ControladorDePantallas>& d);

  // ---- screens ----
  Ref<SceneObject> pantallaActivada;
  std::vector<Ref<SceneObject>> pantallasJuego;
  Ref<SceneObject> pantallaLogo;
  Ref<SceneObject> pantallaPolitica;
  Ref<SceneObject> PantallaUpdate;
  Ref<SceneObject> pantallaMenu;
  Ref<SceneObject> pantallaCargando;
  Ref<SceneObject> pantallaJuego;
  Ref<SceneObject> pantallaPasoNivel;
  Ref<SceneObject> pantallaPerder;
  Ref<SceneObject> pantallaWinFinal;
  Ref<SceneObject> pantallaSettings;
  Ref<SceneObject> pantallaShop;

  // ---- links, loading counter, versions, language ----
  std::string urlUpdate;
  std::string urlPolitic = "https://sino.example/privacy";
  TIPO_CRONOMETRO modoCronometro = TIPO_CRONOMETRO::ASCENDENTE;
  Ref<Image> fill;
  Ref<Text> timerText;
  float timerFloat = 0;
  bool tiempoEmpieza = false;
  std::int32_t tiempoCargando = 0;
  float tiempoLogo = 0.2f;
  std::string versionJuegoActual;
  std::string versionRemote;
  std::string idioma;

  // ---- display copies of the player's numbers ----
  std::int32_t numeroVidas = 0;
  std::int32_t numeroNivel = 0;
  std::int32_t numeroMonedas = 0;
  Ref<Text> textoNumeroVidas;
  Ref<Text> textoNumeroNivel;
  Ref<Text> textoNumeroMonedas;

  // ---- timings ----
  float tiempoEntrePantallas = 0.2f;  // menu to banner, update link to quitting
  float tiempoEmpiezaPartida = 0.1f;  // EntraEnPartida to the game screen

  // ---- settings-store keys ----
  std::string keyIdioma = "IDIOMA";
  std::string keyMusic = "MUSIC";
  std::string keySound = "SOUND";
  std::string keyLevel = "LEVEL";
  std::string keyVidas = "VIDAS";
  std::string keyMonedas = "MONEDAS";
  std::string keyPolitica = "POLITICA";

  // ---- life cycle ----
  void onCreated() override;
  void beforeFirstFrame() override;
  void eachFrame(float dt) override;

  // ---- screens ----
  void ActivaPantalla(SceneObject* pantalla);
  void DesactivaTodasLasPantallas();

  // ---- start-up ----
  void CompruebaInicio();
  // The policy screen's consent button: stores the consent, tells the app
  // shell, and goes on as the start-up check does with consent.
  void AceptaPolitica();
  void CambiandoIdioma(std::string nombre);
  void ReseteaCronometro();

  // ---- navigation and exits ----
  void ExitGame();
  void TerminosDelServicio();
  void SalirDeUpdate();
  void UpdateGame();
  void ApareceMenuPrincipal();
  void EntraEnPartida();
  void AbrePantallaJuego();
  void SalirDeLaApp();
  void ReseteaPartida();
  void EntrarEnTienda();
  void SalirDeTienda();
  void SalirDeWinFinal();
  void SalirDeSettings();
  void EntrarEnSettings();
  void SalirDePerder();
  void SalirDePartida();
  void HasPerdido();
  void SubeDeNivel();
  void AbreWinFinal();

  // ---- advertising ----
  void ActivarInterstitial();
  void ActivarBanner();
  void DesactivarBanner();
  void CompruebaPubliPantalla();

 private:
  ContadorCarga contadorCarga();
  void trasConsentimiento();
  void muestraNumeros();
  std::int32_t timerInt_ = 0;
  bool cargaLlena_ = false;
};

}  // namespace sino
