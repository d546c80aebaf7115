// The share object: composes the invitation in the language in force, the
// words before the link and the store link, writes the picture to share as
// "shared img.png" in the cache folder and hands file, subject and text to
// the share sheet. The plain share sends the fixed picture to every app;
// the other two send what the render target draws, one of them aimed at the
// chat app when it is installed. Each share is counted by the analytics
// object before the sheet opens (nothing reports whether the player went
// through with it).
//
// The subject and the words before the link are localised labels of the
// layout, like the invitation; a render target smaller than the shared
// picture leaves the rest of the picture black rather than undefined.
#pragma once

#include <memory>
#include <string>

#include "api/async.h"
#include "api/capture.h"
#include "api/resources.h"
#include "api/scene.h"
#include "api/system.h"
#include "api/ui.h"
#include "shell/ShareTarget.h"

namespace sino {

class ShareScript : public Behaviour, public ShareTarget {
 public:
  static void describe(Describe<ShareScript>& d);
  // The size of the shared picture of a capture.
  static constexpr int kLado = 512;
  static constexpr const char* kArchivo = "shared img.png";
  static constexpr const char* kPaqueteChat = "com.whatsapp";
  static constexpr const char* kClaseChat = "com.whatsapp.Main";

  std::string texto1;
  Ref<Text> textoIdioma;
  std::string urlGame = "https://sino.example/store";
  Picture imageToShare;
  Ref<SceneObject> cam;
  Picture tex;
  Ref<RenderTarget> rt;
  // Localised labels: the subject line and the words before the link.
  Ref<Text> textoAsunto;
  Ref<Text> textoDescarga;

  void takeShareData(const std::string& url, const Picture& imagen, const Ref<Text>& etiqueta) override;

  void ShareNormal();
  void WhatsappShare();
  void Test();

  // The file every share writes, in `system`'s cache folder.
  static std::string rutaArchivo(const SystemServices& system);

 private:
  Routine Normal();
  Routine Whatsaap();
  Routine Facebook();

  void tomaEnlace();
  // Captures `rt` into `tex` (kLado x kLado, black where the target does not reach).
  void captura();
  // Starts writing the shared file; done once it is in place.
  std::shared_ptr<AsyncOp> escribe(const Picture& picture);
  void refrescaInvitacion();
  void componeTexto();
  void cuentaCompartir();
  void abre(const std::string& target);
};

}  // namespace sino
