// A whole file mapped into memory read-only, bytes as they are, without a
// copy: a question document of a million lines is used where the system's
// file cache holds it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "api/shared_text.h"
#include "engine/read_file.h"

namespace sino {

// The file's bytes, kept mapped as long as any copy of the result lives, or
// nothing when the file cannot be read: refused as readWholeFile refuses it,
// with the same reasons in `*why`. The file's size when it is opened is the
// size mapped; systems without mappings read the file into memory instead.
//
// The mapping is private and read-only. A file changed in place afterwards
// may show its new bytes through the mapping; a file truncated afterwards
// would make reading past its new end a bus error, so the mapped range is
// guarded: the pages past the new end read as zero bytes from then on
// (guardMappedRanges).
std::optional<SharedText> mapWholeFile(const std::string& path, std::string* why = nullptr,
                                       std::size_t limit = kMaxReadFileBytes);

}  // namespace sino
