// Enumerations shared by the quiz and the app shell.
#pragma once

namespace sino {

enum class JUEGO { SI_O_NO = 0 };
enum class JUEGO_MODO { SI_O_NO = 0 };
enum class TIPO_GAMEOVER { POR_TIEMPO = 0, POR_VIDAS = 1 };
enum class TIPO_CRONOMETRO { ASCENDENTE = 0, DESCENDENTE = 1 };
enum class COMODIN { TIEMPO = 0, QUITAR = 1, VER = 2 };
// The three jokers, as the joker displays and the app shell name them.
enum class COMODIN_TIPO { TIEMPO = 0, QUITAR = 1, VER = 2 };
inline constexpr COMODIN_TIPO todosLosComodines[] = {COMODIN_TIPO::TIEMPO, COMODIN_TIPO::QUITAR, COMODIN_TIPO::VER};

}  // namespace sino
