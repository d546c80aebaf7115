/*
 * Brings the remote tuning values into plain fields in two passes. The first, before the first
 * frame, takes whatever whole numbers the service already has; the second follows a chain of
 * coroutines: dependency check, defaults, fetch, activation, then a full read of the keys. If the
 * check fails, a fixed set of values is written instead and the chain ends. The whole-number
 * values are driven by one table of key, field and range, which the start-up read, the reset to
 * defaults and the final read share. updateValues is raised after the final read.
 */
#include "services/RemoteConfigMain.h"

#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>
#include <string_view>

#include "api/describe.h"
#include "api/single_instance.h"
#include "api/system.h"

namespace sino {

RemoteConfigMain* RemoteConfigMain::instance = nullptr;

namespace {

// Sane limits of the remote tuning values: prices and coin rewards, jokers
// granted, and the other counts and seconds (whose sign may carry a meaning).
constexpr std::int32_t kMonedasMaximas = 1'000'000;
constexpr std::int32_t kComodinesMaximos = 1'000;
constexpr std::int32_t kCuentaMaxima = 1'000'000;

// Waits, from the next frame on, until the operation completed, faulted or
// was cancelled.
until esperar(std::shared_ptr<AsyncOp> op) {
  // The lambda keeps its own shared pointer, so an operation passed as a temporary, as with
  // setDefaults and activate, lives until the wait is over.
  return until{[op] { return op->done(); }};
}

// Formats a time in the device's local zone, dropping fractions of a second: 0 gives "01/01/1970
// 00:00:00" where local time is UTC. localtime_r fills the caller's own struct, not a shared
// static one.
std::string fechaHora(double secondsSinceEpoch) {
  std::time_t t = static_cast<std::time_t>(secondsSinceEpoch);
  std::tm local{};
  localtime_r(&t, &local);
  char buf[64];
  std::strftime(buf, sizeof buf, "%m/%d/%Y %H:%M:%S", &local);
  return buf;
}

}  // namespace

namespace {

// Every whole-number tuning value: its key, its field and its sane range.
struct Entero {
  const char* key;
  // A pointer to member, not to an object: the table is shared and static, and this->*field picks
  // the value in the instance that reads it.
  std::int32_t RemoteConfigMain::*field;
  std::int32_t minimo, maximo;
};
// The full 32-bit range, for values with no limit of their own: the range check then passes
// whatever the parser accepts.
constexpr std::pair<std::int32_t, std::int32_t> kSinLimite{std::numeric_limits<std::int32_t>::min(),
                                                           std::numeric_limits<std::int32_t>::max()};

// Built on the first call and kept. A new whole-number value needs a row here, and also an entry
// in keysRead and in the StartConfig defaults, a line in EscribeFallback and one in describe;
// those lists are kept by hand and nothing checks them against each other.
const std::vector<Entero>& enteros() {
  static const std::vector<Entero> table = {
      {"frecuenciaAnuncios", &RemoteConfigMain::frecuenciaAnuncios, -kCuentaMaxima, kCuentaMaxima},
      {"minimoEntreAnuncios", &RemoteConfigMain::minimoEntreAnuncios, -kCuentaMaxima, kCuentaMaxima},
      {"frecuenciaNivelesPremio", &RemoteConfigMain::frecuenciaNivelesPremio, -kCuentaMaxima, kCuentaMaxima},
      {"maxStarsOnRetry", &RemoteConfigMain::maxStarsOnRetry, 0, 3},
      {"tiempoExtraComodin", &RemoteConfigMain::tiempoExtraComodin, -kCuentaMaxima, kCuentaMaxima},
      {"maximoPreguntas", &RemoteConfigMain::maximoPreguntas, -kCuentaMaxima, kCuentaMaxima},
      {"recompensaComodinQuitarUno", &RemoteConfigMain::recompensaComodinQuitarUno, 0, kComodinesMaximos},
      {"recompensaComodinTiempo", &RemoteConfigMain::recompensaComodinTiempo, 0, kComodinesMaximos},
      {"recompensaComodinVer", &RemoteConfigMain::recompensaComodinVer, 0, kComodinesMaximos},
      {"precioComodinQuitar", &RemoteConfigMain::precioComodinQuitar, 0, kMonedasMaximas},
      {"precioCompodinTiempo", &RemoteConfigMain::precioCompodinTiempo, 0, kMonedasMaximas},
      {"precioCompodinVer", &RemoteConfigMain::precioCompodinVer, 0, kMonedasMaximas},
      {"precioCorazones", &RemoteConfigMain::precioCorazones, 0, kMonedasMaximas},
      {"monedasRecompensaNivel", &RemoteConfigMain::monedasRecompensaNivel, 0, kMonedasMaximas},
      {"cambiarOrden", &RemoteConfigMain::cambiarOrden, kSinLimite.first, kSinLimite.second},
      {"publicidad_test", &RemoteConfigMain::publicidad_test, kSinLimite.first, kSinLimite.second},
      {"monedasRewardShop", &RemoteConfigMain::monedasRewardShop, 0, kMonedasMaximas},
      {"activarTiempoGenerico", &RemoteConfigMain::activarTiempoGenerico, -kCuentaMaxima, kCuentaMaxima},
      {"activarBotonShop", &RemoteConfigMain::activarBotonShop, kSinLimite.first, kSinLimite.second},
  };
  return table;
}

}  // namespace

void RemoteConfigMain::onCreated() {
  claimSingleInstance(*this, instance);
  // The same object is published a second time under its base type, for code that knows only
  // RemoteTuningSource. It copies instance after the claim, not this, so both pointers name the
  // same holder.
  RemoteTuningSource::instance = instance;
}

void RemoteConfigMain::beforeFirstFrame() {
  // An object that does not hold the single instance stops here, so it starts no fetch of its own.
  if (instance != this) return;
  // The shell reads prices and rewards long before a slow fetch answers:
  // until then they are the values kept on the device, else the bundled ones.
  for (const Entero& e : enteros()) valoresDeCodigo_.emplace_back(e.key, this->*e.field);
  // The game's own values must be saved above before this read overwrites the fields; StartConfig
  // needs them twice. While the flag is set, a key with no value is skipped silently, where
  // otherwise an empty text is refused with a warning.
  leyendoIniciales = true;
  LeeEnteros();
  leyendoIniciales = false;
  startRoutine(CompruebaDependencias());
}

void RemoteConfigMain::onDestroyed() {
  releaseSingleInstance(*this, instance);
  RemoteTuningSource::instance = instance;
}

// Filled field by field, so a tuning value that readers of RemoteTuning should see needs a line
// here. Values left out, such as the ad frequency and the cross-promotion text, are reached
// through RemoteConfigMain itself.
RemoteTuning RemoteConfigMain::currentTuning() const {
  RemoteTuning a;
  a.version = version;
  a.urlUpdate = urlUpdate;
  a.activarTiempoGenerico = activarTiempoGenerico;
  a.activarBotonShop = activarBotonShop;
  a.monedasRewardShop = monedasRewardShop;
  a.frecuenciaNivelesPremio = frecuenciaNivelesPremio;
  a.tiempoExtraComodin = tiempoExtraComodin;
  a.monedasRecompensaNivel = monedasRecompensaNivel;
  a.precioCorazones = precioCorazones;
  a.precioCompodinTiempo = precioCompodinTiempo;
  a.precioComodinQuitar = precioComodinQuitar;
  a.precioCompodinVer = precioCompodinVer;
  a.recompensaComodinTiempo = recompensaComodinTiempo;
  a.recompensaComodinQuitarUno = recompensaComodinQuitarUno;
  a.recompensaComodinVer = recompensaComodinVer;
  return a;
}

// First link of the chain. The status can be read only once the wait is over; until then
// dependencyStatus holds its initial NotOnDevice. Any result but Available leads to the fixed
// values, and StartConfig does not run.
Routine RemoteConfigMain::CompruebaDependencias() {
  auto check = scene().services().remoteConfig().checkDependencies();
  co_await esperar(check);
  dependencyStatus = check->value;
  if (dependencyStatus != ServiceCheck::Available) {
    logError("Could not resolve all remote configuration dependencies: " +
             serviceCheckName(dependencyStatus));
    EscribeFallback();
    co_return;
  }
  startRoutine(StartConfig());
}

// Overwrites the fields with literals, including numbers the start-up read had taken from the
// service. These are a set of their own and need not equal the field initialisers:
// frecuenciaAnuncios is 8 here and 5 in the class. order, holderOrder and test are left as they
// are.
void RemoteConfigMain::EscribeFallback() {
  moreGames = "";
  frecuenciaAnuncios = 8;
  minimoEntreAnuncios = 0;
  frecuenciaNivelesPremio = 10;
  maxStarsOnRetry = 3;
  tiempoExtraComodin = 20;
  maximoPreguntas = 500;
  recompensaComodinQuitarUno = 3;
  recompensaComodinTiempo = 3;
  recompensaComodinVer = 3;
  precioComodinQuitar = 80;
  precioCompodinTiempo = 50;
  precioCompodinVer = 50;
  precioCorazones = 150;
  monedasRecompensaNivel = 100;
  cambiarOrden = 0;
  publicidad_test = 0;
  TextDisclaimerEng = "";
  TextDisclaimerSpain = "";
  version = scene().services().system().appVersion();
  preguntasTxT = "";
  preguntasTxtTarlo = "";
  monedasRewardShop = 200;
  activarTiempoGenerico = 0;
  activarBotonShop = 1;
  urlUpdate = urlTienda;
}

const std::vector<std::string>& RemoteConfigMain::keysRead() {
  // The keys given defaults in StartConfig, and the title DisplayData shows.
  static const std::vector<std::string> keys = {
      "order",
      "recompensaComodinQuitarUno",
      "recompensaComodinTiempo",
      "recompensaComodinVer",
      "cross_promotion",
      "frecuenciaAnuncios",
      "minimoEntreAnuncios",
      "frecuenciaNivelesPremio",
      "tiempoExtraComodin",
      "activarTiempoGenerico",
      "activarBotonShop",
      "cambiarOrden",
      "publicidad_test",
      "test",
      "TextDisclaimerEng",
      "TextDisclaimerSpain",
      "version",
      "preguntasTxT",
      "preguntasTxtTarlo",
      "monedasRewardShop",
      "maximoPreguntas",
      "precioComodinQuitar",
      "precioCompodinTiempo",
      "precioCorazones",
      "precioCompodinVer",
      "monedasRecompensaNivel",
      "urlUpdate",
      "maxStarsOnRetry",
      "main_title_name",
  };
  return keys;
}

// Runs in strict order, each step waiting for the one before: defaults, fetch, activation, reset
// of the whole numbers, read. A fetch that fails is only logged; activation and the read still
// follow, so the fields are filled from whatever the service then holds.
Routine RemoteConfigMain::StartConfig() {
  // The text fields can be passed as they stand, since the start-up read touches only whole
  // numbers. The numbers may already hold a value from the service and are replaced below from
  // valoresDeCodigo_.
  std::vector<std::pair<std::string, RemoteDefault>> defaults = {
      {"order", order},
      {"recompensaComodinQuitarUno", recompensaComodinQuitarUno},
      {"recompensaComodinTiempo", recompensaComodinTiempo},
      {"recompensaComodinVer", recompensaComodinVer},
      {"cross_promotion", moreGames},
      {"frecuenciaAnuncios", frecuenciaAnuncios},
      {"minimoEntreAnuncios", minimoEntreAnuncios},
      {"frecuenciaNivelesPremio", frecuenciaNivelesPremio},
      {"maxStarsOnRetry", maxStarsOnRetry},
      {"tiempoExtraComodin", tiempoExtraComodin},
      {"activarTiempoGenerico", activarTiempoGenerico},
      {"activarBotonShop", activarBotonShop},
      {"cambiarOrden", cambiarOrden},
      {"publicidad_test", publicidad_test},
      {"test", test},
      {"TextDisclaimerEng", TextDisclaimerEng},
      {"TextDisclaimerSpain", TextDisclaimerSpain},
      {"version", version},
      {"preguntasTxT", preguntasTxT},
      {"preguntasTxtTarlo", preguntasTxtTarlo},
      {"monedasRewardShop", monedasRewardShop},
      {"maximoPreguntas", maximoPreguntas},
      {"precioComodinQuitar", precioComodinQuitar},
      {"precioCompodinTiempo", precioCompodinTiempo},
      {"precioCorazones", precioCorazones},
      {"precioCompodinVer", precioCompodinVer},
      {"monedasRecompensaNivel", monedasRecompensaNivel},
      {"urlUpdate", urlUpdate},
  };
  // A key missing from the document takes the game's own default, not the
  // stand-in value read at start.
  for (auto& [key, value] : defaults)
    for (auto& [clave, codigo] : valoresDeCodigo_)
      if (key == clave) value = codigo;
  RemoteConfigService& service = scene().services().remoteConfig();
  co_await esperar(service.setDefaults(defaults));
  auto fetch = service.fetch(0);
  co_await esperar(fetch);
  InformaFetch(*fetch);
  co_await esperar(service.activate());
  // The document now in force governs: a value it lacks or that is refused
  // is the game's own default, as the service was told.
  for (const Entero& e : enteros())
    for (auto& [clave, codigo] : valoresDeCodigo_)
      if (clave == e.key) this->*e.field = codigo;
  // The readers keep a field's present value when they refuse a text, so the reset above decides
  // the outcome. With a game default of 50, a start-up value of 80 and a new text of "12.9", the
  // field ends at 50; without the reset it would stay at 80.
  SetUpKeys();
  updateValues = true;
  co_await nextFrame{};
}

// Only writes to the log, from two sources: how the awaited operation ended, then what the service
// records about its latest fetch. It changes no field and does not steer StartConfig.
void RemoteConfigMain::InformaFetch(const AsyncOp& fetch) {
  if (fetch.cancelled())
    log("Fetch canceled.");
  else if (fetch.faulted())
    log("Fetch encountered an error.");
  else
    log("Fetch completed successfully!");
  LastFetch info = scene().services().remoteConfig().lastFetch();
  switch (info.status) {
    case LastFetch::Status::Pending:
      log("Latest Fetch call still pending.");
      break;
    case LastFetch::Status::Failure:
      // The throttle end time is logged only for this reason; a failure with a reason other than
      // these two adds no line.
      if (info.reason == LastFetch::Reason::Throttled)
        log("Fetch throttled until " + fechaHora(info.throttledUntil));
      else if (info.reason == LastFetch::Reason::Error)
        log("Fetch failed for unknown reason");
      break;
    case LastFetch::Status::Success:
      log("Remote data loaded and ready (last fetch time " + fechaHora(info.fetchedAt) + ").");
      break;
  }
}

// Parses into a double first and writes the field only when every check has passed, so a refused
// text leaves it untouched.
void RemoteConfigMain::leeEntero(const char* key, std::int32_t& field) {
  std::string text = scene().services().remoteConfig().value(key);
  // Before the defaults are set, a key with no value at all keeps its field.
  if (leyendoIniciales && text.empty()) return;
  // One rule for every whole-number key: blanks around it and a leading
  // sign are allowed; a decimal with a point, whatever the device's locale,
  // is taken only when it has no fractional part ("12.9" is refused).
  std::string_view t = text;
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  // from_chars does not accept a leading plus, so one is removed. "+5" becomes "5", while "+-5"
  // and a lone "+" are left whole and then refused by the parser.
  if (t.size() > 1 && t.front() == '+' && t[1] != '-') t.remove_prefix(1);
  double value = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // Each test stops a different text: the end pointer refuses "12abc", isfinite refuses "inf" and
  // "nan", which from_chars does parse, and trunc refuses "12.9" but lets "12.0" and "1e3" through
  // as 12 and 1000. The limits must be tested before the cast below, since converting a double
  // outside the 32-bit range is undefined behaviour.
  if (t.empty() || ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value) ||
      value != std::trunc(value) || value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    logWarning(std::string("remote configuration: the value of \"") + key + "\" is not a whole number (\"" +
               text + "\"); keeping " + std::to_string(field));
    return;
  }
  field = static_cast<std::int32_t>(value);
}

// Lets the plain reader write the field, then puts the old value back if the new one is out of
// range. For maxStarsOnRetry at 3, a remote "5" is read, found outside 0..3, warned of, and the
// field returns to 3.
void RemoteConfigMain::leeEntero(const char* key, std::int32_t& field, std::int32_t minimo,
                                 std::int32_t maximo) {
  std::int32_t previo = field;
  leeEntero(key, field);
  // An unchanged field means the text was refused, skipped or equal to the old value. It returns
  // without a range check, so a refused text is not warned of twice.
  if (field == previo || (field >= minimo && field <= maximo)) return;
  logWarning(std::string("remote configuration: the value of \"") + key + "\" (" + std::to_string(field) +
             ") is outside " + std::to_string(minimo) + ".." + std::to_string(maximo) + "; keeping " +
             std::to_string(previo));
  field = previo;
}

// Serves both passes: the start-up read with leyendoIniciales set, and SetUpKeys after activation.
void RemoteConfigMain::LeeEnteros() {
  for (const Entero& e : enteros()) leeEntero(e.key, this->*e.field, e.minimo, e.maximo);
}

// Expects the activated document and the whole numbers already reset. Texts are copied without
// checks, unlike the numbers. moreGames is the text that MoreGamesBuilder polls, so assigning it
// here is what lets that list be read.
void RemoteConfigMain::SetUpKeys() {
  RemoteConfigService& s = scene().services().remoteConfig();
  moreGames = s.value("cross_promotion");
  LeeEnteros();
  test = s.value("test");
  TextDisclaimerEng = s.value("TextDisclaimerEng");
  TextDisclaimerSpain = s.value("TextDisclaimerSpain");
  version = s.value("version");
  preguntasTxT = s.value("preguntasTxT");
  preguntasTxtTarlo = s.value("preguntasTxtTarlo");
  urlUpdate = s.value("urlUpdate");
  holderOrder = s.value("order");
  // Splits on single spaces, appending each piece to order: "3 1 2" gives "3", "1" and "2". Two
  // spaces in a row or a trailing one give an empty piece, and an empty text gives one empty
  // piece. After a trailing space start equals the length, which substr accepts.
  std::size_t start = 0;
  while (true) {
    std::size_t space = holderOrder.find(' ', start);
    order.push_back(
        holderOrder.substr(start, space == std::string::npos ? std::string::npos : space - start));
    if (space == std::string::npos) break;
    start = space + 1;
  }
}

// This key has no field and no default in StartConfig; its value is asked of the service at each
// call.
void RemoteConfigMain::DisplayData() {
  log("main_title_name: " + scene().services().remoteConfig().value("main_title_name"));
}

// The run's own state, dependencyStatus, leyendoIniciales and valoresDeCodigo_, is not registered.
// The "Compodin" names repeat the spelling of the fields and remote keys and must stay in step
// with them.
void RemoteConfigMain::describe(Describe<RemoteConfigMain>& d) {
  d.field<&RemoteConfigMain::activarTiempoGenerico>("activarTiempoGenerico")
      .field<&RemoteConfigMain::activarBotonShop>("activarBotonShop")
      .field<&RemoteConfigMain::monedasRewardShop>("monedasRewardShop")
      .field<&RemoteConfigMain::frecuenciaAnuncios>("frecuenciaAnuncios")
      .field<&RemoteConfigMain::minimoEntreAnuncios>("minimoEntreAnuncios")
      .field<&RemoteConfigMain::frecuenciaNivelesPremio>("frecuenciaNivelesPremio")
      .field<&RemoteConfigMain::maxStarsOnRetry>("maxStarsOnRetry")
      .field<&RemoteConfigMain::tiempoExtraComodin>("tiempoExtraComodin")
      .field<&RemoteConfigMain::maximoPreguntas>("maximoPreguntas")
      .field<&RemoteConfigMain::test>("test")
      .field<&RemoteConfigMain::publicidad_test>("publicidad_test")
      .field<&RemoteConfigMain::monedasRecompensaNivel>("monedasRecompensaNivel")
      .field<&RemoteConfigMain::recompensaComodinQuitarUno>("recompensaComodinQuitarUno")
      .field<&RemoteConfigMain::recompensaComodinVer>("recompensaComodinVer")
      .field<&RemoteConfigMain::recompensaComodinTiempo>("recompensaComodinTiempo")
      .field<&RemoteConfigMain::precioComodinQuitar>("precioComodinQuitar")
      .field<&RemoteConfigMain::precioCompodinTiempo>("precioCompodinTiempo")
      .field<&RemoteConfigMain::precioCompodinVer>("precioCompodinVer")
      .field<&RemoteConfigMain::precioCorazones>("precioCorazones")
      .field<&RemoteConfigMain::order>("order")
      .field<&RemoteConfigMain::holderOrder>("holderOrder")
      .field<&RemoteConfigMain::cambiarOrden>("cambiarOrden")
      .field<&RemoteConfigMain::TextDisclaimerEng>("TextDisclaimerEng")
      .field<&RemoteConfigMain::TextDisclaimerSpain>("TextDisclaimerSpain")
      .field<&RemoteConfigMain::urlUpdate>("urlUpdate")
      .field<&RemoteConfigMain::version>("version")
      .field<&RemoteConfigMain::moreGames>("moreGames")
      .field<&RemoteConfigMain::preguntasTxT>("preguntasTxT")
      .field<&RemoteConfigMain::preguntasTxtTarlo>("preguntasTxtTarlo")
      .field<&RemoteConfigMain::updateValues>("updateValues")
      .field<&RemoteConfigMain::urlTienda>("urlTienda")
      .op<&RemoteConfigMain::DisplayData>("DisplayData");
}

}  // namespace sino
