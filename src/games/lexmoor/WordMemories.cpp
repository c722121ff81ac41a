/*
 * Keeps two memories in step with the store: the used words of each category and a placement count
 * for each grid form. load fills both, beginRun selects a category, recordPlacement updates the
 * sets, lists and counts, and endRun files the run's set under its category. Each memory is held
 * twice, as an ordered list for saving and as a hash table for lookup, so changes have to reach
 * both. save writes the lists, not the hash tables.
 */
#include "games/lexmoor/WordMemories.h"

#include <algorithm>
#include <cstdint>

#include "runtime/store/SharedObject.h"
#include "runtime/trace/Trace.h"

namespace lexmoor {
namespace {
using nlohmann::json;

constexpr std::size_t kResetUsedLength = 75;  // 15 words times 5 puzzles
constexpr int kOverUsedCount = 10;
constexpr double kOverUsedShare = 0.75;

std::optional<json> storedState(const char* name) {
  auto object = rt::SharedObject::getLocal(name);
  if (!object->data.is_object() || !object->data.contains("state")) return std::nullopt;
  return object->data["state"];
}

// A pair holding false counts as damage, as persistArray writes only true.
bool isUsedPair(const json& pair) {
  return pair.is_array() && pair.size() == 2 && pair[0].is_string() && pair[1].is_boolean() && pair[1].get<bool>();
}

// The upper bound lets loadFrequencies read the count as an int without overflow.
bool isFrequencyPair(const json& pair) {
  return pair.is_array() && pair.size() == 2 && pair[0].is_string() && pair[1].is_number_integer() &&
         pair[1].get<long long>() >= 1 && pair[1].get<long long>() <= INT32_MAX;
}
}  // namespace

// "CAT" becomes "CAT-CAT", while frequencyKey makes it "CAT-"; stored data uses these exact
// shapes, so changing either loses the match with saved entries.
std::string WordMemories::usedKey(std::string_view gridForm) {
  std::string key;
  key.reserve(gridForm.size() * 2 + 1);
  key.append(gridForm).append("-").append(gridForm);
  return key;
}

std::string WordMemories::frequencyKey(std::string_view gridForm) { return std::string(gridForm) + "-"; }

// Both memories are emptied first, so a missing or damaged object leaves nothing of the old state.
// The fields of a run are not reset here; beginRun has to follow before further placements are
// recorded.
void WordMemories::load() {
  persist_.clear();
  oldPlacedAll_.clear();
  clearFrequencies();
  if (auto state = storedState(kFrequencyObject)) loadFrequencies(*state);
  if (auto state = storedState(kUsedObject)) loadUsed(*state);
}

void WordMemories::loadFrequencies(const json& state) {
  // The whole payload is checked before the first count is stored, so a bad pair cannot leave half
  // a list behind.
  const bool valid = state.is_array() && std::all_of(state.begin(), state.end(), isFrequencyPair);
  if (!valid) {
    rt::trace("word memories: ", kFrequencyObject, " is damaged, starting without counts");
    return;
  }
  for (const auto& pair : state) {
    auto key = pair[0].get<std::string>();
    // A repeated key would let the list and the map disagree; treat it as damage.
    if (frequencyDict_.count(key)) {
      rt::trace("word memories: ", kFrequencyObject, " repeats a key, starting without counts");
      clearFrequencies();
      return;
    }
    // The size before the append is the new entry's position. This line has to precede the next
    // one, which moves the key away.
    frequencyDict_[key] = frequencyArr_.size();
    frequencyArr_.emplace_back(std::move(key), std::min(pair[1].get<int>(), kMostPlacements));
  }
}

// Reads a flat list that alternates names and key lists, such as ["animals", [["CAT-CAT", true]]];
// an odd number of elements is therefore damage.
void WordMemories::loadUsed(const json& state) {
  bool valid = state.is_array() && state.size() % 2 == 0;
  for (std::size_t i = 0; valid && i < state.size(); i += 2) {
    const auto& list = state[i + 1];
    valid = state[i].is_string() && list.is_array() && std::all_of(list.begin(), list.end(), isUsedPair);
  }
  if (!valid) {
    rt::trace("word memories: ", kUsedObject, " is damaged, starting without used words");
    return;
  }
  for (std::size_t i = 0; i < state.size(); i += 2) {
    CategoryEntry entry{state[i].get<std::string>(), {}};
    auto set = std::make_shared<UsedSet>();
    for (const auto& pair : state[i + 1]) {
      entry.keys.push_back(pair[0].get<std::string>());
      set->insert(entry.keys.back());
    }
    oldPlacedAll_[entry.name] = std::move(set);  // a later entry of a name wins
    persist_.push_back(std::move(entry));
  }
}

void WordMemories::save() const {
  auto used = rt::SharedObject::getLocal(kUsedObject);
  used->setState(persistArray());
  auto frequencies = rt::SharedObject::getLocal(kFrequencyObject);
  json list = json::array();
  for (const auto& [key, count] : frequencyArr_) list.push_back(json::array({key, count}));
  frequencies->setState(std::move(list));
}

json WordMemories::persistArray() const {
  json flat = json::array();
  for (const auto& entry : persist_) {
    json list = json::array();
    for (const auto& key : entry.keys) list.push_back(json::array({key, true}));
    flat.push_back(entry.name);
    flat.push_back(std::move(list));
  }
  return flat;
}

const WordMemories::UsedSet* WordMemories::usedSet(const std::string& vocabulary) const {
  auto it = oldPlacedAll_.find(vocabulary);
  return it == oldPlacedAll_.end() ? nullptr : it->second.get();
}

std::optional<int> WordMemories::frequency(std::string_view gridForm) const {
  auto it = frequencyDict_.find(frequencyKey(gridForm));
  if (it == frequencyDict_.end()) return std::nullopt;
  return frequencyArr_[it->second].second;
}

// For a category without a set, the new one stays out of oldPlacedAll_ until endRun, and position
// -1 tells recordPlacement to create the list entry on the first placement.
void WordMemories::beginRun(const std::string& vocabulary) {
  vocabulary_ = vocabulary;
  puzzleSet_ = std::make_shared<UsedSet>();
  aktPersistPos_ = -1;
  auto it = oldPlacedAll_.find(vocabulary);
  if (it == oldPlacedAll_.end()) {
    runUsed_ = std::make_shared<UsedSet>();
    return;
  }
  // The run adds straight into the category's own set.
  runUsed_ = it->second;
  for (std::size_t i = 0; i < persist_.size(); ++i) {
    if (persist_[i].name == vocabulary) {
      aktPersistPos_ = static_cast<int>(i);
      break;
    }
  }
}

void WordMemories::checkFrequencyReset(const std::vector<std::string>& gridForms) {
  const std::size_t usedLength = aktPersistPos_ < 0 ? 0 : persist_[aktPersistPos_].keys.size();
  // Up to 75 used keys the counts stay. With 80, more than 60 of the given forms must have been
  // placed more than ten times before the counts are cleared, and that clears them for all
  // categories.
  if (usedLength <= kResetUsedLength) return;
  std::size_t overCount = 0;
  for (const auto& form : gridForms) {
    auto count = frequency(form);
    if (count && *count > kOverUsedCount) ++overCount;
  }
  if (static_cast<double>(overCount) > kOverUsedShare * static_cast<double>(usedLength)) clearFrequencies();
}

void WordMemories::recordPlacement(std::string_view gridForm) {
  auto key = usedKey(gridForm);
  // The saved list has no uniqueness of its own; this test against the run's set keeps a repeated
  // word from being listed twice. The set is therefore updated only after it.
  if (!runUsed_->count(key)) {
    if (aktPersistPos_ < 0) {
      persist_.push_back({vocabulary_, {}});
      // A position is kept instead of a pointer because persist_ may reallocate as it grows.
      aktPersistPos_ = static_cast<int>(persist_.size() - 1);
    }
    persist_[aktPersistPos_].keys.push_back(key);
  }
  auto frequency = frequencyKey(gridForm);
  if (auto it = frequencyDict_.find(frequency); it != frequencyDict_.end()) {
    auto& count = frequencyArr_[it->second].second;
    count = countedOnceMore(count);
  } else {
    frequencyDict_[frequency] = frequencyArr_.size();
    frequencyArr_.emplace_back(std::move(frequency), 1);
  }
  runUsed_->insert(key);
  puzzleSet_->insert(std::move(key));
}

// From here on only the current puzzle's words count as used, and both pointers share one set. The
// frequency counts stay. The category's former set remains in oldPlacedAll_ until endRun replaces
// it.
void WordMemories::forget() {
  runUsed_ = puzzleSet_;
  if (aktPersistPos_ >= 0) persist_[aktPersistPos_].keys.clear();
}

void WordMemories::endRun() { oldPlacedAll_[vocabulary_] = runUsed_; }

// Both go together, since the map holds positions in the list.
void WordMemories::clearFrequencies() {
  frequencyArr_.clear();
  frequencyDict_.clear();
}

}  // namespace lexmoor
