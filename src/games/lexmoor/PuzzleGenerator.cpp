#include "games/lexmoor/PuzzleGenerator.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <unordered_map>

#include "games/lexmoor/DirectionTable.h"
#include "games/lexmoor/PatternLayout.h"
#include "games/lexmoor/WordIndex.h"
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

using Letter = WordIndex::Letter;

int level(const std::string& difficulty) {
  if (difficulty == "2") return 2;
  if (difficulty == "1") return 1;
  return 0;
}

// std::floor without SSE4.1 is a long branchy sequence, and it runs for every draw.
int floorToInt(double v) {
  const auto i = static_cast<int>(v);
  return v < i ? i - 1 : i;
}

int randomIndex(const PuzzleGenerator::RandomSource& random, std::size_t size) {
  const auto i = static_cast<std::size_t>(floorToInt(random() * static_cast<double>(size)));
  return static_cast<int>(std::min(i, size - 1));
}

int drawRandPos(const PuzzleGenerator::RandomSource& random) {
  return floorToInt(random() * kRandPosRange);
}

// A segment's mask, read from the cells it crosses (every letter written into a cell reaches
// the masks of all segments through it, so the cells are the masks); kNone past its length.
struct Mask {
  std::array<Letter, Pattern::kMaxLength> letters{};
  int length = 0;
  std::span<const Letter> view() const { return {letters.data(), static_cast<std::size_t>(length)}; }
  bool operator==(const Mask&) const = default;
};

struct MaskHash {
  std::size_t operator()(const Mask& m) const {
    auto h = static_cast<std::uint64_t>(m.length);
    for (Letter l : m.letters) h = (h ^ l) * 1099511628211ULL;
    return static_cast<std::size_t>(h);
  }
};

bool contains(std::span<const Letter> text, std::span<const Letter> part) {
  return std::search(text.begin(), text.end(), part.begin(), part.end()) != text.end();
}

// The working state of one run; nothing of it outlives generate(). What depends only on the
// grid (segments, crossings) or only on the words (buckets, candidates) comes from caches.
class GeneratorRun {
 public:
  GeneratorRun(const PuzzleRequest& request, WordMemories& memories, const PuzzleGenerator::RandomSource& random)
      : request_(request), memories_(memories), random_(random), width_(std::max(0, request.puzzleWidth)),
        height_(std::max(0, request.puzzleHeight)),
        layout_(PatternLayout::of(width_, height_, level(request.difficulty))),
        segments_(layout_.segments()) {}

  GeneratedPuzzle run() {
    memories_.beginRun(request_.vocabulary);
    randPos_.resize(segments_.size());
    for (auto& r : randPos_) r = drawRandPos(random_);
    freedom_.assign(segments_.size(), 0);
    const int maxLength = PuzzleGenerator::maximalLength(request_.specialLanguage);
    memories_.checkFrequencyReset(request_.gridForms);
    index_ = WordIndex::of(request_.gridForms, request_.displayForms, maxLength);
    mirrorMemories();
    cells_.assign(static_cast<std::size_t>(width_ * height_), WordIndex::kNone);

    shuffle();
    newQuota();
    bord_ = index_->size() < kFewWords ? kBordFewWords : kBord;
    beginPass();
    initPatt_.assign(kInitPatt.begin(), kInitPatt.end());

    while (static_cast<int>(out_.wordsPlaced.size()) < PuzzleGenerator::kPlaceWords) {
      if (live_ == 0) {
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
  int pattLen(int p) const { return segments_[static_cast<std::size_t>(p)].pattLen; }

  // By randPos descending; a counting sort, stable, since randPos has few values.
  void shuffle() {
    std::vector<std::size_t> start(kRandPosRange + 1, 0);
    for (int r : randPos_) ++start[static_cast<std::size_t>(kRandPosRange - 1 - r) + 1];
    for (std::size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
    shuffled_.resize(randPos_.size());
    for (std::size_t p = 0; p < randPos_.size(); ++p) {
      shuffled_[start[static_cast<std::size_t>(kRandPosRange - 1 - randPos_[p])]++] = static_cast<int>(p);
    }
  }

  // Tried patterns are only marked; they leave order_ at the next sort or pass. That keeps
  // taking one out constant-time; the first of a length is found by a cursor per length that
  // only moves forward until order_ changes.
  void beginPass() {
    order_ = shuffled_;
    taken_.assign(segments_.size(), 0);
    indexOrder();
  }

  void indexOrder() {  // order_ holds no taken pattern here
    live_ = order_.size();
    head_ = 0;
    lengthHead_.fill(0);
  }

  int headPattern() {
    while (taken_[static_cast<std::size_t>(order_[head_])]) ++head_;
    return order_[head_];
  }

  std::optional<int> firstOfLength(int length) {
    auto& at = lengthHead_[static_cast<std::size_t>(length)];
    while (at < order_.size() && (pattLen(order_[at]) != length || taken_[static_cast<std::size_t>(order_[at])])) ++at;
    if (at == order_.size()) return std::nullopt;
    return order_[at];
  }

  // Least crossed first, then longest; ties keep their order. A counting sort over the rank,
  // since ranks span a small range and a comparison sort mispredicts on them.
  void resort() {
    std::erase_if(order_, [&](int p) { return taken_[static_cast<std::size_t>(p)] != 0; });
    ranks_.resize(order_.size());
    std::size_t top = 0;
    for (std::size_t i = 0; i < order_.size(); ++i) {
      const auto p = static_cast<std::size_t>(order_[i]);
      // freedom only falls from 0, so -freedom orders it; kMaxLength - pattLen puts long ones first.
      ranks_[i] = static_cast<std::size_t>(-freedom_[p]) * (Pattern::kMaxLength + 1) +
                  static_cast<std::size_t>(Pattern::kMaxLength - segments_[p].pattLen);
      top = std::max(top, ranks_[i]);
    }
    rankStart_.assign(top + 2, 0);
    for (auto r : ranks_) ++rankStart_[r + 1];
    for (std::size_t r = 1; r < rankStart_.size(); ++r) rankStart_[r] += rankStart_[r - 1];
    sorted_.resize(order_.size());
    for (std::size_t i = 0; i < order_.size(); ++i) sorted_[rankStart_[ranks_[i]]++] = order_[i];
    order_.swap(sorted_);
    indexOrder();
  }

  const std::string& gridTextOf(int w) const { return request_.gridForms[index_->word(w).source]; }

  // Per-form copies of the memories, kept in step with every placement, so the draw does no
  // string look-ups.
  void mirrorMemories() {
    counts_.assign(static_cast<std::size_t>(index_->formCount()), 0);
    for (const auto& [key, count] : memories_.frequencyArr()) {
      if (auto f = index_->formOf(std::string_view(key).substr(0, key.size() - 1))) counts_[*f] = count;
    }
    markUsed(memories_.runUsedSet());
  }

  void markUsed(const WordMemories::UsedSet& set) {
    used_.assign(static_cast<std::size_t>(index_->formCount()), 0);
    for (const auto& key : set) {
      if (key.size() % 2 == 0) continue;
      if (auto f = index_->formOf(std::string_view(key).substr(0, key.size() / 2))) used_[*f] = 1;
    }
  }

  void newQuota() {
    quota_.fill(0);
    for (const auto& code : PuzzleGenerator::createRandomDirectionsList(request_.difficulty,
                                                                        PuzzleGenerator::kPlaceWords, random_)) {
      ++quota_[static_cast<std::size_t>(DirectionTable::indexOf(code))];
    }
  }

  // Every pass starts again from the first shuffle, with the masks and freedoms of before.
  bool restorePatterns() {
    if (!canRestore_) return false;
    beginPass();
    if (pass_ == kPassesBeforeForgetting) {
      memories_.forget();
      markUsed(memories_.runUsedSet());
      canRestore_ = false;
      pattbuffer_.clear();
    }
    newQuota();
    ++pass_;
    return true;
  }

  // The next pattern to try: the first of a preferred length while one is left.
  int choosePattern() {
    while (!initPatt_.empty()) {
      const int wanted = initPatt_[static_cast<std::size_t>(randomIndex(random_, initPatt_.size()))];
      if (auto p = firstOfLength(wanted)) return *p;
      std::erase(initPatt_, wanted);
    }
    return headPattern();
  }

  Mask maskOf(const PatternLayout::Segment& seg) const {
    const auto& dir = DirectionTable::all()[static_cast<std::size_t>(seg.direction)];
    Mask mask;
    mask.length = seg.pattLen;
    for (int i = 0; i < seg.pattLen; ++i) {
      mask.letters[static_cast<std::size_t>(i)] = cells_[layout_.cell(seg.x + i * dir.incX, seg.y + i * dir.incY)];
    }
    return mask;
  }

  bool runsIntoUsedWord(const Mask& mask) const {
    if (memories_.runUsedSet().empty()) return false;
    std::string run;
    for (Letter l : mask.view()) {
      if (l == WordIndex::kNone) {
        run.clear();
        continue;
      }
      rt::appendUtf8(run, index_->character(l));
      if (memories_.isUsedKey(WordMemories::usedKey(run))) return true;
    }
    return false;
  }

  // An empty mask matches its whole bucket, which the index already holds.
  const std::vector<int>& candidates(const Mask& mask) {
    const auto letters = mask.view();
    if (std::all_of(letters.begin(), letters.end(), [](Letter l) { return l == WordIndex::kNone; })) {
      return index_->bucket(letters.size());
    }
    auto [it, fresh] = pattbuffer_.try_emplace(mask);
    if (fresh) it->second = index_->matching(letters);
    return it->second;
  }

  void tryPattern(int p) {
    const bool fromHead = p == headPattern();
    taken_[static_cast<std::size_t>(p)] = 1;
    --live_;
    const auto& seg = segments_[static_cast<std::size_t>(p)];
    const double placed = static_cast<double>(out_.wordsPlaced.size());
    if (seg.pattLen == 2 && placed < PuzzleGenerator::kPlaceWords * bord_) return;
    if (quota_[static_cast<std::size_t>(seg.direction)] == 0) return;
    const auto mask = maskOf(seg);
    if (runsIntoUsedWord(mask)) return;
    const auto& found = candidates(mask);
    if (found.empty()) return;
    auto accepted = draw(mask, found);
    if (!accepted) return;
    placeWord(seg, *accepted);
    if (fromHead) resort();
    --quota_[static_cast<std::size_t>(seg.direction)];
  }

  // Least placed first: never-counted words, then by count above the smallest.
  std::optional<int> draw(const Mask& mask, const std::vector<int>& found) {
    int least = 0;
    for (int w : found) {
      const int c = counts_[index_->word(w).form];
      if (c > 0 && (least == 0 || c < least)) least = c;
    }
    if (least == 0) return drawFrom(mask, found);
    std::array<std::vector<int>, kFrequencyBuckets> buckets;
    for (int w : found) {
      const int c = counts_[index_->word(w).form];
      buckets[c == 0 ? 0 : std::min(c - least + 1, kFrequencyBuckets - 1)].push_back(w);
    }
    for (const auto& bucket : buckets) {
      if (auto w = drawFrom(mask, bucket)) return w;
    }
    return std::nullopt;
  }

  // Uniform draws without replacement; drawn entries are skipped by position, so the bucket
  // (often the cached candidate list itself) is never copied.
  std::optional<int> drawFrom(const Mask& mask, const std::vector<int>& bucket) {
    std::vector<std::size_t> drawn;  // ascending positions
    for (std::size_t left = bucket.size(); left > 0; --left) {
      auto at = static_cast<std::size_t>(randomIndex(random_, left));
      auto slot = drawn.begin();
      for (; slot != drawn.end() && *slot <= at; ++slot) ++at;
      drawn.insert(slot, at);
      if (acceptable(mask, bucket[at])) return bucket[at];
    }
    return std::nullopt;
  }

  bool acceptable(const Mask& mask, int w) const {
    if (used_[index_->word(w).form]) return false;
    const auto letters = index_->lettersOf(w);
    if (std::equal(letters.begin(), letters.end(), mask.letters.begin())) return false;
    for (int other : placed_) {
      const auto placed = index_->lettersOf(other);
      if (contains(placed, letters) || contains(letters, placed)) return false;
    }
    return true;
  }

  void placeWord(const PatternLayout::Segment& seg, int w) {
    const auto& word = index_->word(w);
    memories_.recordPlacement(gridTextOf(w));
    counts_[word.form] = WordMemories::countedOnceMore(counts_[word.form]);
    used_[word.form] = 1;
    placed_.push_back(w);
    const auto& dir = DirectionTable::all()[static_cast<std::size_t>(seg.direction)];
    out_.wordsPlaced.push_back(request_.displayForms[word.source]);
    out_.tableWordsPlaced.push_back(gridTextOf(w));
    out_.wordsPlaceInfo.push_back({seg.x, seg.y, std::string(dir.code)});
    const auto letters = index_->lettersOf(w);
    for (std::size_t i = 0; i < letters.size(); ++i) {
      const auto at = layout_.cell(seg.x + static_cast<int>(i) * dir.incX, seg.y + static_cast<int>(i) * dir.incY);
      if (cells_[at] != WordIndex::kNone && cells_[at] != letters[i]) {
        throw std::logic_error(PuzzleGenerator::kGuardMessage);
      }
      cells_[at] = letters[i];
      for (int crossing : layout_.crossings(at)) {
        freedom_[static_cast<std::size_t>(crossing)] -= floorToInt(2 * random_() + 0.5);
      }
    }
  }

  // Filler letters are equally likely however often the hidden words use them.
  void fill() {
    std::vector<Letter> letters;
    for (int w : placed_) {
      for (Letter l : index_->lettersOf(w)) {
        if (std::find(letters.begin(), letters.end(), l) == letters.end()) letters.push_back(l);
      }
    }
    out_.table.assign(static_cast<std::size_t>(width_), std::vector<std::string>(static_cast<std::size_t>(height_)));
    for (int x = 0; x < width_; ++x) {
      for (int y = 0; y < height_; ++y) {
        Letter l = cells_[layout_.cell(x, y)];
        if (l == WordIndex::kNone && !letters.empty()) {
          l = letters[static_cast<std::size_t>(randomIndex(random_, letters.size()))];
        }
        if (l != WordIndex::kNone) rt::appendUtf8(out_.table[x][y], index_->character(l));
      }
    }
  }

  const PuzzleRequest& request_;
  WordMemories& memories_;
  const PuzzleGenerator::RandomSource& random_;
  const int width_;
  const int height_;
  const PatternLayout& layout_;
  const std::vector<PatternLayout::Segment>& segments_;
  std::shared_ptr<const WordIndex> index_;
  double bord_ = kBord;
  int pass_ = 0;

  std::vector<int> randPos_;   // per pattern
  std::vector<int> freedom_;   // per pattern
  std::vector<int> shuffled_;  // the first shuffle, where every pass starts
  bool canRestore_ = true;     // false once the forgetting pass has begun
  std::vector<int> order_;     // working order of this pass, taken patterns not yet dropped
  std::vector<char> taken_;    // per pattern: tried in this pass
  std::size_t live_ = 0;       // untaken patterns in order_
  std::size_t head_ = 0;       // no untaken pattern before order_[head_]
  std::array<std::size_t, Pattern::kMaxLength + 1> lengthHead_{};  // per pattLen: none before it in order_
  std::vector<std::size_t> ranks_, rankStart_;  // resort's working space
  std::vector<int> sorted_;
  std::vector<int> initPatt_;
  std::array<int, 8> quota_{};

  std::vector<int> counts_;   // per form: frequency count, 0 for none
  std::vector<char> used_;    // per form: in the run's used set
  std::unordered_map<Mask, std::vector<int>, MaskHash> pattbuffer_;
  std::vector<int> placed_;   // words placed in this puzzle

  std::vector<Letter> cells_;  // [x * height + y], kNone while empty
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
  for (const auto& seg : PatternLayout::of(width, height, level(difficulty)).segments()) {
    Pattern p;
    p.x = seg.x;
    p.y = seg.y;
    p.direction = seg.direction;
    p.pattLen = seg.pattLen;
    p.randPos = drawRandPos(random);
    p.mask.fill(Pattern::kFree);
    patterns.push_back(p);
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
