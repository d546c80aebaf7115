/*
 * Fills one entry from either of two sources and answers its press. Both Init overloads store the
 * link and name and show the name at once; the picture comes with the call, or later from a
 * coroutine that waits on a download. A press runs in two stages, AbrirUrl first and
 * AbriendoEnlace after a delay, and the link is read at the second.
 */
#include "services/MoreGames.h"

#include "api/describe.h"
#include "api/system.h"
#include "api/web.h"
#include "services/AdScript.h"
#include "shell/IniciandoApp.h"

namespace sino {

namespace {

// The lambda holds its own shared pointer, so the download object stays alive while it is polled.
until descargada(std::shared_ptr<PictureDownload> download) {
  return until{[download] { return download->done(); }};
}

}  // namespace

void MoreGames::Init(const CrossPromoItem::Item& i) {
  direccionUrl = i.urlPlayStore;
  game_name = i.game;
  startRoutine(DescargaIcono(i.urlIcon));
  muestraNombre();
}

void MoreGames::Init(const std::string& name, const std::string& url, const Picture& image) {
  direccionUrl = url;
  game_name = name;
  if (RawPicture* icon = IconImage.get()) icon->picture = image;
  muestraNombre();
}

void MoreGames::muestraNombre() {
  if (Text* t = nameText.get()) t->text = game_name;
}

void MoreGames::AbrirUrl() {
  if (IniciandoApp* app = IniciandoApp::instance) app->SuenaSonidoBoton();
  if (muestraAnuncioAntes) MuestraIntersticial();
  // The string is the name under which describe registers the method; change both together.
  callLater("AbriendoEnlace", 0.6f);
}

void MoreGames::AbriendoEnlace() {
  scene().services().system().openLink(direccionUrl);
}

void MoreGames::MuestraIntersticial() {
  if (AdScript* ads = AdScript::instance) ads->VerPublicidad(2);
}

void MoreGames::CambiaImagenes() {
  startRoutine(DescargaIcono(iconUrl));
}

// The address is taken by value because the coroutine can outlive the caller's string once it
// suspends.
Routine MoreGames::DescargaIcono(std::string url) {
  std::shared_ptr<PictureDownload> download = scene().services().web().downloadPicture(url);
  co_await descargada(download);
  if (download->outcome != PictureDownload::Outcome::Success) {
    logError(download->error);
    co_return;
  }
  if (RawPicture* icon = IconImage.get()) icon->picture = download->picture;
}

void MoreGames::describe(Describe<MoreGames>& d) {
  d.field<&MoreGames::direccionUrl>("direccionUrl")
      .field<&MoreGames::game_name>("game_name")
      .field<&MoreGames::IconImage>("IconImage")
      .field<&MoreGames::nameText>("nameText")
      .field<&MoreGames::iconUrl>("iconUrl")
      .field<&MoreGames::muestraAnuncioAntes>("muestraAnuncioAntes")
      .op<&MoreGames::AbrirUrl>("AbrirUrl")
      .op<&MoreGames::AbriendoEnlace>("AbriendoEnlace")
      .op<&MoreGames::MuestraIntersticial>("MuestraIntersticial")
      .op<&MoreGames::CambiaImagenes>("CambiaImagenes");
}

}  // namespace sino
