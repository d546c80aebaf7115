// The app shell's three jokers: each one's values by kind, their prices and
// rewards from the remote configuration, and their purchase with coins on
// the exchange popup.
#include "api/saturating.h"
#include "api/settings.h"
#include "common/Vista.h"
#include "shell/IniciandoApp.h"
#include "shell/RemoteTuning.h"

namespace sino {

namespace {

// One row of the table below, kept as pointers to members: the row holds no values itself and
// reads or writes whichever shell object and tuning record it is applied to.
struct CamposComodin {
  std::int32_t IniciandoApp::*numero;
  std::string IniciandoApp::*key;
  std::int32_t IniciandoApp::*valor;
  std::int32_t IniciandoApp::*reward;
  Ref<SceneObject> IniciandoApp::*objeto;
  std::int32_t RemoteTuning::*precioRemoto;
  std::int32_t RemoteTuning::*recompensaRemota;
};

// In the order of COMODIN_TIPO.
constexpr CamposComodin kCampos[] = {
    {&IniciandoApp::comodinTiempoNumero, &IniciandoApp::keyComodinTiempo, &IniciandoApp::valorComodinTiempo,
     &IniciandoApp::rewardComodinTiempo, &IniciandoApp::objetoComodinTiempo,
     &RemoteTuning::precioCompodinTiempo, &RemoteTuning::recompensaComodinTiempo},
    {&IniciandoApp::comodinQuitarUnoNumero, &IniciandoApp::keyComodinQuitarUno,
     &IniciandoApp::valorComodinQuitarUno, &IniciandoApp::rewardComodinQuitarUno,
     &IniciandoApp::objetoComodinQuitarUno, &RemoteTuning::precioComodinQuitar,
     &RemoteTuning::recompensaComodinQuitarUno},
    {&IniciandoApp::comodinVerNumero, &IniciandoApp::keyComodinVer, &IniciandoApp::valorComodinVer,
     &IniciandoApp::rewardComodinVer, &IniciandoApp::objetoComodinVer, &RemoteTuning::precioCompodinVer,
     &RemoteTuning::recompensaComodinVer},
};

}  // namespace

// The kind's number is the index into kCampos, so the enumerators must count up from 0 in the
// order of the rows. The result holds references into this object: a write to `numero` changes the
// shell's own count, and the result must not outlive the shell.
IniciandoApp::Comodin IniciandoApp::comodin(COMODIN_TIPO tipo) {
  const CamposComodin& c = kCampos[static_cast<int>(tipo)];
  return {this->*c.numero, this->*c.key, this->*c.valor, this->*c.reward, this->*c.objeto};
}

// Replaces the shell's own defaults without looking at the values, so a record left at its zeros
// brings each joker's price and reward to 0.
void IniciandoApp::copiaComodinesRemotos(const RemoteTuning& remote) {
  for (const CamposComodin& c : kCampos) {
    this->*c.valor = remote.*c.precioRemoto;
    this->*c.reward = remote.*c.recompensaRemota;
  }
}

void IniciandoApp::compraComodin(COMODIN_TIPO tipo) {
  Comodin c = comodin(tipo);
  SettingsStore& store = scene().services().settings();
  // Strictly less, so the exact price is enough: 50 coins buy a joker priced at 50 and leave 0.
  if (numeroMonedas < c.valor) {
    mostrar(textInfoConMonedas, false);
    mostrar(textInfoSinMonedas, true);
    if (AudioChannel* s = soundSource.get()) s->playOnce(sonidoBotonFallo);
    // The shortage notice stays up for the length of the failure sound, with or without a bound
    // channel; TextoInformaMonedas then swaps the usual text back.
    callLater("TextoInformaMonedas", sonidoBotonFallo.length);
    return;
  }
  SuenaSonidoBoton();
  SettingsBatch trade(store);  // coins and joker reach the disk together
  numeroMonedas = restaSaturada(numeroMonedas, c.valor);
  store.setInt(keyMonedas, numeroMonedas);
  // `numero` refers to the shell's own count, so the line below stores the new total.
  c.numero = sumaSaturada(c.numero, 1);
  store.setInt(c.key, c.numero);
}

void IniciandoApp::CanjeaComodinTiempo() {
  compraComodin(COMODIN_TIPO::TIEMPO);
}
void IniciandoApp::CanjeaComodinQuitarUno() {
  compraComodin(COMODIN_TIPO::QUITAR);
}
void IniciandoApp::CanjeaComodinVer() {
  compraComodin(COMODIN_TIPO::VER);
}

void IniciandoApp::TextoInformaMonedas() {
  mostrar(textInfoConMonedas, true);
  mostrar(textInfoSinMonedas, false);
}

}  // namespace sino
