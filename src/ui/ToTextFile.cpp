/*
 * Makes the folder first and then the file, since fopen does not create missing folders; if the
 * folder fails, no write is tried.
 */
#include "ui/ToTextFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "api/describe.h"
#include "api/system.h"

namespace sino {

std::string ToTextFile::carpeta() const {
  return scene().services().system().dataFolder() + "/Chistes/";
}
std::string ToTextFile::fichero() const {
  return carpeta() + "Chistes_todo.txt";
}

void ToTextFile::beforeFirstFrame() {
  if (auto made = scene().services().system().createFolder(carpeta()); !made) {
    logWarning("ToTextFile: no se pudo crear " + carpeta() + ": " + made.error());
    return;
  }
  CreateTextFile();
}

void ToTextFile::CreateTextFile() {
  std::string ruta = fichero();
  // "x": created only when nothing is there, in one step, so an existing
  // file is never touched.
  std::FILE* f = std::fopen(ruta.c_str(), "wbx");
  if (!f) {
    // EEXIST is the ordinary case once the file has been written, so it is not logged.
    if (errno != EEXIST) logWarning("ToTextFile: no se pudo escribir " + ruta + ": " + std::strerror(errno));
    return;
  }
  bool escrito = std::fwrite(textoToTxt.data(), 1, textoToTxt.size(), f) == textoToTxt.size();
  // Buffered text may reach the disk only on closing, so a failed close also counts as a failed
  // write.
  if (std::fclose(f) != 0) escrito = false;
  if (!escrito) {
    logWarning("ToTextFile: no se pudo escribir " + ruta + " entero");
    // A partial file left here would count as existing and block the next attempt to write it.
    std::remove(ruta.c_str());
  }
}

void ToTextFile::describe(Describe<ToTextFile>& d) {
  d.field<&ToTextFile::textoToTxt>("textoToTxt").op<&ToTextFile::CreateTextFile>("CreateTextFile");
}

}  // namespace sino
