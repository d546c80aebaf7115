/*
 * Ties the class names that layouts use as text, such as "SetText" in a component's "class", to
 * the static `describe` functions that list the fields and ops of those classes. `describeUi`
 * fills the registry it is given and keeps no state of its own.
 */
#include "ui/register.h"

#include "ui/AbrirEscena.h"
#include "ui/AbrirUrl.h"
#include "ui/ApareceScreenControlls.h"
#include "ui/BarajaBotones.h"
#include "ui/CanvasScaleScreen.h"
#include "ui/CircleSlider.h"
#include "ui/ControlaAtras.h"
#include "ui/FpsGames.h"
#include "ui/GeneraBotonesMemes.h"
#include "ui/GeneraBotonesVideos.h"
#include "ui/InitCanvas.h"
#include "ui/OpenScene.h"
#include "ui/PositionScrooll.h"
#include "ui/RotateAnimation.h"
#include "ui/SetText.h"
#include "ui/ToTextFile.h"
#include "ui/UltimaPosicionScrollVertical.h"
#include "ui/VolumeKnob.h"
#include "ui/WriteToTxt.h"

namespace sino {

// The names are plain strings, not derived from the types: a C++ class can be renamed freely while
// its string stays, but a changed string no longer matches layouts written with the old one. A new
// behaviour needs its header above and a line here.
void describeUi(Registry& reg) {
  reg.add("ControlaAtras", ControlaAtras::describe);
  reg.add("InitCanvas", InitCanvas::describe);
  reg.add("CanvasScaleScreen", CanvasScaleScreen::describe);
  reg.add("OpenScene", OpenScene::describe);
  reg.add("AbrirEscena", AbrirEscena::describe);
  reg.add("BarajaBotones", BarajaBotones::describe);
  reg.add("GeneraBotonesMemes", GeneraBotonesMemes::describe);
  reg.add("GeneraBotonesVideos", GeneraBotonesVideos::describe);
  reg.add("UltimaPosicionScrollVertical", UltimaPosicionScrollVertical::describe);
  reg.add("PositionScrooll", PositionScrooll::describe);
  reg.add("FpsGames", FpsGames::describe);
  reg.add("ApareceScreenControlls", ApareceScreenControlls::describe);
  reg.add("AbrirUrl", AbrirUrl::describe);
  reg.add("ToTextFile", ToTextFile::describe);
  reg.add("WriteToTxt", WriteToTxt::describe);
  reg.add("RotateAnimation", RotateAnimation::describe);
  reg.add("SetText", SetText::describe);
  reg.add("VolumeKnob", VolumeKnob::describe);
  reg.add("CircleSlider", CircleSlider::describe);
}

}  // namespace sino
