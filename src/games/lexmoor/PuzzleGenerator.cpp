#include "games/lexmoor/PuzzleGenerator.h"

#include <algorithm>
#include <array>
#include <cstdint>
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
  std::uint32_t source = 0;   // index into the request's forms
  std::uint32_t letters = 0;  // position of its grid form in letters_
  std::int32_t form = 0;     // words with equal grid forms share one
  std::int32_t length = 0;   // of the grid form, in characters
};

// The working state of one run; nothing of it outlives generate().
class GeneratorRun {
 public:
  GeneratorRun(const PuzzleRequest& request, WordMemories& memories, const PuzzleGenerator::RandomSource& random)
      : request_(request), memories_(memories), random_(random), width_(std::max(0, request.puzzleWidth)),
        height_(std::max(0, request.puzzleHeight)) {}

  GeneratedPuzzle run() {
    memories_.beginRun(request_.vocabulary);
    pool_ = PuzzleGenerator::createPatterns(width_, height_, request_.difficulty, random_);
    buildTraceTable();
    maxLength_ = PuzzleGenerator::maximalLength(request_.specialLanguage);
    memories_.checkFrequencyReset(request_.gridForms);
    buildBuckets();
    mirrorMemories();
    cells_.assign(static_cast<std::size_t>(width_ * height_), 0);

    shuffle();
    newQuota();
    bord_ = words_.size() < kFewWords ? kBordFewWords : kBord;
    savedPatterns_ = patterns_;
    initPatt_.assign(kInitPatt.begin(), kInitPatt.end());

    while (static_cast<int>(out_.wordsPlaced.size()) < PuzzleGenerator::kPlaceWords) {
      if (patterns_.empty()) {
        if (!restorePatterns()) break;
        continue;  // a grid too small for any segment restores an empty list
      }
      tryPattern(choosePattern());
    }
    memories_.endRun();
    fill();
    out_.passes = pass_ + 1;
    return std::move(out_);
  }

 private:
  std::size_t cell(int x, int y) const { return static_cast<std::size_t>(x * height_ + y); }

  // One flat table: the crossings of cell c are traceEntries_[traceStart_[c] .. traceStart_[c + 1]).
  void buildTraceTable() {
    const auto& dirs = DirectionTable::all();
    const auto cellsOf = [&](const Pattern& pat, auto&& visit) {
      const auto& dir = dirs[static_cast<std::size_t>(pat.direction)];
      for (int i = 0; i < pat.pattLen; ++i) visit(cell(pat.x + i * dir.incX, pat.y + i * dir.incY), i);
    };
    traceStart_.assign(static_cast<std::size_t>(width_ * height_) + 1, 0);
    for (const auto& pat : pool_) cellsOf(pat, [&](std::size_t c, int) { ++traceStart_[c + 1]; });
    for (std::size_t c = 1; c < traceStart_.size(); ++c) traceStart_[c] += traceStart_[c - 1];
    traceEntries_.resize(traceStart_.back());
    auto fill = traceStart_;
    for (std::size_t p = 0; p < pool_.size(); ++p) {
      cellsOf(pool_[p], [&](std::size_t c, int i) { traceEntries_[fill[c]++] = {static_cast<int>(p), i}; });
    }
  }

  // By randPos descending; a counting sort, stable, since randPos has few values.
  void shuffle() {
    std::vector<std::size_t> start(kRandPosRange + 1, 0);
    for (const auto& pat : pool_) ++start[static_cast<std::size_t>(kRandPosRange - 1 - pat.randPos) + 1];
    for (std::size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
    patterns_.resize(pool_.size());
    for (std::size_t p = 0; p < pool_.size(); ++p) {
      patterns_[start[static_cast<std::size_t>(kRandPosRange - 1 - pool_[p].randPos)]++] = static_cast<int>(p);
    }
  }

  // Least crossed first, then longest; ties keep their order.
  void resort() {
    std::vector<std::uint64_t> keys(patterns_.size());
    for (std::size_t i = 0; i < patterns_.size(); ++i) {
      const auto& pat = pool_[static_cast<std::size_t>(patterns_[i])];
      // freedom only falls from 0, so -freedom orders it; 15 - pattLen puts long ones first.
      const auto rank = static_cast<std::uint64_t>(-pat.freedom) * 16 + static_cast<std::uint64_t>(15 - pat.pattLen);
      keys[i] = rank << 40 | static_cast<std::uint64_t>(i) << 20 | static_cast<std::uint64_t>(patterns_[i]);
    }
    std::sort(keys.begin(), keys.end());
    for (std::size_t i = 0; i < keys.size(); ++i) patterns_[i] = static_cast<int>(keys[i] & 0xFFFFF);
  }

  // Sorting each length bucket on its own gives the order of one sort over all pairs.
  void buildBuckets() {
    const auto& grids = request_.gridForms;
    const auto& displays = request_.displayForms;
    const auto n = std::min(displays.size(), grids.size());
    const auto max = static_cast<std::size_t>(maxLength_);
    struct Kept {
      std::uint64_t prefix;  // the first three characters, 21 bits each
      std::uint32_t source;
      std::uint32_t letters;  // position in letters_
    };
    std::vector<std::vector<Kept>> byLength(max + 1);
    letters_.reserve(n * Pattern::kMaxLength);
    std::u32string buffer;
    for (std::size_t i = 0; i < n; ++i) {
      // A UTF-8 text has no more characters than bytes.
      if (displays[i].size() > max && rt::codePointCount(displays[i]) > max) continue;
      rt::decodeUtf8(grids[i], buffer);
      if (buffer.size() < 2 || buffer.size() > max) continue;
      const auto at = static_cast<std::uint32_t>(letters_.size());
      letters_.insert(letters_.end(), buffer.begin(), buffer.end());
      letters_.resize(letters_.size() + Pattern::kMaxLength - buffer.size(), 0);
      const std::uint64_t third = buffer.size() > 2 ? buffer[2] : 0;
      byLength[buffer.size()].push_back(
          {std::uint64_t{buffer[0]} << 42 | std::uint64_t{buffer[1]} << 21 | third, static_cast<std::uint32_t>(i), at});
    }
    buckets_.assign(byLength.size(), {});
    words_.reserve(n);
    for (std::size_t length = 0; length < byLength.size(); ++length) {
      auto& kept = byLength[length];
      const auto compare = [&](const Kept& a, const Kept& b) {
        if (a.prefix != b.prefix) return a.prefix < b.prefix ? -1 : 1;
        const auto* la = letters_.data() + a.letters;
        const auto* lb = letters_.data() + b.letters;
        for (std::size_t i = 3; i < length; ++i) {
          if (la[i] != lb[i]) return la[i] < lb[i] ? -1 : 1;
        }
        return 0;
      };
      std::stable_sort(kept.begin(), kept.end(), [&](const Kept& a, const Kept& b) { return compare(a, b) < 0; });
      for (std::size_t k = 0; k < kept.size(); ++k) {
        if (k == 0 || compare(kept[k - 1], kept[k]) != 0) ++formCount_;
        buckets_[length].push_back(static_cast<int>(words_.size()));
        words_.push_back({kept[k].source, kept[k].letters, formCount_ - 1, static_cast<std::int32_t>(length)});
      }
    }
  }

  const char32_t* lettersOf(int w) const { return letters_.data() + words_[w].letters; }
  std::u32string_view gridOf(int w) const { return {lettersOf(w), static_cast<std::size_t>(words_[w].length)}; }
  const std::string& gridTextOf(int w) const { return request_.gridForms[words_[w].source]; }

  std::optional<int> formOf(std::string_view gridText) const {
    const auto length = rt::codePointCount(gridText);
    if (length >= buckets_.size()) return std::nullopt;
    const auto& bucket = buckets_[length];
    auto it = std::lower_bound(bucket.begin(), bucket.end(), gridText,
                               [&](int w, std::string_view text) { return gridTextOf(w) < text; });
    if (it == bucket.end() || gridTextOf(*it) != gridText) return std::nullopt;
    return words_[*it].form;
  }

  // Per-form copies of the memories, kept in step with every placement, so the draw does no
  // string look-ups.
  void mirrorMemories() {
    counts_.assign(static_cast<std::size_t>(formCount_), 0);
    for (const auto& [key, count] : memories_.frequencyArr()) {
      if (auto f = formOf(std::string_view(key).substr(0, key.size() - 1))) counts_[*f] = count;
    }
    markUsed(memories_.runUsedSet());
  }

  void markUsed(const WordMemories::UsedSet& set) {
    used_.assign(static_cast<std::size_t>(formCount_), 0);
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
    if (mask.size() >= buckets_.size()) return {};
    const auto& bucket = buckets_[mask.size()];
    std::vector<std::pair<std::size_t, char32_t>> fixed;
    for (std::size_t i = 0; i < mask.size(); ++i) {
      if (mask[i] != Pattern::kFree) fixed.emplace_back(i, mask[i]);
    }
    if (fixed.empty()) return bucket;
    std::vector<int> found;
    for (int w : bucket) {
      const char32_t* letters = lettersOf(w);
      if (std::all_of(fixed.begin(), fixed.end(), [&](const auto& f) { return letters[f.first] == f.second; })) {
        found.push_back(w);
      }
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
    placeWord(p, *accepted);
    if (position == 0) {
      resort();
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
    if (least == 0) return drawFrom(pat, found);
    std::array<std::vector<int>, kFrequencyBuckets> buckets;
    for (int w : found) {
      const int c = counts_[words_[w].form];
      buckets[c == 0 ? 0 : std::min(c - least + 1, kFrequencyBuckets - 1)].push_back(w);
    }
    for (const auto& bucket : buckets) {
      if (auto w = drawFrom(pat, bucket)) return w;
    }
    return std::nullopt;
  }

  // Uniform draws without replacement; drawn entries are skipped by position, so the bucket
  // (often the cached candidate list itself) is never copied.
  std::optional<int> drawFrom(const Pattern& pat, const std::vector<int>& bucket) {
    std::vector<std::size_t> drawn;  // ascending positions
    for (std::size_t left = bucket.size(); left > 0; --left) {
      auto at = static_cast<std::size_t>(randomIndex(random_, left));
      auto slot = drawn.begin();
      for (; slot != drawn.end() && *slot <= at; ++slot) ++at;
      drawn.insert(slot, at);
      if (acceptable(pat, bucket[at])) return bucket[at];
    }
    return std::nullopt;
  }

  bool acceptable(const Pattern& pat, int w) const {
    if (used_[words_[w].form]) return false;
    const auto grid = gridOf(w);
    if (std::equal(grid.begin(), grid.end(), pat.mask.begin())) return false;
    for (const auto& other : placedGrids_) {
      if (other.find(grid) != std::u32string::npos || grid.find(other) != std::u32string_view::npos) return false;
    }
    return true;
  }

  void placeWord(int p, int w) {
    const auto& word = words_[w];
    const auto grid = gridOf(w);
    memories_.recordPlacement(gridTextOf(w));
    ++counts_[word.form];
    used_[word.form] = 1;
    placedGrids_.emplace_back(grid);
    const auto& pat = pool_[p];
    const auto& dir = DirectionTable::all()[static_cast<std::size_t>(pat.direction)];
    out_.wordsPlaced.push_back(request_.displayForms[word.source]);
    out_.tableWordsPlaced.push_back(gridTextOf(w));
    out_.wordsPlaceInfo.push_back({pat.x, pat.y, std::string(dir.code)});
    for (std::size_t i = 0; i < grid.size(); ++i) {
      const auto at = cell(pat.x + static_cast<int>(i) * dir.incX, pat.y + static_cast<int>(i) * dir.incY);
      const char32_t letter = grid[i];
      if (cells_[at] != 0 && cells_[at] != letter) throw std::logic_error(PuzzleGenerator::kGuardMessage);
      cells_[at] = letter;
      for (auto e = traceStart_[at]; e < traceStart_[at + 1]; ++e) {
        const auto [crossing, index] = traceEntries_[e];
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
  std::vector<std::size_t> traceStart_;                // per cell, into traceEntries_
  std::vector<std::pair<int, int>> traceEntries_;      // (pattern, index in its mask)
  std::vector<int> patterns_;
  std::optional<std::vector<int>> savedPatterns_;
  std::vector<int> initPatt_;
  std::array<int, 8> quota_{};

  std::vector<Word> words_;                  // by length, then sorted by grid form
  std::vector<char32_t> letters_;            // grid forms, kMaxLength characters each, in source order
  std::vector<std::vector<int>> buckets_;    // by grid-form length
  std::int32_t formCount_ = 0;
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
