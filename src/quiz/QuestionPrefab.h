// The holder component that keeps the question bank, in play order, on a
// scene object.
#pragma once

#include <string>
#include <vector>

#include "platform/scene.h"
#include "quiz/Question.h"

namespace sino {

class QuestionPrefab : public Behaviour {
 public:
  static void describe(Describe<QuestionPrefab>& d);
  std::vector<Question> questions;
  std::vector<std::string> order;
};

}  // namespace sino
