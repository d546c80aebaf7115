// The remote configuration object: holds every remote tuning value, the
// question document and its initial order. The single instance lives for
// the whole run; other behaviours read it through `instance`.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "api/remote_config.h"
#include "api/scene.h"
#include "shell/RemoteTuning.h"

namespace sino {

class RemoteConfigMain : public Behaviour, public RemoteTuningSource {
 public:
  static void describe(Describe<RemoteConfigMain>& d);
  static RemoteConfigMain* instance;
  // Every remote key this behaviour reads; the service keeps no other.
  static const std::vector<std::string>& keysRead();

  std::int32_t activarTiempoGenerico = 0;
  std::int32_t activarBotonShop = 1;
  std::int32_t monedasRewardShop = 200;
  std::int32_t frecuenciaAnuncios = 5;
  // Least seconds between full-screen ads; 0: as often as the count says.
  std::int32_t minimoEntreAnuncios = 0;
  std::int32_t frecuenciaNivelesPremio = 10;
  // The most stars (0 to 3) a level pays when passed after a wrong answer
  // showed its answer.
  std::int32_t maxStarsOnRetry = 3;
  std::int32_t tiempoExtraComodin = 20;
  std::int32_t maximoPreguntas = 0;
  std::string test;
  std::int32_t publicidad_test = 0;
  std::int32_t monedasRecompensaNivel = 0;
  std::int32_t recompensaComodinQuitarUno = 0;
  std::int32_t recompensaComodinVer = 0;
  std::int32_t recompensaComodinTiempo = 0;
  std::int32_t precioComodinQuitar = 0;
  // "Compodin": the spelling of the remote keys and the layout, kept; the
  // plain word is "Comodin".
  std::int32_t precioCompodinTiempo = 0;
  std::int32_t precioCompodinVer = 0;
  std::int32_t precioCorazones = 0;
  std::vector<std::string> order;
  std::string holderOrder;
  std::int32_t cambiarOrden = 0;
  std::string TextDisclaimerEng;
  std::string TextDisclaimerSpain;
  std::string urlUpdate;
  std::string version;
  std::string moreGames;
  std::string preguntasTxT;
  std::string preguntasTxtTarlo;
  bool updateValues = false;
  // The game's store-page link: the value "urlUpdate" falls back to when
  // the service is unavailable.
  std::string urlTienda;

  void onCreated() override;
  void beforeFirstFrame() override;
  void onDestroyed() override;
  RemoteTuning currentTuning() const override;

  // Writes the value of "main_title_name" to the log.
  void DisplayData();
  ServiceCheck estadoDependencias() const { return dependencyStatus; }

 private:
  Routine CompruebaDependencias();
  Routine StartConfig();
  void SetUpKeys();
  // Reads every whole-number tuning value (part of SetUpKeys).
  void LeeEnteros();
  void EscribeFallback();
  void InformaFetch(const AsyncOp& fetch);
  void leeEntero(const char* key, std::int32_t& field);
  // The same, for a tuning value that must lie within [minimo, maximo]: a
  // value outside is not taken (the field keeps its value) and warned of.
  void leeEntero(const char* key, std::int32_t& field, std::int32_t minimo, std::int32_t maximo);

  ServiceCheck dependencyStatus = ServiceCheck::NotOnDevice;
  bool leyendoIniciales = false;
  // The whole-number fields' values as the game sets them, before the
  // start-up read: the defaults given to the service.
  std::vector<std::pair<std::string, std::int32_t>> valoresDeCodigo_;
};

}  // namespace sino
