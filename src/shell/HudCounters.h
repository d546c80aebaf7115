// The four HUD counters: each shows one app-shell value in a text label
// (its own label field, or the label on the same object) and rewrites the
// label only when the value changed.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene.h"
#include "platform/ui.h"

namespace sino {

// Coins; "0" for zero or less.
class NumeroMonedas : public Behaviour {
 public:
  Ref<Text> textoNumeroMonedas;
  void beforeFirstFrame() override;
  void eachFrame(float dt) override;

 private:
  std::int32_t mostrado_ = 0;
  bool escrito_ = false;
};

// Lives, as the plain number.
class NumeroVidas : public Behaviour {
 public:
  Ref<Text> numeroVidas;
  void beforeFirstFrame() override;
  void eachFrame(float dt) override;

 private:
  std::string mostrado_;
  bool escrito_ = false;
};

// Seconds of the time joker; "0" for zero or less.
class ValorTiempo : public Behaviour {
 public:
  Ref<Text> textoNumeroTiempo;
  void beforeFirstFrame() override;
  void eachFrame(float dt) override;

 private:
  std::int32_t mostrado_ = 0;
  bool escrito_ = false;
};

// Coins of the shop's video item, as "+N"; "+0" for zero or less.
class ValorMonedasShop : public Behaviour {
 public:
  Ref<Text> textoNumeroMonedas;
  void beforeFirstFrame() override;
  void eachFrame(float dt) override;

 private:
  std::int32_t mostrado_ = 0;
  bool escrito_ = false;
};

}  // namespace sino
