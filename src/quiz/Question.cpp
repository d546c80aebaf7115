/*
 * Gives access to a question's texts, which are cut from its document line only when first asked
 * for and then kept in hechos.
 */
#include "quiz/Question.h"

#include "api/describe.h"
#include "quiz/QuestionDocument.h"

namespace sino {

namespace {
// Reaching a field this way goes through texts(), so it fills hechos if that is still empty.
template <auto M>
auto& textOf(Question& q) {
  return q.texts().*M;
}
}  // namespace

void Question::describe(Describe<Question>& d) {
  d.fieldAt<&textOf<&QuestionTexts::ID>>("ID")
      .fieldAt<&textOf<&QuestionTexts::nivel>>("nivel")
      .fieldAt<&textOf<&QuestionTexts::iconos>>("iconos")
      .field<&Question::segundosNivel>("segundosNivel")
      .field<&Question::foto>("foto")
      .fieldAt<&textOf<&QuestionTexts::nombre>>("nombre")
      .fieldAt<&textOf<&QuestionTexts::urlInfo>>("urlInfo")
      .fieldAt<&textOf<&QuestionTexts::fechaMuerte>>("fechaMuerte")
      .field<&Question::muerto>("muerto")
      .fieldAt<&textOf<&QuestionTexts::categoria>>("categoria")
      .fieldAt<&textOf<&QuestionTexts::reto>>("reto")
      .fieldAt<&textOf<&QuestionTexts::edad>>("edad");
}

// Texts already made decide by their nivel; otherwise the identifier derived from numero is
// compared, without cutting the line.
bool Question::esDelNivel(std::string_view tag) const {
  if (QuestionTexts* t = hechos.get()) return t->nivel == tag;
  return identifierOf(numero) == tag;
}

// Later calls return the same object, so changes made through the reference last.
QuestionTexts& Question::texts() const {
  if (QuestionTexts* t = hechos.get()) return *t;
  QuestionTexts& t = hechos.make();
  textsFromLine(t, linea(), numero);
  return t;
}

}  // namespace sino
