// One entry of the more-games list: the game's name, its icon (downloaded
// from the document's address, or the offline entry's picture) and the link
// its press opens, after the button sound and, when asked, a counted
// interstitial. A failed download logs its error and keeps the template's
// icon.
#pragma once

#include <string>

#include "api/resources.h"
#include "api/scene.h"
#include "api/ui.h"
#include "services/CrossPromoItem.h"

namespace sino {

class MoreGames : public Behaviour {
 public:
  static void describe(Describe<MoreGames>& d);
  std::string direccionUrl = "https://sino.example/games";

 private:
  std::string game_name;

 public:
  Ref<RawPicture> IconImage;
  Ref<Text> nameText;
  std::string iconUrl;
  bool muestraAnuncioAntes = false;

  void Init(const CrossPromoItem::Item& i);
  void Init(const std::string& name, const std::string& url, const Picture& image);
  void AbrirUrl();
  void AbriendoEnlace();
  void MuestraIntersticial();
  void CambiaImagenes();

  const std::string& nombre() const { return game_name; }

 private:
  Routine DescargaIcono(std::string url);
  void muestraNombre();
};

}  // namespace sino
