/*
 * Colours three star images by a count and writes that count with its coin reward.
 */
#include "quiz/PintaEstrellas.h"

#include <string>

#include "common/Vista.h"

namespace sino {

void pintaEstrellas(const Ref<Image>& a, const Ref<Image>& b, const Ref<Image>& c, int blancas) {
  const Ref<Image>* all[] = {&a, &b, &c};
  // With blancas at 2, images 0 and 1 turn white and 2 black; an empty reference is skipped.
  for (int i = 0; i < 3; ++i)
    if (Image* img = all[i]->get()) img->color = i < blancas ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1};
}

void muestraEstrellasGanadas(const Ref<Image>& a, const Ref<Image>& b, const Ref<Image>& c, int estrellas,
                             const Ref<Text>& textoEstrellas, const Ref<Text>& textoMonedas) {
  static const char* cantidades[] = {"25", "50", "100", "150"};
  pintaEstrellas(a, b, c, estrellas);
  escribe(textoEstrellas, "x " + std::to_string(estrellas) + " =");
  // estrellas is the array index, so callers must keep it within 0 to 3.
  escribe(textoMonedas, cantidades[estrellas]);
}

}  // namespace sino
