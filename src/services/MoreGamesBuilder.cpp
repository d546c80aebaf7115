/*
 * Builds the list by polling: eachFrame does nothing until the app shell has started, then
 * refreshes the count label, reads the document once its text is there, and builds. start marks
 * that the first build is still due, and construidas_ counts the entries made, so a later pass
 * over the document goes on from there. Each entry is a copy of the template under this object,
 * and a build ends by resizing the scroll area to the total.
 */
#include "services/MoreGamesBuilder.h"

#include "api/describe.h"
#include "api/system.h"
#include "services/MoreGames.h"
#include "services/RemoteConfigMain.h"
#include "shell/IniciandoApp.h"

namespace sino {

void MoreGamesBuilder::onCreated() {
  if (Grid* grid = object()->get<Grid>()) {
    altoCelda = grid->cellSize.y;
    anchoCelda = grid->cellSize.x;
    espacio_ = grid->spacing.y;
  }
}

void MoreGamesBuilder::eachFrame(float) {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app || !app->inicioTerminado) return;
  // The label may show another builder's count: that of contentMoreGames when it is set, else this
  // one's. The building below works on this object either way.
  MoreGamesBuilder* content = contentMoreGames ? contentMoreGames.get() : this;
  if (content->start) {
    if (RemoteConfigMain::instance && app->conectadoAInternet)
      content->numeroDeJuegosReales = static_cast<std::int32_t>(item.crossItems.size());
    else if (!app->conectadoAInternet)
      content->numeroDeJuegosReales = static_cast<std::int32_t>(content->notInternet.size());
  } else {
    content->numeroDeJuegosReales = static_cast<std::int32_t>(content->construidas_);
  }
  if (Text* t = textNumeroMoreGames.get()) {
    std::string n = std::to_string(content->numeroDeJuegosReales);
    if (t->text != n) t->text = n;
  }
  RemoteConfigMain* remote = RemoteConfigMain::instance;
  // Reading comes before building, so with a connection a document already at hand is built in the
  // same frame; the label shows the new count on the next one.
  if (item.crossItems.empty() && remote && !remote->moreGames.empty() && configureOnce) SetUpMoreGames();
  if (start) {
    if (app->conectadoAInternet)
      CompruebaJuegosRemote();
    else
      CompruebaJuegosLocales();
  } else if (desdeDocumento_ && construidas_ < item.crossItems.size()) {
    // The document came after the list was built from an empty one.
    CompruebaJuegosRemote();
  }
}

void MoreGamesBuilder::onDisabled() {
  object()->transform.position.y = 0;
}

void MoreGamesBuilder::SetUpMoreGames() {
  // Cleared before the read, so a document that cannot be read is warned of once and not on every
  // frame.
  configureOnce = false;
  std::string why;
  if (!CrossPromoItem::read(RemoteConfigMain::instance->moreGames, item.crossItems, &why))
    logWarning("more games: the cross-promotion document was not read (" + why + ")");
}

SceneObject* MoreGamesBuilder::nuevaEntrada() {
  SceneObject* plantilla = buttonPrefab.get();
  if (!plantilla) {
    reportFault("MoreGamesBuilder on " + object()->path() + " needs buttonPrefab");
    return nullptr;
  }
  SceneObject* entrada = scene().copyOf(*plantilla, object());
  // The grid places the entry; it starts upright.
  if (entrada) entrada->transform.rotation = 0;
  return entrada;
}

void MoreGamesBuilder::CompruebaJuegosRemote() {
  // Starts after the entries already built: with none built and 12 items arriving late it makes
  // 12, and a repeat call adds nothing.
  for (std::size_t i = construidas_; i < item.crossItems.size(); ++i) {
    SceneObject* entrada = nuevaEntrada();
    MoreGames* juego = entrada ? entrada->get<MoreGames>() : nullptr;
    if (!juego) break;
    juego->Init(item.crossItems[i]);
    ++construidas_;
  }
  // Set even when the list was empty, which lets eachFrame fill it later; the offline build leaves
  // it false, so eachFrame does not extend that list.
  desdeDocumento_ = true;
  numeroDeJuegosReales = static_cast<std::int32_t>(construidas_);
  ajustaTamano(construidas_);
  start = false;
}

void MoreGamesBuilder::CompruebaJuegosLocales() {
  // Walks the list from its first entry without resuming, so it must run once; clearing start
  // below sees to that in eachFrame.
  for (const notInternetCase& e : notInternet) {
    SceneObject* entrada = nuevaEntrada();
    MoreGames* juego = entrada ? entrada->get<MoreGames>() : nullptr;
    if (!juego) break;
    juego->Init(e.name, e.url, e.image);
    ++construidas_;
  }
  numeroDeJuegosReales = static_cast<std::int32_t>(construidas_);
  ajustaTamano(construidas_);
  start = false;
}

void MoreGamesBuilder::ajustaTamano(std::size_t n) {
  // There is one gap fewer than entries: cells of 100 with spacing 10 give 3 * 100 + 2 * 10 = 320
  // for three. Zero is handled apart because n is unsigned and n - 1 would wrap.
  float alto = n == 0 ? 0 : altoCelda * static_cast<float>(n) + espacio_ * static_cast<float>(n - 1);
  SceneObject* vista = scrollRectPadre.get();
  ScrollView* scroll = vista ? vista->get<ScrollView>() : nullptr;
  if (SceneObject* area = scroll ? scroll->content.get() : nullptr) {
    area->rect.w = anchoCelda;
    area->rect.h = alto;
  }
  object()->rect.w = anchoCelda;
  object()->rect.h = alto;
  object()->transform.position.y = 0;
}

void MoreGamesBuilder::Item::describe(Describe<Item>& d) {
  d.field<&Item::crossItems>("crossItems");
}

void MoreGamesBuilder::notInternetCase::describe(Describe<notInternetCase>& d) {
  d.field<&notInternetCase::name>("name").field<&notInternetCase::url>("url").field<&notInternetCase::image>(
      "image");
}

void MoreGamesBuilder::describe(Describe<MoreGamesBuilder>& d) {
  d.field<&MoreGamesBuilder::contentMoreGames>("contentMoreGames")
      .field<&MoreGamesBuilder::textNumeroMoreGames>("textNumeroMoreGames")
      .field<&MoreGamesBuilder::configureOnce>("configureOnce")
      .field<&MoreGamesBuilder::item>("item")
      .field<&MoreGamesBuilder::scrollRectPadre>("scrollRectPadre")
      .field<&MoreGamesBuilder::numeroDeJuegosReales>("numeroDeJuegosReales")
      .field<&MoreGamesBuilder::buttonPrefab>("buttonPrefab")
      .field<&MoreGamesBuilder::notInternet>("notInternet")
      .field<&MoreGamesBuilder::start>("start")
      .field<&MoreGamesBuilder::altoCelda>("altoCelda")
      .field<&MoreGamesBuilder::anchoCelda>("anchoCelda")
      .op<&MoreGamesBuilder::CompruebaJuegosRemote>("CompruebaJuegosRemote")
      .op<&MoreGamesBuilder::CompruebaJuegosLocales>("CompruebaJuegosLocales");
}

}  // namespace sino
