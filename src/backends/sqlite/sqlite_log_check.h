// Checks a write-ahead log the way SQLite reads it when it opens the
// database, before it does: a log whose header fails its checksum is
// thrown away whole, and frames from the first one that fails its checksum
// on are ignored, both without a word. Knowing beforehand lets the store
// keep a copy of the log and say that progress may have been lost.
#pragma once

#include <string>

namespace sino {

// "" when the log at `walPath` is missing, empty or sound; else what is
// wrong with it, for the log. Frames left from before the log was last
// restarted (another salt) are expected and not counted as damage.
std::string damageInWriteAheadLog(const std::string& walPath);

}  // namespace sino
