#include "quiz/Question.h"

#include "platform/describe.h"

namespace sino {

void Question::describe(Describe<Question>& d) {
  d.field<&Question::ID>("ID")
      .field<&Question::nivel>("nivel")
      .field<&Question::iconos>("iconos")
      .field<&Question::segundosNivel>("segundosNivel")
      .field<&Question::foto>("foto")
      .field<&Question::nombre>("nombre")
      .field<&Question::urlInfo>("urlInfo")
      .field<&Question::fechaMuerte>("fechaMuerte")
      .field<&Question::muerto>("muerto")
      .field<&Question::categoria>("categoria")
      .field<&Question::reto>("reto")
      .field<&Question::edad>("edad");
}

}  // namespace sino
