// The more-games list, built once inside a scrolling view after the app
// shell's start-up: from the cross-promotion document when there is a
// connection then, from the offline list of the layout otherwise. The
// document (the remote "cross_promotion" text) is read at most once; one
// that arrives after an online list was built empty fills the list when it
// arrives. The count label shows the entries built (before the build: those
// of the document, or offline those of the offline list). The content area
// is sized to the entries, the spacing between them counted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/resources.h"
#include "api/scene.h"
#include "api/ui.h"
#include "services/CrossPromoItem.h"

namespace sino {

class MoreGamesBuilder : public Behaviour {
 public:
  static void describe(Describe<MoreGamesBuilder>& d);
  // The document as the builder reads it: the same shape as CrossPromoItem.
  struct Item {
    static void describe(Describe<Item>& d);
    std::vector<CrossPromoItem::Item> crossItems;
  };
  // One entry of the offline list.
  struct notInternetCase {
    static void describe(Describe<notInternetCase>& d);
    std::string name;
    std::string url;
    Picture image;
  };

  Ref<MoreGamesBuilder> contentMoreGames;
  Ref<Text> textNumeroMoreGames;

 private:
  bool configureOnce = true;

 public:
  Item item;
  Ref<SceneObject> scrollRectPadre;
  std::int32_t numeroDeJuegosReales = 0;
  Ref<SceneObject> buttonPrefab;
  std::vector<notInternetCase> notInternet;
  bool start = true;
  float altoCelda = 0;
  float anchoCelda = 0;

  void onCreated() override;
  void eachFrame(float dt) override;
  void onDisabled() override;

  void CompruebaJuegosRemote();
  void CompruebaJuegosLocales();

 private:
  void SetUpMoreGames();
  // Sizes the content area and the builder for `n` entries.
  void ajustaTamano(std::size_t n);
  SceneObject* nuevaEntrada();

  float espacio_ = 0;
  // Entries built, and whether they came from the document.
  std::size_t construidas_ = 0;
  bool desdeDocumento_ = false;
};

}  // namespace sino
