#include "quiz/LevelConfig.h"

#include <algorithm>

#include "api/describe.h"
#include "api/settings.h"
#include "common/Vista.h"
#include "quiz/MotorJuego.h"
#include "shell/IniciandoApp.h"

namespace sino {

namespace {

void colorea(const Ref<Text>& label, Color c) {
  if (Text* t = label.get()) t->color = c;
}

}  // namespace

void LevelConfig::beforeFirstFrame() {
  ConfiguraBotonNivel();
}

void LevelConfig::ConfiguraBotonNivel() {
  escribe(numeroNivel, std::to_string(levelNumero));
  if (MotorJuego* quiz = MotorJuego::instance; quiz && quiz->modoDeJuego == JUEGO_MODO::SI_O_NO) {
    // Open up to the level reached: a replay of an earlier level moves the
    // level in play back, never the stored level reached.
    std::int32_t alcanzado =
        std::max(quiz->numeroNivelTarlo, scene().services().settings().getInt(quiz->keyLevelTarlo));
    activado = alcanzado >= levelNumero;
  }
  EsteticaBotonNivel();
}

void LevelConfig::EsteticaBotonNivel() {
  Aspecto ahora{activado, 0};
  // Stars belong to passed levels only, those below the stored level reached:
  // the level being played holds its starting stars until it is passed.
  MotorJuego* quiz = MotorJuego::instance;
  bool pasado = quiz && levelNumero < scene().services().settings().getInt(quiz->keyLevelTarlo);
  if (activado && pasado) {
    std::int32_t guardadas = scene().services().settings().getInt(keyLevel);
    ahora.estrellas = guardadas >= 1 && guardadas <= 3 ? guardadas : 0;
  }
  if (pintado_ && ahora == mostrado_) return;
  mostrado_ = ahora;
  pintado_ = true;

  Color texto = activado ? colorTextoActivo : colorTextoBloqueado;
  colorea(titleNivel, texto);
  colorea(numeroNivel, texto);
  if (Image* img = object()->get<Image>()) img->color = activado ? colorImagenActivo : colorImagenBloqueado;
  // A locked level cannot be tapped at all, so nothing of its press list runs.
  if (Button* b = object()->get<Button>()) b->usable = activado;
  mostrar(star1, ahora.estrellas >= 1);
  mostrar(star2, ahora.estrellas >= 2);
  mostrar(star3, ahora.estrellas >= 3);
  mostrar(candado, !activado);
}

void LevelConfig::InitLevel(std::int32_t numeroNivelBoton) {
  levelNumero = numeroNivelBoton;
  keyLevel = "LevelStars_" + std::to_string(numeroNivelBoton);
  escribe(numeroNivel, std::to_string(numeroNivelBoton));
  pintado_ = false;
}

void LevelConfig::AbreNivel() {
  if (!activado) return;
  // A level already starting takes no second pick.
  if (MotorJuego* quiz = MotorJuego::instance; quiz && quiz->levelStarting()) return;
  if (IniciandoApp* app = IniciandoApp::instance) app->SuenaSonidoBoton();
  MotorJuego* quiz = MotorJuego::instance;
  if (!quiz) return;
  quiz->botonModoJuegoPulsado = object()->get<Button>();
  quiz->ActivarInterstitial();
  // The store keeps the level reached and is not written. A level below it is
  // played as a replay; going on from a level (the same button pressed again
  // by the quiz) keeps the replay where it has got to.
  if (quiz->modoDeJuego == JUEGO_MODO::SI_O_NO) {
    if (!quiz->pulsandoBotonModo) quiz->nivelRepetido = levelNumero;
    quiz->numeroNivelTarlo = quiz->NivelAJugar();
  }
}

void LevelConfig::describe(Describe<LevelConfig>& d) {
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

}  // namespace sino
