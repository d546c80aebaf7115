// The coin grants that reward buttons' unlock lists and the shop run: coins
// worth a joker's price, and the shop's video coins with the reward popup.
// The single instance lives for the whole run. Every grant writes the coin
// count to the settings store in the step that makes it.
//
// The joker grants and the extra lives after a video belong to the quiz
// controller; they are not here.
#pragma once

#include <cstdint>

#include "api/resources.h"
#include "api/scene.h"
#include "api/ui.h"

namespace sino {

class GestorRecompensas : public Behaviour {
 public:
  static void describe(Describe<GestorRecompensas>& d);
  static GestorRecompensas* instance;

  // The reward popup's image and label, and the picture it shows.
  Ref<Image> objetoIconoPopRecompensa;
  Ref<Text> text_MonedasConseguidas;
  Picture iconoCompraReward;

  void onCreated() override;
  void onDestroyed() override;

  // Coins worth the price of the see, remove-one and time jokers.
  void RewardVideoVer();
  void RewardVideoQuitar();
  void RewardVideoTiempo();
  // The shop's video coins through OtorgaMonedas.
  void RecompensaVideoShop();
  void OtorgaMonedas(std::int32_t monedas);
  // The shop's video coins from the stored count, with the reward popup.
  void VideoRewardShop();
  // Stores the app shell's coin count (the delayed end of VideoRewardShop).
  void MonedasShopVideo();

 private:
  void monedasPorComodin(std::int32_t precio);
  void muestraPopup();
};

}  // namespace sino
