// One famous person of the question bank.
//
// A bank may hold a million questions, so a question keeps only what play
// needs at once (48 bytes): its line of the document (a view: the document must
// outlive the question), its line number, whether the person is dead, the
// level's seconds and the photo once looked up. Its texts (identifier,
// level tag, name, dates, link, category, challenge, age) are made from the
// line the first time one of them is read or set, and kept from then on.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "api/resources.h"

namespace sino {

template <class C>
class Describe;

struct QuestionTexts {
  std::string ID;     // the line number, at least three digits
  std::string nivel;  // the level tag, the same text as ID
  std::array<Picture, 2> iconos;
  std::string nombre;
  std::string urlInfo;
  std::string fechaMuerte;
  std::string categoria;
  std::string reto;
  std::string edad;
};

// The texts of a question once made; a copy of the question copies them.
class MadeTexts {
 public:
  MadeTexts() = default;
  MadeTexts(const MadeTexts& o) : texts_(o.texts_ ? std::make_unique<QuestionTexts>(*o.texts_) : nullptr) {}
  MadeTexts(MadeTexts&&) noexcept = default;
  MadeTexts& operator=(const MadeTexts& o) {
    if (this != &o) texts_ = o.texts_ ? std::make_unique<QuestionTexts>(*o.texts_) : nullptr;
    return *this;
  }
  MadeTexts& operator=(MadeTexts&&) noexcept = default;

  QuestionTexts* get() const { return texts_.get(); }
  QuestionTexts& make() {
    texts_ = std::make_unique<QuestionTexts>();
    return *texts_;
  }
  void clear() { texts_.reset(); }

 private:
  std::unique_ptr<QuestionTexts> texts_;
};

struct Question {
  static void describe(Describe<Question>& d);

  std::int32_t numero = 0;  // its line number, 1-based
  std::int32_t segundosNivel = 0;
  std::uint32_t lineaLargo_ = 0;  // see linea()
  bool muerto = false;
  Picture foto;
  mutable MadeTexts hechos;  // the texts, once read
  const char* lineaInicio_ = nullptr;

  // The document's line of this question, set and read through these two:
  // kept as a start and a 32-bit length packed beside the numbers above, a
  // question is 48 bytes, not 56 (a line is far below 4 GiB).
  std::string_view linea() const { return {lineaInicio_, lineaLargo_}; }
  void setLinea(std::string_view line) {
    lineaInicio_ = line.data();
    lineaLargo_ = static_cast<std::uint32_t>(line.size());
  }

  const std::string& ID() const { return texts().ID; }
  const std::string& nivel() const { return texts().nivel; }
  const std::array<Picture, 2>& iconos() const { return texts().iconos; }
  const std::string& nombre() const { return texts().nombre; }
  const std::string& urlInfo() const { return texts().urlInfo; }
  const std::string& fechaMuerte() const { return texts().fechaMuerte; }
  const std::string& categoria() const { return texts().categoria; }
  const std::string& reto() const { return texts().reto; }
  const std::string& edad() const { return texts().edad; }
  // Whether the question carries the level tag `tag`; its texts are made
  // only if they were already.
  bool esDelNivel(std::string_view tag) const;
  // The texts, made from the line if they are not yet.
  QuestionTexts& texts() const;
};
static_assert(sizeof(void*) != 8 || sizeof(Question) == 48, "a question of a bank of a million is 48 bytes");

}  // namespace sino
