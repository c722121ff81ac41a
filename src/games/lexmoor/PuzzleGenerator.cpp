#include "games/lexmoor/PuzzleGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "games/lexmoor/DirectionTable.h"
#include "runtime/text/Utf8.h"

namespace lexmoor {
namespace {
constexpr int kRandPosRange = 1013;
constexpr int kPassesBeforeForgetting = 2;
constexpr int kFrequencyBuckets = 11;
constexpr double kBord = 0.67;
constexpr double kBordFewWords = 0.5;
constexpr std::size_t kFewWords = 50;
const std::array<int, 13> kInitPatt{3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 10};

enum Dir { EE, SS, WW, NN, NE, SE, SW, NW };

int level(const std::string& difficulty) {
  if (difficulty == "2") return 2;
  if (difficulty == "1") return 1;
  return 0;
}

int randomIndex(const PuzzleGenerator::RandomSource& random, std::size_t size) {
  const auto i = static_cast<std::size_t>(std::floor(random() * static_cast<double>(size)));
  return static_cast<int>(std::min(i, size - 1));
}

struct Word {
  std::u32string grid;
  std::string gridText;
  std::string display;
  int form = 0;  // words with equal grid forms share one
};

// The working state of one run; nothing of it outlives generate().
class GeneratorRun {
 public:
  GeneratorRun(const PuzzleRequest& request, WordMemories& memories, const PuzzleGenerator::RandomSource& random)
      : request_(request), memories_(memories), random_(random), width_(request.puzzleWidth),
        height_(request.puzzleHeight) {}

  GeneratedPuzzle run() {
    memories_.beginRun(request_.vocabulary);
    pool_ = PuzzleGenerator::createPatterns(width_, height_, request_.difficulty, random_);
    buildTraceTable();
    maxLength_ = PuzzleGenerator::maximalLength(request_.specialLanguage);
    memories_.checkFrequencyReset(request_.gridForms);
    buildBuckets();
    mirrorMemories();
    cells_.assign(static_cast<std::size_t>(width_ * height_), 0);

    patterns_.resize(pool_.size());
    for (std::size_t i = 0; i < pool_.size(); ++i) patterns_[i] = static_cast<int>(i);
    std::stable_sort(patterns_.begin(), patterns_.end(),
                     [&](int a, int b) { return pool_[a].randPos > pool_[b].randPos; });
    newQuota();
    bord_ = words_.size() < kFewWords ? kBordFewWords : kBord;
    savedPatterns_ = patterns_;
    initPatt_.assign(kInitPatt.begin(), kInitPatt.end());

    while (static_cast<int>(out_.wordsPlaced.size()) < PuzzleGenerator::kPlaceWords) {
      if (patterns_.empty() && !restorePatterns()) break;
      tryPattern(choosePattern());
    }
    memories_.endRun();
    fill();
    out_.passes = pass_ + 1;
    return std::move(out_);
  }

 private:
  std::size_t cell(int x, int y) const { return static_cast<std::size_t>(x * height_ + y); }

  void buildTraceTable() {
    trace_.assign(static_cast<std::size_t>(width_ * height_), {});
    const auto& dirs = DirectionTable::all();
    for (std::size_t p = 0; p < pool_.size(); ++p) {
      const auto& pat = pool_[p];
      for (int i = 0; i < pat.pattLen; ++i) {
        trace_[cell(pat.x + i * dirs[pat.direction].incX, pat.y + i * dirs[pat.direction].incY)].push_back(
            {static_cast<int>(p), i});
      }
    }
  }

  void buildBuckets() {
    const auto n = std::min(request_.displayForms.size(), request_.gridForms.size());
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = i;
    // UTF-8 byte order is code-point order.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return request_.gridForms[a] < request_.gridForms[b]; });
    buckets_.assign(static_cast<std::size_t>(maxLength_ + 1), {});
    for (std::size_t i : order) {
      const auto& gridText = request_.gridForms[i];
      const auto& display = request_.displayForms[i];
      if (rt::codePointCount(display) > static_cast<std::size_t>(maxLength_)) continue;
      auto grid = rt::decodeUtf8(gridText);
      if (grid.size() < 2) continue;
      if (forms_.empty() || forms_.back() != gridText) forms_.push_back(gridText);
      buckets_[grid.size()].push_back(static_cast<int>(words_.size()));
      words_.push_back({std::move(grid), gridText, display, static_cast<int>(forms_.size() - 1)});
    }
  }

  std::optional<int> formOf(std::string_view gridText) const {
    auto it = std::lower_bound(forms_.begin(), forms_.end(), gridText);
    if (it == forms_.end() || *it != gridText) return std::nullopt;
    return static_cast<int>(it - forms_.begin());
  }

  // Per-form copies of the memories, kept in step with every placement, so the draw does no
  // string look-ups.
  void mirrorMemories() {
    counts_.assign(forms_.size(), 0);
    for (const auto& [key, count] : memories_.frequencyArr()) {
      if (auto f = formOf(std::string_view(key).substr(0, key.size() - 1))) counts_[*f] = count;
    }
    markUsed(memories_.runUsedSet());
  }

  void markUsed(const WordMemories::UsedSet& set) {
    used_.assign(forms_.size(), 0);
    for (const auto& key : set) {
      if (key.size() % 2 == 0) continue;
      if (auto f = formOf(std::string_view(key).substr(0, key.size() / 2))) used_[*f] = 1;
    }
  }

  void newQuota() {
    quota_.fill(0);
    for (const auto& code : PuzzleGenerator::createRandomDirectionsList(request_.difficulty,
                                                                        PuzzleGenerator::kPlaceWords, random_)) {
      ++quota_[static_cast<std::size_t>(DirectionTable::indexOf(code))];
    }
  }

  bool restorePatterns() {
    if (!savedPatterns_) return false;
    patterns_ = *savedPatterns_;
    if (pass_ == kPassesBeforeForgetting) {
      memories_.forget();
      markUsed(memories_.runUsedSet());
      savedPatterns_.reset();
      pattbuffer_.clear();
    }
    newQuota();
    ++pass_;
    return true;
  }

  // Position in patterns_ of the next pattern to try: a preferred length while one is left.
  std::size_t choosePattern() {
    while (!initPatt_.empty()) {
      const int wanted = initPatt_[static_cast<std::size_t>(randomIndex(random_, initPatt_.size()))];
      for (std::size_t i = 0; i < patterns_.size(); ++i) {
        if (pool_[patterns_[i]].pattLen == wanted) return i;
      }
      std::erase(initPatt_, wanted);
    }
    return 0;
  }

  bool runsIntoUsedWord(const Pattern& pat) const {
    std::string run;
    for (int i = 0; i < pat.pattLen; ++i) {
      if (pat.mask[i] == Pattern::kFree) {
        run.clear();
        continue;
      }
      rt::appendUtf8(run, pat.mask[i]);
      if (memories_.isUsedKey(WordMemories::usedKey(run))) return true;
    }
    return false;
  }

  const std::vector<int>& candidates(const Pattern& pat) {
    std::u32string mask(pat.mask.begin(), pat.mask.begin() + pat.pattLen);
    auto [it, fresh] = pattbuffer_.try_emplace(std::move(mask));
    if (fresh) it->second = getWordsWordPattern(it->first);
    return it->second;
  }

  std::vector<int> getWordsWordPattern(const std::u32string& mask) const {
    std::vector<int> found;
    if (mask.size() >= buckets_.size()) return found;
    for (int w : buckets_[mask.size()]) {
      const auto& grid = words_[w].grid;
      bool match = true;
      for (std::size_t i = 0; i < mask.size() && match; ++i) {
        match = mask[i] == Pattern::kFree || mask[i] == grid[i];
      }
      if (match) found.push_back(w);
    }
    return found;
  }

  void tryPattern(std::size_t position) {
    const int p = patterns_[position];
    patterns_.erase(patterns_.begin() + static_cast<std::ptrdiff_t>(position));
    const auto& pat = pool_[p];
    const double placed = static_cast<double>(out_.wordsPlaced.size());
    if (pat.pattLen == 2 && placed < PuzzleGenerator::kPlaceWords * bord_) return;
    if (quota_[static_cast<std::size_t>(pat.direction)] == 0) return;
    if (runsIntoUsedWord(pat)) return;
    const auto& found = candidates(pat);
    if (found.empty()) return;
    auto accepted = draw(pat, found);
    if (!accepted) return;
    placeWord(p, words_[*accepted]);
    if (position == 0) {
      std::stable_sort(patterns_.begin(), patterns_.end(), [&](int a, int b) {
        if (pool_[a].freedom != pool_[b].freedom) return pool_[a].freedom > pool_[b].freedom;
        return pool_[a].pattLen > pool_[b].pattLen;
      });
    }
    --quota_[static_cast<std::size_t>(pat.direction)];
  }

  // Least placed first: never-counted words, then by count above the smallest.
  std::optional<int> draw(const Pattern& pat, const std::vector<int>& found) {
    int least = 0;
    for (int w : found) {
      const int c = counts_[words_[w].form];
      if (c > 0 && (least == 0 || c < least)) least = c;
    }
    std::array<std::vector<int>, kFrequencyBuckets> buckets;
    for (int w : found) {
      const int c = counts_[words_[w].form];
      buckets[c == 0 ? 0 : std::min(c - least + 1, kFrequencyBuckets - 1)].push_back(w);
    }
    for (auto& bucket : buckets) {
      while (!bucket.empty()) {
        const auto i = static_cast<std::size_t>(randomIndex(random_, bucket.size()));
        const int w = bucket[i];
        bucket.erase(bucket.begin() + static_cast<std::ptrdiff_t>(i));
        if (acceptable(pat, words_[w])) return w;
      }
    }
    return std::nullopt;
  }

  bool acceptable(const Pattern& pat, const Word& word) const {
    if (used_[word.form]) return false;
    if (std::equal(word.grid.begin(), word.grid.end(), pat.mask.begin())) return false;
    for (const auto& other : placedGrids_) {
      if (other.find(word.grid) != std::u32string::npos || word.grid.find(other) != std::u32string::npos) {
        return false;
      }
    }
    return true;
  }

  void placeWord(int p, const Word& word) {
    memories_.recordPlacement(word.gridText);
    ++counts_[word.form];
    used_[word.form] = 1;
    placedGrids_.push_back(word.grid);
    const auto& pat = pool_[p];
    const auto& dir = DirectionTable::all()[static_cast<std::size_t>(pat.direction)];
    out_.wordsPlaced.push_back(word.display);
    out_.tableWordsPlaced.push_back(word.gridText);
    out_.wordsPlaceInfo.push_back({pat.x, pat.y, std::string(dir.code)});
    for (std::size_t i = 0; i < word.grid.size(); ++i) {
      const auto at = cell(pat.x + static_cast<int>(i) * dir.incX, pat.y + static_cast<int>(i) * dir.incY);
      const char32_t letter = word.grid[i];
      if (cells_[at] != 0 && cells_[at] != letter) throw std::logic_error(PuzzleGenerator::kGuardMessage);
      cells_[at] = letter;
      for (const auto& [crossing, index] : trace_[at]) {
        auto& other = pool_[static_cast<std::size_t>(crossing)];
        other.mask[static_cast<std::size_t>(index)] = letter;
        other.freedom -= static_cast<int>(std::floor(2 * random_() + 0.5));
      }
    }
  }

  // Filler letters are equally likely however often the hidden words use them.
  void fill() {
    std::u32string letters;
    for (const auto& grid : placedGrids_) {
      for (char32_t c : grid) {
        if (letters.find(c) == std::u32string::npos) letters.push_back(c);
      }
    }
    out_.table.assign(static_cast<std::size_t>(width_), std::vector<std::string>(static_cast<std::size_t>(height_)));
    for (int x = 0; x < width_; ++x) {
      for (int y = 0; y < height_; ++y) {
        char32_t c = cells_[cell(x, y)];
        if (c == 0 && !letters.empty()) c = letters[static_cast<std::size_t>(randomIndex(random_, letters.size()))];
        if (c != 0) rt::appendUtf8(out_.table[x][y], c);
      }
    }
  }

  const PuzzleRequest& request_;
  WordMemories& memories_;
  const PuzzleGenerator::RandomSource& random_;
  const int width_;
  const int height_;
  int maxLength_ = Pattern::kMaxLength;
  double bord_ = kBord;
  int pass_ = 0;

  std::vector<Pattern> pool_;
  std::vector<std::vector<std::pair<int, int>>> trace_;  // per cell: (pattern, index in its mask)
  std::vector<int> patterns_;
  std::optional<std::vector<int>> savedPatterns_;
  std::vector<int> initPatt_;
  std::array<int, 8> quota_{};

  std::vector<Word> words_;                  // sorted by grid form
  std::vector<std::vector<int>> buckets_;    // by grid-form length
  std::vector<std::string> forms_;           // distinct grid forms, sorted
  std::vector<int> counts_;                  // per form: frequency count, 0 for none
  std::vector<char> used_;                   // per form: in the run's used set
  std::unordered_map<std::u32string, std::vector<int>> pattbuffer_;
  std::vector<std::u32string> placedGrids_;

  std::vector<char32_t> cells_;  // [x * height + y], 0 while empty
  GeneratedPuzzle out_;
};
}  // namespace

GeneratedPuzzle PuzzleGenerator::generate(const PuzzleRequest& request, WordMemories& memories,
                                          const RandomSource& random) {
  return GeneratorRun(request, memories, random).run();
}

int PuzzleGenerator::maximalLength(const std::string& specialLanguage) {
  if (specialLanguage == "arabic") return 6;
  if (specialLanguage == "hebrew") return 8;
  return Pattern::kMaxLength;
}

std::vector<Pattern> PuzzleGenerator::createPatterns(int width, int height, const std::string& difficulty,
                                                     const RandomSource& random) {
  std::vector<Pattern> patterns;
  const auto add = [&](int x, int y, int direction, int maxLen) {
    for (int len = 2; len <= std::min(maxLen, Pattern::kMaxLength); ++len) {
      Pattern p;
      p.x = x;
      p.y = y;
      p.direction = direction;
      p.pattLen = len;
      p.randPos = static_cast<int>(std::floor(random() * kRandPosRange));
      p.mask.fill(Pattern::kFree);
      patterns.push_back(p);
    }
  };
  const int lv = level(difficulty);
  const int W = width;
  const int H = height;
  if (lv == 2) {
    for (int x = 0; x < W; ++x) {
      for (int y = 0; y < H; ++y) add(x, y, SE, std::min(W - x, H - y));
      for (int y = H - 1; y >= 0; --y) add(x, y, NW, std::min(x + 1, y + 1));
    }
    for (int x = 0; x < W; ++x) {
      for (int y = 0; y < H; ++y) add(x, y, SW, std::min(x + 1, H - y));
      for (int y = H - 1; y >= 0; --y) add(x, y, NE, std::min(W - x, y + 1));
    }
  }
  for (int x = 0; x < W; ++x) {
    for (int y = 0; y < H; ++y) add(x, y, SS, H - y);
    if (lv >= 1) {
      for (int y = H - 1; y >= 0; --y) add(x, y, NN, y + 1);
    }
  }
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) add(x, y, EE, W - x);
    if (lv >= 1) {
      for (int x = W - 1; x >= 0; --x) add(x, y, WW, x + 1);
    }
  }
  return patterns;
}

std::vector<std::string> PuzzleGenerator::createRandomDirectionsList(const std::string& difficulty, int count,
                                                                     const RandomSource& random) {
  static const std::array<std::vector<std::string>, 3> lists{{
      {"EE", "SS"},
      {"SS", "EE", "WW", "NN"},
      {"SS", "WW", "EE", "NN", "NE", "SW", "NW", "SE"},
  }};
  const auto& full = lists[static_cast<std::size_t>(level(difficulty))];
  std::vector<std::string> quota;
  std::vector<std::string> copy;
  while (static_cast<int>(quota.size()) < count) {
    if (copy.empty()) copy = full;
    const auto i = static_cast<std::size_t>(randomIndex(random, copy.size()));
    quota.push_back(copy[i]);
    copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return quota;
}

}  // namespace lexmoor
