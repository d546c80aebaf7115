// The holder component on a scene object of the quiz controller. The bank
// itself lives in the quiz controller's `questionsList`.
#pragma once

#include <string>
#include <vector>

#include "api/scene.h"
#include "api/text_list.h"
#include "quiz/Question.h"

namespace sino {

class QuestionPrefab : public Behaviour {
 public:
  static void describe(Describe<QuestionPrefab>& d);
  // Not filled: the bank lives once, in the quiz controller's
  // `questionsList`, rather than copied here as well.
  std::vector<Question> questions;
  TextList order;
};

}  // namespace sino
