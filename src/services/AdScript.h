// The advertising object: the banner, counted and direct interstitials and
// rewarded videos. The single instance lives for the whole run.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/ads.h"
#include "platform/scene.h"

namespace sino {

class AdScript : public Behaviour {
 public:
  static AdScript* instance;

  bool activarContador = true;
  bool puedeMostrarInterstitial = true;
  bool activadoBanner = false;
  std::int32_t contadorAnuncios = 0;
  std::int32_t frecuenciaAnuncios = 5;

  // Kind 1 asks for the banner, kind 2 for a counted interstitial.
  void VerPublicidad(std::int32_t kind);
  void ShowInterstitial();
  // Shows an interstitial now, outside the count.
  void ShowInterstitialDirect();
  // Takes the banner away.
  void RemoveBanner();
  // Hides the banner when one exists.
  void HideBanner();

  void OnDestroy() override;

 private:
  std::shared_ptr<BannerView> banner_;
};

}  // namespace sino
