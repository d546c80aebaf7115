/*
 * Runs a prize card from its covered start to its payout. Before the first frame the card is
 * covered and its icon and amount are filled in; a pick then turns it over, adds the prize to a
 * counter in the app shell, stores that counter and hands on to ContinuaPremio. The cards share
 * one piece of state, cartaPremio in MotorJuego: while it is null no card has been taken, and the
 * first pick fills it, which shuts out the others.
 */
#include "quiz/CartaPremio.h"

#include "api/describe.h"
#include "api/saturating.h"
#include "api/settings.h"
#include "common/Vista.h"
#include "quiz/MotorJuego.h"
#include "shell/IniciandoApp.h"

namespace sino {

void CartaPremio::beforeFirstFrame() {
  // A card picked in the frame the cards first appear keeps what the pick
  // showed (its face, the shared continue button, the others' dimmed faces).
  MotorJuego* quiz = MotorJuego::instance;
  // The test is true for a pick of any card, not just this one. Without a MotorJuego the card
  // starts covered as well.
  if (!quiz || !quiz->cartaPremio) {
    if (colisionador) colisionador->hide();
    if (fx) fx->hide();
    if (cartaOscura) cartaOscura->hide();
    if (cubreCarta) cubreCarta->show();
  }
  // A sound set on the card itself wins; the correct-button sound only fills the gap.
  if (!sonidoPremio && quiz) sonidoPremio = quiz->sonidoBotonCorrecto;
  EsteticaCarta();
}

// Chooses icon and amount by tipoPremio and writes each one only if its reference is there. VIDAS
// with its default amount reads "+3"; a kind outside the switch would give an empty picture and
// "+0".
void CartaPremio::EsteticaCarta() {
  Picture icono;
  std::int32_t valor = 0;
  switch (tipoPremio) {
    case PREMIO::TIEMPO:
      icono = iconoPremioTiempo, valor = valorPremioTiempo;
      break;
    case PREMIO::QUITAR:
      icono = iconoPremioQuitar, valor = valorPremioQuitar;
      break;
    case PREMIO::VER:
      icono = iconoPremioVer, valor = valorPremioVer;
      break;
    case PREMIO::VIDAS:
      icono = iconoPremioVidas, valor = valorPremioVidas;
      break;
    case PREMIO::DINERO:
      icono = iconoPremioDinero, valor = valorPremioDinero;
      break;
    case PREMIO::MONTON_MONEDAS:
      icono = iconoPremioMonton, valor = valorPremioMonton;
      break;
  }
  if (Image* img = iconoPremio.get()) img->picture = icono;
  if (Text* t = textoPremio.get()) t->text = "+" + std::to_string(valor);
}

void CartaPremio::MuestraCara() {
  mostrar(cubreCarta, false);
}

// Both singletons are checked before anything changes, so a card cannot turn over without its
// prize being added.
void CartaPremio::DescubreCarta() {
  MotorJuego* quiz = MotorJuego::instance;
  IniciandoApp* app = IniciandoApp::instance;
  if (!quiz || !app) return;
  // One card per prize: a second press (or a press on another card) before
  // the game goes on pays nothing.
  if (quiz->cartaPremio) return;
  if (colisionador) colisionador->show();
  // The card turns over: its face replaces the cover at the half turn.
  Animation* giro = cartaPulsa.empty() ? nullptr : object()->get<Animation>();
  // With no animation, or no name in cartaPulsa, there is no half turn to wait for and the face
  // shows at once. callLater gets the method's name as a string, the same one describe registers,
  // so a rename has to change both.
  if (giro) {
    giro->play(cartaPulsa);
    callLater("MuestraCara", 0.25f);
  } else {
    MuestraCara();
  }
  if (fx) fx->show();
  quiz->cartaPremio = object();
  if (AudioChannel* s = quiz->soundSource.get()) s->playOnce(sonidoPremio);
  SettingsStore& store = scene().services().settings();
  // The prize and the counter's new start reach the disk together: the
  // offer stays until a card is picked.
  SettingsBatch together(store);
  // The batch lives until the method returns, so the ContinuaPremio call at the end still runs
  // inside it.
  app->countPremio = 1;
  store.setInt(app->keyContadorPremio, 1);
  // The live field and the stored value get the same number: 100 coins and a DINERO prize of 250
  // leave 350 in both.
  auto suma = [&](std::int32_t& campo, const std::string& key, std::int32_t valor) {
    campo = sumaSaturada(campo, valor);
    store.setInt(key, campo);
  };
  switch (tipoPremio) {
    case PREMIO::TIEMPO:
      suma(app->comodinTiempoNumero, app->keyComodinTiempo, valorPremioTiempo);
      break;
    case PREMIO::QUITAR:
      suma(app->comodinQuitarUnoNumero, app->keyComodinQuitarUno, valorPremioQuitar);
      break;
    case PREMIO::VER:
      suma(app->comodinVerNumero, app->keyComodinVer, valorPremioVer);
      break;
    case PREMIO::VIDAS:
      suma(app->numeroVidas, app->keyVidas, valorPremioVidas);
      break;
    case PREMIO::DINERO:
      suma(app->numeroMonedas, app->keyMonedas, valorPremioDinero);
      break;
    // Shares the coin counter and its key with DINERO; only the amount differs, 350 against 250 by
    // default.
    case PREMIO::MONTON_MONEDAS:
      suma(app->numeroMonedas, app->keyMonedas, valorPremioMonton);
      break;
  }
  quiz->ContinuaPremio();
}

void CartaPremio::describe(Describe<CartaPremio>& d) {
  d.enumeration<PREMIO>({{"TIEMPO", PREMIO::TIEMPO},
                         {"QUITAR", PREMIO::QUITAR},
                         {"VER", PREMIO::VER},
                         {"VIDAS", PREMIO::VIDAS},
                         {"DINERO", PREMIO::DINERO},
                         {"MONTON_MONEDAS", PREMIO::MONTON_MONEDAS}})
      .field<&CartaPremio::iconoPremioTiempo>("iconoPremioTiempo")
      .field<&CartaPremio::iconoPremioQuitar>("iconoPremioQuitar")
      .field<&CartaPremio::iconoPremioVer>("iconoPremioVer")
      .field<&CartaPremio::iconoPremioVidas>("iconoPremioVidas")
      .field<&CartaPremio::iconoPremioDinero>("iconoPremioDinero")
      .field<&CartaPremio::tipoPremio>("tipoPremio")
      .field<&CartaPremio::valorPremioTiempo>("valorPremioTiempo")
      .field<&CartaPremio::valorPremioQuitar>("valorPremioQuitar")
      .field<&CartaPremio::valorPremioVer>("valorPremioVer")
      .field<&CartaPremio::valorPremioVidas>("valorPremioVidas")
      .field<&CartaPremio::valorPremioDinero>("valorPremioDinero")
      .field<&CartaPremio::valorPremioMonton>("valorPremioMonton")
      .field<&CartaPremio::iconoPremioMonton>("iconoPremioMonton")
      .field<&CartaPremio::iconoPremio>("iconoPremio")
      .field<&CartaPremio::textoPremio>("textoPremio")
      .field<&CartaPremio::cubreCarta>("cubreCarta")
      .field<&CartaPremio::cartaOscura>("cartaOscura")
      .field<&CartaPremio::fx>("fx")
      .field<&CartaPremio::colisionador>("colisionador")
      .field<&CartaPremio::sonidoPremio>("sonidoPremio")
      .field<&CartaPremio::cartaPulsa>("cartaPulsa")
      .field<&CartaPremio::cartaDespulsa>("cartaDespulsa")
      .op<&CartaPremio::DescubreCarta>("DescubreCarta")
      .op<&CartaPremio::EsteticaCarta>("EsteticaCarta")
      .op<&CartaPremio::MuestraCara>("MuestraCara");
}

}  // namespace sino
