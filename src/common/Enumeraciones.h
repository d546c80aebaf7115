// Enumerations shared by the quiz and the app shell.
#pragma once

namespace sino {

enum class JUEGO { SI_O_NO = 0 };
enum class JUEGO_MODO { SI_O_NO = 0 };
enum class TIPO_GAMEOVER { POR_TIEMPO = 0, POR_VIDAS = 1 };
enum class TIPO_CRONOMETRO { ASCENDENTE = 0, DESCENDENTE = 1 };
enum class COMODIN { TIEMPO = 0, QUITAR = 1, VER = 2 };
// The size of a square grid of answers or tiles: DOS_X_DOS is 2 x 2, and on.
enum class TIPO_CUADRICULA {
  DOS_X_DOS = 0,
  TRES_X_TRES = 1,
  CUATRO_X_CUATRO = 2,
  CINCO_X_CINCO = 3,
  SEIS_X_SEIS = 4,
  SIETE_X_SIETE = 5,
  OCHO_X_OCHO = 6,
  NUEVE_X_NUEVE = 7
};
// The three jokers, as the joker displays and the app shell name them.
enum class COMODIN_TIPO { TIEMPO = 0, QUITAR = 1, VER = 2 };
inline constexpr COMODIN_TIPO todosLosComodines[] = {COMODIN_TIPO::TIEMPO, COMODIN_TIPO::QUITAR,
                                                     COMODIN_TIPO::VER};

}  // namespace sino
