/*
 * Registers the fields of the question view by name; there is no other code here, since the class
 * only holds references and values for others to fill and read.
 */
#include "quiz/ConfiguraPregunta.h"

#include "api/describe.h"

namespace sino {

void ConfiguraPregunta::describe(Describe<ConfiguraPregunta>& d) {
  // Each string repeats its member's name, but only the member pointer is checked by the compiler:
  // a mistyped or changed string still builds. When a member is renamed, decide separately whether
  // its string should follow, because anything that looks the field up by name depends on it.
  d.field<&ConfiguraPregunta::ID>("ID")
      .field<&ConfiguraPregunta::nivel>("nivel")
      .field<&ConfiguraPregunta::foto>("foto")
      .field<&ConfiguraPregunta::nombre>("nombre")
      .field<&ConfiguraPregunta::textoNombre>("textoNombre")
      .field<&ConfiguraPregunta::fecha>("fecha")
      .field<&ConfiguraPregunta::textoFecha>("textoFecha")
      .field<&ConfiguraPregunta::fechaTarlo>("fechaTarlo")
      .field<&ConfiguraPregunta::edad>("edad")
      .field<&ConfiguraPregunta::textoEdad>("textoEdad")
      .field<&ConfiguraPregunta::formatoFecha>("formatoFecha")
      .field<&ConfiguraPregunta::padreBotones>("padreBotones")
      .field<&ConfiguraPregunta::padreInformacion>("padreInformacion")
      .field<&ConfiguraPregunta::botonTarlo>("botonTarlo")
      .field<&ConfiguraPregunta::tarloEsElCorrecto>("tarloEsElCorrecto")
      .field<&ConfiguraPregunta::botonMuerto>("botonMuerto")
      .field<&ConfiguraPregunta::muertoEsElCorrecto>("muertoEsElCorrecto")
      .field<&ConfiguraPregunta::botonLink>("botonLink")
      .field<&ConfiguraPregunta::padreContinuar>("padreContinuar")
      .field<&ConfiguraPregunta::padreComodines>("padreComodines")
      .field<&ConfiguraPregunta::categoria>("categoria")
      .field<&ConfiguraPregunta::formatoRespuesta>("formatoRespuesta")
      .field<&ConfiguraPregunta::respuesta>("respuesta");
}

}  // namespace sino
