// The question bank of the quiz controller: the document (remote when
// online, the app's own text otherwise) becomes the list of questions, in
// the play order kept for this installation.
#include "platform/resources.h"
#include "platform/settings.h"
#include "platform/system.h"
#include "quiz/MotorJuego.h"
#include "quiz/QuestionDocument.h"
#include "services/RemoteConfigMain.h"
#include "shell/IniciandoApp.h"

namespace sino {

namespace {
// The settings key of the play order: SetUpQuestions may write it, and Reorder goes by whether it
// exists.
const char* kOrdenGuardado = "preguntasLocales";
const std::string kUsuarioAntiguo = std::string(61, '-') + "ES UN USUARIO ANTIGUO";
const std::string kUsuarioNuevo = std::string(61, '-') + "ES UN USUARIO NUEVO";
}  // namespace

// Picks the document and cuts it into lines, settles how many lines to use, builds a question from
// each, then lets Reorder put them in play order.
void MotorJuego::SetUpQuestions() {
  IniciandoApp* app = IniciandoApp::instance;
  RemoteConfigMain* remote = RemoteConfigMain::instance;
  SettingsStore& store = settings();
  bool online = app && app->conectadoAInternet;

  // The count limit of the app's own document: the scene's maximum, when set.
  auto limiteLocal = [this]() {
    // With a limit of 50, 80 lines give a total of 50; 30 lines give 30 and switch maxPreguntas
    // off, as the limit no longer cuts anything.
    std::int32_t lines = static_cast<std::int32_t>(questions.size());
    if (maxPreguntas) {
      if (lines < numerosDePreguntas) maxPreguntas = false;
      totalPreguntas = std::min(numerosDePreguntas, lines);
    } else {
      totalPreguntas = lines;
    }
  };
  auto documentoLocal = [&]() {
    if (store.HasKey(kOrdenGuardado)) ordenPreguntasLocales = store.GetString(kOrdenGuardado);
    Log(kUsuarioAntiguo);
    std::optional<std::string> text = resources().loadText("TXTs/" + nombreArchivoTxtTarlo);
    if (!text) LogWarning("question document TXTs/" + nombreArchivoTxtTarlo + " not found: the bank is empty");
    questions = cutLines(text.value_or(""));
    limiteLocal();
  };

  // The remote text is used only when online and not empty; every other case ends in the app's own
  // document.
  if (!online) {
    documentoLocal();
  } else if (remote && !remote->preguntasTxtTarlo.empty()) {
    // An order already kept wins over the remote one, so the play order stays the same from one
    // run to the next.
    if (store.HasKey(kOrdenGuardado)) {
      ordenPreguntasLocales = store.GetString(kOrdenGuardado);
      Log(kUsuarioAntiguo);
    } else {
      ordenPreguntasLocales = remote->holderOrder;
      // Only a real order is kept for good: an empty one would empty the game.
      if (!ordenPreguntasLocales.empty()) store.SetString(kOrdenGuardado, ordenPreguntasLocales);
      Log(kUsuarioNuevo);
    }
    documentoPreguntas = remote->preguntasTxtTarlo;
    questions = cutLines(documentoPreguntas);
    std::int32_t lines = static_cast<std::int32_t>(questions.size());
    std::int32_t m = remote->maximoPreguntas;
    // Zero means no limit, a positive number is the limit, and a negative one leaves the choice to
    // the scene's own limit. With 50 and 40 lines, the total is 40 and maxPreguntas is false.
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
    Log("no remote question document has arrived: the bank uses the app's own document");
    documentoLocal();
  }

  QuestionPrefab* holder = preguntasPrefab ? preguntasPrefab->GetComponent<QuestionPrefab>() : nullptr;
  std::vector<Question> built;
  built.reserve(static_cast<std::size_t>(std::max(0, totalPreguntas)));
  std::int32_t segundos = remote ? remote->activarTiempoGenerico : 0;
  std::string photo = "FOTOS/FOTO_";
  for (std::int32_t i = 0; i < totalPreguntas; ++i) {
    Question& q = built.emplace_back();
    // The question keeps a view of its line, so that text must stay in place while the question
    // lives. Numbers follow the document, so a skipped line does not shift the identifiers after
    // it.
    if (!fillQuestion(q, questions[i], i + 1)) {
      built.pop_back();
      Log("question document: line " + std::to_string(i + 1) + " has fewer than 8 fields and is skipped");
      continue;
    }
    // Without a positive remote value, segundosNivel stays 0 and the app's tiempoNivel is left
    // alone.
    if (segundos > 0) {
      if (app) app->tiempoNivel = segundos;
      q.segundosNivel = segundos;
    }
    // Cuts the path back to its 11-character prefix "FOTOS/FOTO_", so one string serves all the
    // questions.
    photo.resize(11);
    photo += q.ID;
    q.foto = resources().picture(photo);
  }
  // Skipped lines no longer count: 50 lines with 3 too short leave 47.
  numerosDePreguntas = static_cast<std::int32_t>(built.size());
  if (holder) holder->questions = built;
  // The holder's copy has to come before this move, and Reorder after it, since Reorder works on
  // questionsList.
  questionsList = std::move(built);
  Reorder();
  activaFills = true;
  if (store.GetInt(keyEmpieza) == 0) store.SetInt(keyEmpieza, 1);
}

void MotorJuego::Reorder() {
  SettingsStore& store = settings();
  QuestionPrefab* holder = preguntasPrefab ? preguntasPrefab->GetComponent<QuestionPrefab>() : nullptr;
  if (holder) holder->order.clear();
  std::vector<Question> ordered;
  // The stored key decides here, not ordenPreguntasLocales, so an empty remote order, which is
  // never stored, leads to document order.
  if (!store.HasKey(kOrdenGuardado)) {
    // No order kept yet (a first run offline, or before the remote order
    // arrived): every question, in document order.
    ordenPreguntasLocales.clear();
    newOrder.clear();
    for (auto& q : questionsList) newOrder.push_back(q.ID);
    ordered = questionsList;
  } else {
    ordenPreguntasLocales = store.GetString(kOrdenGuardado);
    newOrder = cutOrder(ordenPreguntasLocales);
    // questionsList is given up to orderQuestions and filled again below from the result.
    ordered = orderQuestions(std::move(questionsList), newOrder);
  }
  // Replaces the document-order list that SetUpQuestions gave the holder; it is copied before
  // ordered is moved away.
  if (holder) holder->questions = ordered;
  questionsList = std::move(ordered);
  for (auto& q : questionsList) order.push_back(q.ID);
}

}  // namespace sino
