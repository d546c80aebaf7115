// The stars of the level-up screen, shared by the quiz controller and the
// second star display.
#pragma once

#include "api/scene.h"
#include "api/ui.h"

namespace sino {

// The first `blancas` of the three stars white, the others black.
void pintaEstrellas(const Ref<Image>& a, const Ref<Image>& b, const Ref<Image>& c, int blancas);

// `estrellas` (0 to 3) on the three stars, written as "x N =" and as the
// coins they are worth: 25, 50, 100 or 150.
void muestraEstrellasGanadas(const Ref<Image>& a, const Ref<Image>& b, const Ref<Image>& c, int estrellas,
                             const Ref<Text>& textoEstrellas, const Ref<Text>& textoMonedas);

}  // namespace sino
