#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace lexmoor {

// Which words earlier puzzles hid (per top category) and how often each grid form was hidden,
// so new puzzles prefer fresh words. Changed in memory by every generator run, read from the
// store at start-up and written back only on deactivation.
class WordMemories {
 public:
  using UsedSet = std::unordered_set<std::string>;

  static constexpr const char* kUsedObject = "usedVoc6";
  static constexpr const char* kFrequencyObject = "frequencies1";
  // A form is counted once per puzzle that hides it: no one plays this many puzzles, and the
  // counts stay far from overflowing. Counts stop here; larger stored ones read as this.
  static constexpr int kMostPlacements = 1'000'000;
  static int countedOnceMore(int count) { return count < kMostPlacements ? count + 1 : kMostPlacements; }

  static std::string usedKey(std::string_view gridForm);
  static std::string frequencyKey(std::string_view gridForm);

  // A damaged or foreign payload leaves that memory empty (traced); nothing throws.
  void load();
  void save() const;

  // The hooks of one generator run, in the order the generator calls them.
  void beginRun(const std::string& vocabulary);
  void checkFrequencyReset(const std::vector<std::string>& gridForms);
  void recordPlacement(std::string_view gridForm);
  void forget();
  void endRun();

  bool isUsedKey(const std::string& key) const { return runUsed_->count(key) > 0; }
  const UsedSet& runUsedSet() const { return *runUsed_; }
  std::optional<int> frequency(std::string_view gridForm) const;

  // State as the store holds it, for the controller and for checks.
  nlohmann::json persistArray() const;
  const std::vector<std::pair<std::string, int>>& frequencyArr() const { return frequencyArr_; }
  const UsedSet* usedSet(const std::string& vocabulary) const;

 private:
  struct CategoryEntry {
    std::string name;
    std::vector<std::string> keys;  // in order of first placement
  };

  void loadFrequencies(const nlohmann::json& state);
  void loadUsed(const nlohmann::json& state);
  void clearFrequencies();

  std::vector<CategoryEntry> persist_;
  std::unordered_map<std::string, std::shared_ptr<UsedSet>> oldPlacedAll_;
  std::vector<std::pair<std::string, int>> frequencyArr_;
  std::unordered_map<std::string, std::size_t> frequencyDict_;  // key -> position in frequencyArr_

  std::string vocabulary_;
  std::shared_ptr<UsedSet> runUsed_ = std::make_shared<UsedSet>();
  std::shared_ptr<UsedSet> puzzleSet_ = std::make_shared<UsedSet>();
  int aktPersistPos_ = -1;  // entry of persist_ for vocabulary_, or -1
};

}  // namespace lexmoor
