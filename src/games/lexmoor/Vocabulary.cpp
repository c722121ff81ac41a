/*
 * Holds a parsed word list and answers which words belong to chosen subcategories. loadList parses
 * the embedded text and passes it to init, which fills the aggregate category and builds the name
 * look-ups. Both getVocabulary forms end in collect, which goes from names through those look-ups
 * to the words.
 */
#include "games/lexmoor/Vocabulary.h"

#include <stdexcept>

#include "games/lexmoor/vocabularies/VocabularyParser.h"
#include "runtime/assets/EmbeddedAssets.h"
#include "runtime/text/CaseMapping.h"

namespace lexmoor {
namespace {

// A value as text the way stored preferences have always been compared: arrays join their
// elements with ",", so the one-element default form reads as its names joined by commas.
std::string asText(const nlohmann::json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_null()) return "null";
  if (v.is_array()) {
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (i) out += ',';
      // Null elements add nothing but keep their comma. The nested default form [["a","b"]] has
      // one outer element, and that element becomes "a,b".
      if (!v[i].is_null()) out += asText(v[i]);
    }
    return out;
  }
  if (v.is_object()) return "[object Object]";
  return v.dump();
}

std::vector<std::string> splitAtCommas(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(',', from)) != std::string::npos; from = at + 1)
    parts.push_back(text.substr(from, at - from));
  // The rest after the last comma is always added, so text without commas gives one part and a
  // trailing comma gives an empty last part.
  parts.push_back(text.substr(from));
  return parts;
}

}  // namespace

// Must run once per object, after categorized is filled, because topcategories_ is only ever
// appended to.
void Vocabulary::init(std::span<const int> sel, int posAcc) {
  const int size = static_cast<int>(categorized.size()) * 2;
  // The aggregate position must be odd, since it names a subcategory list: with five categories
  // the size is 10, position 3 means category 1, and 4 or 11 is refused. The category needs a
  // subcategory to receive the words.
  if (posAcc < 1 || posAcc >= size || posAcc % 2 == 0 || categorized[posAcc / 2].subcategories.empty())
    throw std::invalid_argument("Vocabulary: no aggregate at position " + std::to_string(posAcc));
  auto& aggregate = categorized[posAcc / 2].subcategories.front().words;
  for (int s : sel) {
    // Copying the aggregate into itself would never end; a bad position is a broken list.
    if (s < 0 || s >= size || s % 2 != 0 || s + 1 == posAcc)
      throw std::invalid_argument("Vocabulary: cannot aggregate position " + std::to_string(s));
    for (const auto& sub : categorized[s / 2].subcategories)
      aggregate.insert(aggregate.end(), sub.words.begin(), sub.words.end());
  }
  for (std::size_t k = 0; k < categorized.size(); ++k) {
    const auto& top = categorized[k];
    topcategories_.push_back(top.name);
    // If a top category name repeats, the later one replaces the earlier look-ups.
    auto& index = topCat2Index_.insert_or_assign(top.name, std::map<std::string, std::pair<int, int>, std::less<>>{})
                      .first->second;
    auto& names = subCategories_.insert_or_assign(top.name, std::vector<std::string>{}).first->second;
    for (std::size_t j = 0; j < top.subcategories.size(); ++j) {
      // Category 1 with subcategory 2 is kept as the pair 3 and 5. collect halves both with
      // integer division and gets 1 and 2 back.
      index.insert_or_assign(top.subcategories[j].name,
                             std::pair<int, int>{static_cast<int>(2 * k + 1), static_cast<int>(2 * j + 1)});
      names.push_back(top.subcategories[j].name);
    }
  }
}

void Vocabulary::loadList(std::string_view code) {
  const std::string path = "vocabularies/" + std::string(code) + ".txt";
  auto text = rt::findAsset(path);
  if (!text) throw std::runtime_error("Vocabulary: no word list " + path + " in this build");
  auto list = VocabularyParser::parse(*text);
  // Any parse error rejects the whole list, and the message carries the path, line and text of the
  // first one.
  if (!list.errors.empty())
    throw std::runtime_error(path + ":" + std::to_string(list.errors.front().line) + ": " +
                             list.errors.front().message);
  // init checks its positions against categorized, so the move has to come first.
  categorized = std::move(list.categorized);
  init(list.aggregated, list.aggregate);
}

const std::vector<std::string>* Vocabulary::getSubcategories(std::string_view topCat) const {
  auto it = subCategories_.find(topCat);
  return it == subCategories_.end() ? nullptr : &it->second;
}

std::vector<std::string> Vocabulary::getVocabulary(std::string_view topCat, const nlohmann::json& subCats) const {
  std::vector<std::string> names;
  if (subCats.is_array()) {
    for (const auto& v : subCats) names.push_back(asText(v));
  } else {
    names.push_back(asText(subCats));
  }
  return collect(topCat, std::move(names));
}

std::vector<std::string> Vocabulary::getVocabulary(std::string_view topCat,
                                                   const std::vector<std::string>& subCats) const {
  return collect(topCat, subCats);
}

std::vector<std::string> Vocabulary::collect(std::string_view topCat, std::vector<std::string> names) const {
  // The one-element default form arrives here as "a,b,c"; a comma in first place does not count.
  if (!names.empty() && names.front().find(',', 1) != std::string::npos) names = splitAtCommas(names.front());
  auto index = topCat2Index_.find(topCat);
  if (index == topCat2Index_.end()) return {};
  std::vector<std::string> words;
  for (const auto& name : names) {
    auto place = index->second.find(name);
    // One unknown name discards the words gathered so far, so a caller gets all requested
    // subcategories or nothing.
    if (place == index->second.end()) return {};
    const auto& source = categorized[place->second.first / 2].subcategories[place->second.second / 2].words;
    // The stored words keep their own case; the upper-cased copies are made anew on each call.
    for (const auto& w : source) words.push_back(rt::toUpperCase(w));
  }
  return words;
}

}  // namespace lexmoor
