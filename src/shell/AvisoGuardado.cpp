/*
 * Polls the settings store every frame and shows one notice at a time on a single card. The
 * start-up trouble is looked at once; after that a shown card is left alone until its time runs
 * out, and only with the card hidden is the store asked whether it still saves changes. Without a
 * card nothing is checked or marked as seen.
 */
#include "shell/AvisoGuardado.h"

#include "api/describe.h"
#include "api/settings.h"
#include "api/system.h"

namespace sino {

void AvisoGuardado::onCreated() {
  if (SceneObject* a = aviso.get()) a->hide();
}

void AvisoGuardado::show(const Ref<SceneObject>& label) {
  // Labels are matched by address, so `label` has to be one of these four fields itself; passing a
  // copy would hide them all.
  for (const Ref<SceneObject>* l : {&cannotSaveLabel, &setAsideLabel, &logSetAsideLabel, &newerLabel})
    if (SceneObject* o = l->get()) o->setShown(l == &label);
  ocultarEn_ = scene().time() + segundos;
  if (SceneObject* a = aviso.get()) a->show();
}

void AvisoGuardado::eachFrame(float) {
  SceneObject* a = aviso.get();
  if (!a) return;
  SettingsStore& store = scene().services().settings();
  if (!inicioVisto_) {
    inicioVisto_ = true;
    switch (store.troubleAtStart()) {
      case StoreTrouble::None:
        break;
      case StoreTrouble::SetAside:
        return show(setAsideLabel);
      case StoreTrouble::LogSetAside:
        return show(logSetAsideLabel);
      case StoreTrouble::Newer:
        // The newer version's notice already says nothing is saved here.
        avisado_ = true;
        return show(newerLabel);
    }
  }
  if (a->shown()) {
    if (scene().time() >= ocultarEn_) a->hide();
    return;
  }
  if (avisado_ || store.savesChanges()) return;
  avisado_ = true;
  log("AvisoGuardado: el progreso no se puede guardar");
  show(cannotSaveLabel);
}

void AvisoGuardado::describe(Describe<AvisoGuardado>& d) {
  d.field<&AvisoGuardado::aviso>("aviso")
      .field<&AvisoGuardado::segundos>("segundos")
      .field<&AvisoGuardado::cannotSaveLabel>("cannotSaveLabel")
      .field<&AvisoGuardado::setAsideLabel>("setAsideLabel")
      .field<&AvisoGuardado::logSetAsideLabel>("logSetAsideLabel")
      .field<&AvisoGuardado::newerLabel>("newerLabel");
}

}  // namespace sino
