// One famous person of the question bank.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/resources.h"

namespace sino {

template <class C>
class Describe;

struct Question {
  static void describe(Describe<Question>& d);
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

}  // namespace sino
