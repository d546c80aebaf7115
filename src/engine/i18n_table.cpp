#include "engine/i18n_table.h"
#include "engine/read_file.h"

#include <filesystem>
#include <nlohmann/json.hpp>

namespace sino {

namespace {
std::optional<nlohmann::ordered_json> readJson(const std::filesystem::path& file, std::string& error) {
  std::optional<std::string> text = readWholeFile(file.string());
  if (!text) {
    error = file.string() + ": cannot be read";
    return std::nullopt;
  }
  try {
    return nlohmann::ordered_json::parse(*text, nullptr, true, true);
  } catch (const nlohmann::json::parse_error& e) {
    error = file.string() + ": " + e.what();
    return std::nullopt;
  }
}
}  // namespace

Result<> I18nTable::load(const std::string& folder) {
  languages_.clear();
  texts_.clear();
  namespace fs = std::filesystem;
  fs::path dir(folder);
  std::error_code ec;
  // A game without localised texts has no slots file.
  if (!fs::is_regular_file(dir / "slots.json", ec)) return succeeded();
  std::string error;
  auto slots = readJson(dir / "slots.json", error);
  if (!slots) return failed(error);
  if (!slots->is_object()) return failed((dir / "slots.json").string() + ": expected an object of language: slot");
  for (auto& [language, slot] : slots->items()) {
    if (!slot.is_string()) return failed((dir / "slots.json").string() + " at /" + language + ": expected a slot field name");
    languages_.emplace_back(language, slot.get<std::string>());
    fs::path file = dir / (language + ".json");
    if (!fs::exists(file, ec)) continue;
    auto texts = readJson(file, error);
    if (!texts) return failed(error);
    if (!texts->is_object()) return failed(file.string() + ": expected an object of key: text");
    for (auto& [key, text] : texts->items()) {
      if (!text.is_string()) return failed(file.string() + " at /" + key + ": expected a text");
      texts_[key][slot.get<std::string>()] = text.get<std::string>();
    }
  }
  return succeeded();
}

std::vector<std::pair<std::string, std::string>> I18nTable::slotsOf(const std::string& key) const {
  std::vector<std::pair<std::string, std::string>> out;
  auto it = texts_.find(key);
  if (it == texts_.end()) return out;
  for (auto& [slot, text] : it->second) out.emplace_back(slot, text);
  return out;
}

}  // namespace sino
