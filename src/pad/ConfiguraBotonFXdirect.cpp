/*
 * Builds a panel's buttons from its list of entries when the panel is created, then polls a screen
 * object each frame to stop those buttons once it is hidden. Building replaces each entry's
 * buttonPrefab with the button made from it, so the list that starts as a set of templates ends as
 * the index of live buttons. The stop pass here and PadManager's list filling both read it in that
 * second role, so they depend on the build having run first.
 */
#include "pad/ConfiguraBotonFXdirect.h"

#include "api/describe.h"
#include "api/ui.h"
#include "pad/BotonFxDirect.h"
#include "pad/PadManager.h"
#include "shell/CambiaIdioma.h"

namespace sino {

namespace {

// Copies one language text at a time through member pointers, so everything else on the
// destination label stays as its template set it. A language left out of this list would keep the
// template's wording.
void copiaTextos(const CambiaIdioma& de, CambiaIdioma& a) {
  for (auto slot :
       {&CambiaIdioma::textEsp, &CambiaIdioma::textEng, &CambiaIdioma::textChn, &CambiaIdioma::textDeu,
        &CambiaIdioma::textFra, &CambiaIdioma::textGre, &CambiaIdioma::textIna, &CambiaIdioma::textIta,
        &CambiaIdioma::textJpn, &CambiaIdioma::textKor, &CambiaIdioma::textPol, &CambiaIdioma::texPra,
        &CambiaIdioma::texPrt,  &CambiaIdioma::texRou,  &CambiaIdioma::texRus,  &CambiaIdioma::texSwe,
        &CambiaIdioma::texTha,  &CambiaIdioma::texTur,  &CambiaIdioma::texTwn,  &CambiaIdioma::texUkr})
    a.*slot = de.*slot;
}

}  // namespace

void ConfiguraBotonFXdirect::onCreated() {
  ConfiguraPanelDeBotones();
}

void ConfiguraBotonFXdirect::ConfiguraPanelDeBotones() {
  // An entry that names a template of its own (a colour of the palette) is
  // made from it; the others from the panel's template.
  std::vector<bool> propia;
  for (auto& e : notInternet) {
    // Recorded before the generic template is filled in, because afterwards an entry with its own
    // template cannot be told from one that borrowed it.
    propia.push_back(static_cast<bool>(e.buttonPrefab));
    if (!e.buttonPrefab) e.buttonPrefab = buttonPrefabGenerico;
  }
  for (std::size_t i = 0; i < notInternet.size(); ++i) {
    auto& e = notInternet[i];
    // An entry's own template wins, then the panel's buttonPrefab, then buttonPrefabGenerico,
    // which the first loop has already put into the entry. With none of the three the entry is
    // skipped and stays empty.
    SceneObject* plantilla = propia[i] || !buttonPrefab ? e.buttonPrefab.get() : buttonPrefab.get();
    if (!plantilla) continue;
    SceneObject* nuevo = scene().copyOf(*plantilla, object());
    // From here on the entry refers to the live button. A second build over the same list would
    // take these buttons for the entries' own templates and copy them.
    e.buttonPrefab = nuevo;
    BotonFxDirect* b = nuevo ? nuevo->get<BotonFxDirect>() : nullptr;
    if (!b) continue;
    // The flags are only ever raised, so a template that already hides its icon or a text keeps
    // doing so when the entry's flag is false.
    if (e.SinIcono) b->quitarIconoSonido = true;
    if (e.SinTexto1) b->quitarTexto1 = true;
    if (e.SinTexto2) b->quitarTexto2 = true;
    b->sonidoFxDirect = e.sonidoFxDirectConf;
    // An entry without a picture keeps the template's icon.
    if (e.iconoSonidoConf && b->iconoSonido) b->iconoSonido->picture = e.iconoSonidoConf;
    b->cambiaNota = e.cambiaNotaConf;
    b->semitone_offset = e.semitone_offsetConf;
    if (CambiaIdioma* nombre = e.nombreConf.get(); nombre && b->objetoTexto2)
      if (CambiaIdioma* destino = b->objetoTexto2->object()->get<CambiaIdioma>())
        copiaTextos(*nombre, *destino);
    // Sequencer mode overrides the entry's kind and writes the change back to the entry, so both
    // stay in agreement.
    if (esSecuenciador) {
      e.tipoBoton = BOTON_FX_TIPO::TIPO_LOOP_PAD;
      b->botonTipo = TIPO_BOTON_FX::LOOP_PAD;
    } else if (auto n = static_cast<std::int32_t>(e.tipoBoton); n >= 0 && n <= 3) {
      // The two enumerations share their numbers, so a cast is enough: 2 becomes LOOP, while a
      // value such as 7 fails the range check and leaves the template's kind.
      b->botonTipo = static_cast<TIPO_BOTON_FX>(n);
    }
    b->CambiaBotonEstetica();
  }
  // Counts entries, including those that produced no button.
  numeroDeBotones = static_cast<std::int32_t>(notInternet.size());
}

// estadoPantalla remembers that the screen was seen open, so a screen hidden from the start
// triggers no stop.
void ConfiguraBotonFXdirect::eachFrame(float) {
  SceneObject* pantalla = pantallaDeEfectos.get();
  if (!pantalla) return;
  bool activa = pantalla->shownInTree();
  if (activa && estadoPantalla == 0) {
    estadoPantalla = 1;
  } else if (!activa && estadoPantalla == 1) {
    for (auto& e : notInternet)
      if (SceneObject* o = e.buttonPrefab.get())
        if (BotonFxDirect* b = o->get<BotonFxDirect>()) b->DesactivaSonidoFxDirect();
    // Without a PadManager on the screen object the state stays at 1, and the stop is repeated on
    // each later call that finds the screen hidden.
    if (pantalla->get<PadManager>()) estadoPantalla = 0;
  }
}

void ConfiguraBotonFXdirect::notInternetCase::describe(Describe<notInternetCase>& d) {
  d.enumeration<BOTON_FX_TIPO>({{"TIPO_NORMAL", BOTON_FX_TIPO::TIPO_NORMAL},
                                {"TIPO_CONMUTA", BOTON_FX_TIPO::TIPO_CONMUTA},
                                {"TIPO_LOOP", BOTON_FX_TIPO::TIPO_LOOP},
                                {"TIPO_LOOP_PAD", BOTON_FX_TIPO::TIPO_LOOP_PAD}})
      .field<&notInternetCase::buttonPrefab>("buttonPrefab")
      .field<&notInternetCase::tipoBoton>("tipoBoton")
      .field<&notInternetCase::sonidoFxDirectConf>("sonidoFxDirectConf")
      .field<&notInternetCase::SinTexto1>("SinTexto1")
      .field<&notInternetCase::SinTexto2>("SinTexto2")
      .field<&notInternetCase::SinIcono>("SinIcono")
      .field<&notInternetCase::iconoSonidoConf>("iconoSonidoConf")
      .field<&notInternetCase::cambiaNotaConf>("cambiaNotaConf")
      .field<&notInternetCase::semitone_offsetConf>("semitone_offsetConf")
      .field<&notInternetCase::nombreConf>("nombreConf");
}

void ConfiguraBotonFXdirect::describe(Describe<ConfiguraBotonFXdirect>& d) {
  d.field<&ConfiguraBotonFXdirect::esSecuenciador>("esSecuenciador")
      .field<&ConfiguraBotonFXdirect::buttonPrefabGenerico>("buttonPrefabGenerico")
      .field<&ConfiguraBotonFXdirect::numeroDeBotones>("numeroDeBotones")
      .field<&ConfiguraBotonFXdirect::pantallaDeEfectos>("pantallaDeEfectos")
      .field<&ConfiguraBotonFXdirect::estadoPantalla>("estadoPantalla")
      .field<&ConfiguraBotonFXdirect::buttonPrefab>("buttonPrefab")
      .field<&ConfiguraBotonFXdirect::notInternet>("notInternet")
      .op<&ConfiguraBotonFXdirect::ConfiguraPanelDeBotones>("ConfiguraPanelDeBotones");
}

}  // namespace sino
