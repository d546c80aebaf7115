/*
 * Runs a share as a coroutine. A public entry copies the current store link and starts a routine,
 * which waits for the frame to be drawn, writes a picture to the cache file, waits for that write,
 * composes the text and opens the sheet. The routines differ in the picture they send, the fixed
 * `imageToShare` or a fresh capture, and in the app they aim at. They share `tex`, `texto1`,
 * `urlGame` and a single file path, so the sheet has to open after the write has ended.
 */
#include "services/ShareScript.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "api/describe.h"
#include "api/share.h"
#include "api/system.h"
#include "services/AnalyticsEvents.h"
#include "services/RemoteConfigMain.h"
#include "shell/CambiaIdioma.h"

namespace sino {

namespace {

// The localised text of a label: its CambiaIdioma refreshed first, so the
// text follows the language in force even on a hidden label.
std::string textoLocalizado(const Ref<Text>& label, const std::string& porDefecto) {
  Text* t = label.get();
  if (!t) return porDefecto;
  if (auto* c = t->object()->get<CambiaIdioma>()) c->CambiaIdiomaExterno();
  return t->text.empty() ? porDefecto : t->text;
}

// The lambda holds its own copy of the shared pointer, so the operation stays alive for as long as
// the wait polls it.
until escrito(std::shared_ptr<AsyncOp> op) {
  return until{[op] { return op->done(); }};
}

void avisaSiFalla(const AsyncOp& op) {
  if (op.faulted()) logWarning("share: the picture could not be written: " + op.error);
}

}  // namespace

std::string ShareScript::rutaArchivo(const SystemServices& system) {
  return (std::filesystem::path(system.cacheFolder()) / kArchivo).string();
}

// Without a remote configuration object `urlGame` keeps what it had, the default or the link from
// takeShareData. With one, `urlUpdate` replaces even the link from takeShareData.
void ShareScript::tomaEnlace() {
  if (RemoteConfigMain* r = RemoteConfigMain::instance) urlGame = r->urlUpdate;
}

void ShareScript::takeShareData(const std::string& url, const Picture& imagen, const Ref<Text>& etiqueta) {
  urlGame = url;
  imageToShare = imagen;
  textoIdioma = etiqueta;
}

void ShareScript::ShareNormal() {
  tomaEnlace();
  startRoutine(Normal());
}

void ShareScript::WhatsappShare() {
  tomaEnlace();
  startRoutine(Whatsaap());
}

void ShareScript::Test() {
  tomaEnlace();
  startRoutine(Facebook());
}

Routine ShareScript::Normal() {
  co_await afterDrawing{};
  std::shared_ptr<AsyncOp> archivo = escribe(imageToShare);
  co_await escrito(archivo);
  avisaSiFalla(*archivo);
  // Has to run before componeTexto, which reads the invitation label as it stands and does not
  // refresh it.
  refrescaInvitacion();
  componeTexto();
  cuentaCompartir();
  abre("");
}

Routine ShareScript::Whatsaap() {
  co_await afterDrawing{};
  // Fills `tex` before the write starts; it follows the afterDrawing wait, so the capture is made
  // once the frame is drawn.
  captura();
  std::shared_ptr<AsyncOp> archivo = escribe(tex);
  co_await escrito(archivo);
  avisaSiFalla(*archivo);
  cuentaCompartir();
  refrescaInvitacion();
  componeTexto();
  // When the chat app is not installed the target is empty, the same untargeted sheet the other
  // two routines open.
  abre(scene().services().share().hasApp(kPaqueteChat, kClaseChat) ? kPaqueteChat : "");
}

Routine ShareScript::Facebook() {
  co_await afterDrawing{};
  captura();
  std::shared_ptr<AsyncOp> archivo = escribe(tex);
  co_await escrito(archivo);
  avisaSiFalla(*archivo);
  refrescaInvitacion();
  componeTexto();
  cuentaCompartir();
  abre("");
}

void ShareScript::captura() {
  auto picture = std::make_shared<PixelData>();
  picture->width = kLado;
  picture->height = kLado;
  // Opaque black: the part of the picture the target does not cover.
  picture->rgba.assign(static_cast<std::size_t>(kLado) * kLado * 4, 0);
  // The fill above left alpha at 0 as well. Alpha is the fourth byte of a pixel, hence the start
  // at 3 and the step of 4.
  for (std::size_t i = 3; i < picture->rgba.size(); i += 4) picture->rgba[i] = 255;
  if (RenderTarget* target = rt.get()) {
    if (std::optional<PixelData> drawn = scene().services().capture().capture(*target)) {
      // A larger target is cropped, not scaled. Row lengths differ, so the copy goes pixel by
      // pixel: from a target 256 wide, pixel x=2, y=1 is read at (256 + 2) * 4 = 1032 and written
      // at (512 + 2) * 4 = 2056. Alpha is not copied, which keeps the picture opaque.
      int w = std::min(drawn->width, kLado), h = std::min(drawn->height, kLado);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          for (int c = 0; c < 3; ++c)
            picture->rgba[(static_cast<std::size_t>(y) * kLado + x) * 4 + c] =
                drawn->rgba[(static_cast<std::size_t>(y) * drawn->width + x) * 4 + c];
    } else {
      logWarning("share: the render target could not be drawn");
    }
  }
  // Replaced even when nothing could be drawn, so a capture from an earlier share is not sent
  // again.
  tex = Picture(std::move(picture), "shared");
}

std::shared_ptr<AsyncOp> ShareScript::escribe(const Picture& picture) {
  // The file is encoded and written away from the frame; the sheet opens once it is there.
  return scene().services().capture().savePng(picture, rutaArchivo(scene().services().system()));
}

void ShareScript::refrescaInvitacion() {
  if (Text* t = textoIdioma.get())
    if (auto* c = t->object()->get<CambiaIdioma>()) c->CambiaIdiomaExterno();
}

void ShareScript::componeTexto() {
  std::string invitacion = textoIdioma ? textoIdioma->text : "";
  // Ends in a line break because abre appends the link. The invitation "Play!" with no download
  // label gives "Play!", "Free download:" and then the link, on three lines.
  texto1 = invitacion + "\n" + textoLocalizado(textoDescarga, "Free download:") + "\n";
}

void ShareScript::cuentaCompartir() {
  if (AnalyticsEvents::instance) AnalyticsEvents::instance->ShareGame("CompartirJuego");
}

void ShareScript::abre(const std::string& target) {
  ShareRequest request;
  request.files.push_back(rutaArchivo(scene().services().system()));
  request.subject = textoLocalizado(textoAsunto, "sino");
  request.text = texto1 + urlGame;
  request.target = target;
  scene().services().share().open(request);
}

void ShareScript::describe(Describe<ShareScript>& d) {
  d.field<&ShareScript::texto1>("texto1")
      .field<&ShareScript::textoIdioma>("textoIdioma")
      .field<&ShareScript::urlGame>("urlGame")
      .field<&ShareScript::imageToShare>("imageToShare")
      .field<&ShareScript::cam>("cam")
      .field<&ShareScript::tex>("tex")
      .field<&ShareScript::rt>("rt")
      .field<&ShareScript::textoAsunto>("textoAsunto")
      .field<&ShareScript::textoDescarga>("textoDescarga")
      .op<&ShareScript::ShareNormal>("ShareNormal")
      .op<&ShareScript::WhatsappShare>("WhatsappShare")
      .op<&ShareScript::Test>("Test");
}

}  // namespace sino
