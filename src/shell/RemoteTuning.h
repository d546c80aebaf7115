// The tuning values the app shell takes from the remote configuration, as
// one plain record, and where they come from: the remote configuration
// object (a service above the shell) registers itself as
// `RemoteTuningSource::instance` while it holds its own single instance
// and fills the record from its values each time the shell asks.
#pragma once

#include <cstdint>
#include <string>

namespace sino {

struct RemoteTuning {
  std::string version;
  std::string urlUpdate;
  std::int32_t activarTiempoGenerico = 0;
  std::int32_t activarBotonShop = 1;
  std::int32_t monedasRewardShop = 0;
  std::int32_t frecuenciaNivelesPremio = 0;
  std::int32_t tiempoExtraComodin = 0;
  std::int32_t monedasRecompensaNivel = 0;
  std::int32_t precioCorazones = 0;
  // The three jokers' prices in coins and video rewards.
  std::int32_t precioCompodinTiempo = 0;
  std::int32_t precioComodinQuitar = 0;
  std::int32_t precioCompodinVer = 0;
  std::int32_t recompensaComodinTiempo = 0;
  std::int32_t recompensaComodinQuitarUno = 0;
  std::int32_t recompensaComodinVer = 0;
};

class RemoteTuningSource {
 public:
  // The remote configuration object of the run, or null.
  static inline RemoteTuningSource* instance = nullptr;

  virtual ~RemoteTuningSource() = default;
  // The values in force now.
  virtual RemoteTuning currentTuning() const = 0;
};

}  // namespace sino
