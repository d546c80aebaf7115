// The question bank of the quiz controller: the document (remote when
// online, the app's own text otherwise) becomes the list of questions, in
// the play order kept for this installation.
#include <optional>

#include "api/resources.h"
#include "api/settings.h"
#include "api/system.h"
#include "quiz/MotorJuego.h"
#include "quiz/QuestionDocument.h"
#include "quiz/QuestionPrefab.h"
#include "services/RemoteConfigMain.h"
#include "shell/IniciandoApp.h"

namespace sino {

namespace {
const char* kOrdenGuardado = "preguntasLocales";
const std::string kUsuarioAntiguo = std::string(61, '-') + "ES UN USUARIO ANTIGUO";
const std::string kUsuarioNuevo = std::string(61, '-') + "ES UN USUARIO NUEVO";
}  // namespace

void MotorJuego::SetUpQuestions() {
  IniciandoApp* app = IniciandoApp::instance;
  RemoteConfigMain* remote = RemoteConfigMain::instance;
  SettingsStore& store = scene().services().settings();
  bool online = app && app->conectadoAInternet;
  std::optional<std::string> ordenNuevo;  // a new player's order from the remote values

  // The count limit of the app's own document: the scene's maximum, when set.
  auto limiteLocal = [this]() {
    std::int32_t lines = static_cast<std::int32_t>(documentLines_.lines.size());
    if (maxPreguntas) {
      if (lines < numerosDePreguntas) maxPreguntas = false;
      totalPreguntas = std::min(numerosDePreguntas, lines);
    } else {
      totalPreguntas = lines;
    }
  };
  auto documentoLocal = [&]() {
    if (store.has(kOrdenGuardado)) ordenPreguntasLocales = store.getText(kOrdenGuardado);
    log(kUsuarioAntiguo);
    // Mapped from the packaged file where it can be: the bank's views are
    // into the mapping, which lives as long as `documentoLocal_`.
    std::optional<SharedText> text =
        scene().services().resources().loadSharedText("TXTs/" + nombreArchivoTxtTarlo);
    if (!text)
      logWarning("question document TXTs/" + nombreArchivoTxtTarlo + " not found: the bank is empty");
    documentoLocal_ = std::move(text).value_or(SharedText());
    documentLines_ = cutDocument(documentoLocal_.view());
    limiteLocal();
  };

  if (!online) {
    documentoLocal();
  } else if (remote && !remote->preguntasTxtTarlo.empty()) {
    if (store.has(kOrdenGuardado)) {
      ordenPreguntasLocales = store.getText(kOrdenGuardado);
      log(kUsuarioAntiguo);
    } else {
      ordenPreguntasLocales = remote->holderOrder;
      // Kept for good once the bank is known, if it names a question of it.
      ordenNuevo = ordenPreguntasLocales;
      log(kUsuarioNuevo);
    }
    documentoPreguntas = remote->preguntasTxtTarlo;
    documentoLocal_ = SharedText();
    documentLines_ = cutDocument(documentoPreguntas);
    std::int32_t lines = static_cast<std::int32_t>(documentLines_.lines.size());
    std::int32_t m = remote->maximoPreguntas;
    if (m == 0) {
      maxPreguntas = false;
      numerosDePreguntas = lines;
      totalPreguntas = lines;
    } else if (m > 0) {
      maxPreguntas = lines >= m;
      numerosDePreguntas = m;
      totalPreguntas = std::min(m, lines);
    } else {
      limiteLocal();
    }
  } else {
    log("no remote question document has arrived: the bank uses the app's own document");
    documentoLocal();
  }

  lineasDePreguntas_ = findUsableLines(documentLines_, totalPreguntas, [](int line) {
    log("question document: line " + std::to_string(line) + " has fewer than 8 fields and is skipped");
  });
  if (app && !lineasDePreguntas_.numbers.empty() && remote && remote->activarTiempoGenerico > 0)
    app->tiempoNivel = remote->activarTiempoGenerico;
  numerosDePreguntas = static_cast<std::int32_t>(lineasDePreguntas_.numbers.size());
  // Only an order that names a question of the bank is kept for good: one
  // that names none (empty, only spaces, only unknown identifiers) would
  // leave every later run with an empty bank.
  if (ordenNuevo && !ordenNuevo->empty()) {
    if (lineasDePreguntas_.numbers.empty() ||
        !linesInOrder(cutOrder(*ordenNuevo), lineasDePreguntas_).empty())
      store.setText(kOrdenGuardado, *ordenNuevo);
    else
      logWarning("question order: the remote order \"" + *ordenNuevo +
                 "\" names no question of the document; it is not kept, and the document order plays");
  }
  Reorder();
  activaFills = true;
  if (store.getInt(keyEmpieza) == 0) store.setInt(keyEmpieza, 1);
}

// The questions are made here, straight in the play order, from the lines
// SetUpQuestions found usable: one pass, with no bank in document order
// made first and then copied. Photos are looked up when a question is
// shown (photoOf), and the holder is not given a second copy of the bank:
// `questionsList` is the one list.
void MotorJuego::Reorder() {
  SettingsStore& store = scene().services().settings();
  QuestionPrefab* holder = preguntasPrefab ? preguntasPrefab->get<QuestionPrefab>() : nullptr;
  if (holder) holder->order.clear();
  std::vector<int> elegidas;  // the lines a kept order names, in its order
  bool inDocumentOrder = !store.has(kOrdenGuardado);
  if (inDocumentOrder) {
    // No order kept yet (a first run offline, or before the remote order
    // arrived): every question, in document order.
    ordenPreguntasLocales.clear();
  } else {
    ordenPreguntasLocales = store.getText(kOrdenGuardado);
    newOrder = cutOrder(ordenPreguntasLocales);
    elegidas = linesInOrder(newOrder, lineasDePreguntas_);
    if (elegidas.empty() && !lineasDePreguntas_.numbers.empty()) {
      // An order kept earlier that names no question of today's document
      // would leave nothing to play: the document order plays instead, and
      // the kept order stays as it is.
      logWarning("question order: the kept order \"" + ordenPreguntasLocales +
                 "\" names no question of the document; the document order plays");
      inDocumentOrder = true;
    }
  }
  if (inDocumentOrder) newOrder = identifiersOf(lineasDePreguntas_.numbers);
  const std::vector<int>& lineas = inDocumentOrder ? lineasDePreguntas_.numbers : elegidas;
  questionsList = questionsOf(documentLines_.lines, lineas, lineasDePreguntas_);
  RemoteConfigMain* remote = RemoteConfigMain::instance;
  if (std::int32_t segundos = remote ? remote->activarTiempoGenerico : 0; segundos > 0)
    for (Question& q : questionsList) q.segundosNivel = segundos;
  // The identifiers of the questions in play order: in document order the
  // pieces are those identifiers already.
  if (inDocumentOrder && questionsList.size() == newOrder.size()) {
    order.append(newOrder);
  } else {
    char id[16];
    order.reserve(order.size() + questionsList.size(), order.chars() + questionsList.size() * 7);
    for (auto& q : questionsList) order.push_back(identifierOf(q.numero, id));
  }
}

}  // namespace sino
