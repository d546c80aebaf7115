// One famous person of the question bank, and the holder component that
// keeps the bank on a scene object.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/resources.h"
#include "platform/scene.h"

namespace sino {

struct Question {
  std::string ID;       // the line number, at least three digits
  std::string nivel;    // the level tag, the same text as ID
  std::array<Picture, 2> iconos;
  std::int32_t segundosNivel = 0;
  Picture foto;
  std::string nombre;
  std::string urlInfo;
  std::string fechaMuerte;
  bool muerto = false;
  std::string categoria;
  std::string reto;
  std::string edad;
};

class QuestionPrefab : public Behaviour {
 public:
  std::vector<Question> questions;
  std::vector<std::string> order;
};

}  // namespace sino
