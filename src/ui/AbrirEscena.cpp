/*
 * AbreEscena returns at once; the wait and the scene change run in a routine, which reads `tiempo`
 * before it waits.
 */
#include "ui/AbrirEscena.h"

#include "api/describe.h"

namespace sino {

void AbrirEscena::AbreEscena() {
  startRoutine(esperaYAbre());
}

Routine AbrirEscena::esperaYAbre() {
  co_await afterSeconds{tiempo};
  scene().loadSceneAt(1);
}

void AbrirEscena::describe(Describe<AbrirEscena>& d) {
  d.field<&AbrirEscena::tiempo>("tiempo").op<&AbrirEscena::AbreEscena>("AbreEscena");
}

}  // namespace sino
