#include "ui/register.h"

#include "ui/ControlaAtras.h"

namespace sino {

void describeUi(Registry& reg) { reg.add("ControlaAtras", ControlaAtras::describe); }

}  // namespace sino
