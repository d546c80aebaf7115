/*
 * Gives the holder's question list and play order the names they are described under.
 */
#include "quiz/QuestionPrefab.h"

#include "api/describe.h"

namespace sino {

void QuestionPrefab::describe(Describe<QuestionPrefab>& d) {
  d.field<&QuestionPrefab::questions>("questions").field<&QuestionPrefab::order>("order");
}

}  // namespace sino
