// Names the layout format had before the engine took its own words. The
// loader refuses them with the new name, so an old layout file says at once
// what to change instead of failing on an unknown name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sino {

// The current name of a class, field, member or operation that was renamed.
std::optional<std::string_view> renamedTo(std::string_view oldName);

// The first old name that became `newName` ("" when none did).
std::string_view renamedFrom(std::string_view newName);

// " (now \"new\")" for a renamed name, "" otherwise, to end an error message.
std::string renamedHint(std::string_view oldName);

}  // namespace sino
