// The app shell's music and sound: the settings and switches at creation,
// the button sound, the menu and level music, and the two switches of the
// settings popup.
#include "api/settings.h"
#include "common/Vista.h"
#include "shell/IniciandoApp.h"

namespace sino {

// With `sinMusica` clear, a stored 0 is raised to 1, so music starts on whatever the last run
// saved. With it set, the stored value is kept, a missing one becomes 0 and the music buttons are
// hidden. Sound starts on in both cases.
void IniciandoApp::musicaYSonidoAlCrear() {
  SettingsStore& store = scene().services().settings();
  if (!sinMusica) {
    // A missing key is written as 0 here and leaves the next line as 1, the same path a stored 0
    // takes.
    if (!store.has(keyMusic)) store.setInt(keyMusic, 0);
    if (store.getInt(keyMusic) == 0) store.setInt(keyMusic, 1);
    if (store.getInt(keyMusic) == 1) {
      if (AudioChannel* m = musicSource.get()) m->volume = 1;
      mostrar(objetoMusicaOn, true);
      mostrar(objetoMusicaOnGame, true);
      mostrar(objetoMusicaOff, false);
      mostrar(objetoMusicaOffGame, false);
    }
  } else {
    if (!store.has(keyMusic)) store.setInt(keyMusic, 0);
    for (auto& b : botonesMusica) mostrar(b, false);
    if (store.getInt(keyMusic) == 0) {
      if (AudioChannel* m = musicSource.get()) m->volume = 0;
      mostrar(objetoMusicaOff, true);
      mostrar(objetoMusicaOffGame, true);
      mostrar(objetoMusicaOn, false);
      mostrar(objetoMusicaOnGame, false);
    }
  }
  if (!store.has(keySound)) store.setInt(keySound, 1);
  if (store.getInt(keySound) == 0) store.setInt(keySound, 1);
  if (store.getInt(keySound) == 1) {
    if (AudioChannel* s = soundSource.get()) s->volume = 1;
    mostrar(objetoSonidoOn, true);
    mostrar(objetoSonidoOff, false);
  }
}

// The stored sound setting is not read here; the switch silences this channel through its volume
// of 0.
void IniciandoApp::SuenaSonidoBoton() {
  if (AudioChannel* s = soundSource.get()) s->playOnce(sonidoBotonesUi);
}

void IniciandoApp::MusicaMenuSuena() {
  if (scene().services().settings().getInt(keyMusic) != 1) return;
  AudioChannel* m = musicSource.get();
  if (!m) return;
  // PararMusica mutes the channel through its volume, so the volume has to come back before the
  // menu track can be heard.
  if (m->volume == 0) m->volume = 1;
  m->stop();
  m->loop = true;
  m->clip = musicaEnMenu;
  m->play();
}

void IniciandoApp::MusicaPartidaSuena() {
  if (scene().services().settings().getInt(keyMusic) != 1) return;
  AudioChannel* m = musicSource.get();
  if (!m) return;
  // When the level track is already the channel's clip, restoring loop and volume is enough; a
  // stop and play would send it back to its start.
  if (m->clip && m->clip == musicaEnJuego) {
    m->loop = true;
    m->volume = 1;
    return;
  }
  m->stop();
  m->loop = true;
  m->clip = musicaEnJuego;
  m->play();
}

// Mutes without stopping or changing the clip, which lets MusicaPartidaSuena bring the level track
// back through the volume alone.
void IniciandoApp::PararMusica() {
  if (scene().services().settings().getInt(keyMusic) != 1) return;
  if (AudioChannel* m = musicSource.get()) {
    m->loop = true;
    m->volume = 0;
  }
}

// The stored value decides the direction, and the menu's and the game's icons change together so
// that they agree. Switching on only raises the volume and starts no clip; a stored value other
// than 0 or 1 changes nothing.
void IniciandoApp::MusicaConmutador() {
  std::int32_t v = scene().services().settings().getInt(keyMusic);
  if (v == 0) {
    mostrar(objetoMusicaOff, false);
    mostrar(objetoMusicaOn, true);
    mostrar(objetoMusicaOnGame, true);
    mostrar(objetoMusicaOffGame, false);
    scene().services().settings().setInt(keyMusic, 1);
    if (AudioChannel* m = musicSource.get()) m->volume = 1;
  } else if (v == 1) {
    mostrar(objetoMusicaOn, false);
    mostrar(objetoMusicaOff, true);
    mostrar(objetoMusicaOnGame, false);
    mostrar(objetoMusicaOffGame, true);
    scene().services().settings().setInt(keyMusic, 0);
    if (AudioChannel* m = musicSource.get()) m->volume = 0;
  }
}

void IniciandoApp::SonidoConmutador() {
  std::int32_t v = scene().services().settings().getInt(keySound);
  if (v == 0) {
    mostrar(objetoSonidoOff, false);
    mostrar(objetoSonidoOn, true);
    scene().services().settings().setInt(keySound, 1);
    if (AudioChannel* s = soundSource.get()) s->volume = 1;
  } else if (v == 1) {
    mostrar(objetoSonidoOn, false);
    mostrar(objetoSonidoOff, true);
    scene().services().settings().setInt(keySound, 0);
    if (AudioChannel* s = soundSource.get()) s->volume = 0;
  }
}

}  // namespace sino
