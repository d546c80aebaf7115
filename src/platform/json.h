// A JSON reader that fills a described record from a JSON text.
#pragma once

#include <string>
#include <string_view>

namespace sino {

struct ClassInfo;

// Fills the record `self` of class `info` from the JSON object `text`:
// members named like the record's fields are read, others are ignored.
// Returns false (and leaves what was read so far) on malformed JSON.
bool fillFromJson(std::string_view text, const ClassInfo& info, void* self);

template <class R>
bool FromJsonOverwrite(std::string_view text, R& record);

}  // namespace sino

#include "platform/registry.h"

namespace sino {
template <class R>
bool FromJsonOverwrite(std::string_view text, R& record) {
  const ClassInfo* info = classInfoOf(typeid(R));
  return info && fillFromJson(text, *info, &record);
}
}  // namespace sino
