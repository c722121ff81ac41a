/*
 * Builds a searchable index over a word list and answers letter-pattern queries against it. The
 * constructor drops pairs whose forms do not fit, sorts the rest by length and characters, and
 * replaces characters with dense codes. It then has buildPostings group word positions by length,
 * place and code, which is what matching searches; bucket and formOf read tables the constructor
 * filled. An index does not change after construction, so of can hand one shared instance to
 * several callers.
 */
#include "games/lexmoor/WordIndex.h"

#include <algorithm>
#include <mutex>

#include "runtime/text/Utf8.h"

namespace lexmoor {

std::shared_ptr<const WordIndex> WordIndex::of(const std::vector<std::string>& gridForms,
                                               const std::vector<std::string>& displayForms, int maxLength) {
  // A puzzle source stays the same from puzzle to puzzle until the player picks another.
  static std::mutex mutex;
  static std::shared_ptr<const WordIndex> last;
  // The lock spans both the comparison and the build, so concurrent callers wait and then share
  // one result. Replacing last does not end an older index that a caller still holds.
  std::lock_guard lock(mutex);
  if (!last || !last->holds(gridForms, displayForms, maxLength)) {
    last = std::make_shared<const WordIndex>(gridForms, displayForms, maxLength);
  }
  return last;
}

bool WordIndex::holds(const std::vector<std::string>& gridForms, const std::vector<std::string>& displayForms,
                      int maxLength) const {
  if (maxLength != maxLength_ || displayForms.size() != displayFits_.size() || gridForms != gridForms_) return false;
  for (std::size_t i = 0; i < displayForms.size(); ++i) {
    // With a limit of 10, swapping a display form of 4 characters for one of 9 keeps the index
    // valid; one of 11 does not.
    if (fits(displayForms[i]) != static_cast<bool>(displayFits_[i])) return false;
  }
  return true;
}

bool WordIndex::fits(const std::string& displayForm) const {
  // A UTF-8 text has no more characters than bytes.
  const auto max = static_cast<std::size_t>(maxLength_);
  // The cheap byte count goes first. With a limit of 10, a text of 12 bytes holding three two-byte
  // characters fails it, but has 9 characters and fits.
  return displayForm.size() <= max || rt::codePointCount(displayForm) <= max;
}

// Sorting each length bucket on its own gives the order of one sort over all pairs.
WordIndex::WordIndex(const std::vector<std::string>& gridForms, const std::vector<std::string>& displayForms,
                     int maxLength)
    : gridForms_(gridForms), maxLength_(std::max(0, maxLength)) {
  for (const auto& display : displayForms) displayFits_.push_back(fits(display));
  const auto n = std::min(displayForms.size(), gridForms_.size());
  const auto max = static_cast<std::size_t>(maxLength_);
  struct Kept {
    std::uint64_t prefix;  // the first three characters, 21 bits each
    std::uint32_t source;
    std::uint32_t letters;  // position in chars
  };
  std::vector<std::vector<Kept>> byLength(max + 1);
  std::vector<char32_t> chars;  // the grid forms, max characters each, for sorting by character code
  chars.reserve(n * max);
  std::u32string buffer;
  for (std::size_t i = 0; i < n; ++i) {
    if (!displayFits_[i]) continue;
    rt::decodeUtf8(gridForms_[i], buffer);
    // One-character forms are left out too, so buckets 0 and 1 stay empty.
    if (buffer.size() < 2 || buffer.size() > max) continue;
    const auto at = static_cast<std::uint32_t>(chars.size());
    chars.insert(chars.end(), buffer.begin(), buffer.end());
    // Zero padding gives each kept form the same stride; compare stops at the bucket's length and
    // does not read it.
    chars.resize(chars.size() + max - buffer.size(), 0);
    const std::uint64_t third = buffer.size() > 2 ? buffer[2] : 0;
    // A Unicode code point fits in 21 bits, so comparing two prefixes compares three characters in
    // order. "AB" packs as 65 << 42 | 66 << 21 | 0.
    byLength[buffer.size()].push_back(
        {std::uint64_t{buffer[0]} << 42 | std::uint64_t{buffer[1]} << 21 | third, static_cast<std::uint32_t>(i), at});
  }

  std::unordered_map<char32_t, Letter> codes;
  characters_.push_back(0);  // kNone
  buckets_.assign(byLength.size(), {});
  words_.reserve(n);
  letters_.reserve(chars.size());
  for (std::size_t length = 0; length < byLength.size(); ++length) {
    auto& kept = byLength[length];
    const auto compare = [&](const Kept& a, const Kept& b) {
      if (a.prefix != b.prefix) return a.prefix < b.prefix ? -1 : 1;
      const auto* la = chars.data() + a.letters;
      const auto* lb = chars.data() + b.letters;
      for (std::size_t i = 3; i < length; ++i) {
        if (la[i] != lb[i]) return la[i] < lb[i] ? -1 : 1;
      }
      return 0;
    };
    // Stable, so words with equal grid forms stay in source order.
    std::stable_sort(kept.begin(), kept.end(), [&](const Kept& a, const Kept& b) { return compare(a, b) < 0; });
    for (std::size_t k = 0; k < kept.size(); ++k) {
      // Equal forms are neighbours after the sort, so a new number starts only where the form
      // changes: CAT, CAT, DOG get 0, 0, 1.
      if (k == 0 || compare(kept[k - 1], kept[k]) != 0) ++formCount_;
      const int w = static_cast<int>(words_.size());
      buckets_[length].push_back(w);
      // letters_.size() is read before this word's codes are appended, so it marks where they
      // start.
      words_.push_back({kept[k].source, static_cast<std::uint32_t>(letters_.size()), formCount_ - 1,
                        static_cast<std::int32_t>(length)});
      for (std::size_t i = 0; i < length; ++i) {
        const char32_t c = chars[kept[k].letters + i];
        auto [it, fresh] = codes.try_emplace(c, static_cast<Letter>(characters_.size()));
        if (fresh) characters_.push_back(c);
        letters_.push_back(it->second);
      }
      forms_.try_emplace(gridForms_[kept[k].source], formCount_ - 1);
    }
  }
  // Has to come last: the posting keys depend on the final size of characters_.
  buildPostings();
}

// Flattens the triple into one array position. With maxLength_ 4 and 10 entries in characters_,
// length 3, place 1, code 2 gives (3 * 5 + 1) * 10 + 2 = 162.
std::size_t WordIndex::postingKey(std::size_t length, std::size_t place, Letter code) const {
  const auto places = static_cast<std::size_t>(maxLength_) + 1;
  return (length * places + place) * characters_.size() + code;
}

void WordIndex::buildPostings() {
  postingStart_.assign(postingKey(buckets_.size(), 0, 0) + 1, 0);
  for (std::size_t w = 0; w < words_.size(); ++w) {
    const auto letters = lettersOf(static_cast<int>(w));
    // Each count goes one slot after its key, so the running sum below turns slots into start
    // positions. Counts 2, 0, 3 are stored as 0, 2, 0, 3 and become 0, 2, 2, 5; key 2 then owns
    // positions 2 to 4.
    for (std::size_t i = 0; i < letters.size(); ++i) ++postingStart_[postingKey(letters.size(), i, letters[i]) + 1];
  }
  for (std::size_t k = 1; k < postingStart_.size(); ++k) postingStart_[k] += postingStart_[k - 1];
  postings_.resize(postingStart_.back());
  // The copy serves as write cursors, since the starts themselves must survive for matching.
  auto fill = postingStart_;
  for (std::size_t w = 0; w < words_.size(); ++w) {  // words_ runs in bucket order
    const auto letters = lettersOf(static_cast<int>(w));
    for (std::size_t i = 0; i < letters.size(); ++i) {
      postings_[fill[postingKey(letters.size(), i, letters[i])]++] = static_cast<int>(w);
    }
  }
}

const std::vector<int>& WordIndex::bucket(std::size_t length) const {
  static const std::vector<int> none;
  return length < buckets_.size() ? buckets_[length] : none;
}

std::optional<std::int32_t> WordIndex::formOf(std::string_view gridForm) const {
  auto it = forms_.find(gridForm);
  if (it == forms_.end()) return std::nullopt;
  return it->second;
}

std::vector<int> WordIndex::matching(std::span<const Letter> mask) const {
  const auto length = mask.size();
  // A longer mask would produce keys outside postingStart_.
  if (length >= buckets_.size()) return {};
  // Walk the shortest list of words sharing one of the mask's letters, check the others.
  std::size_t from = 0;
  std::size_t to = 0;
  bool fixed = false;
  for (std::size_t i = 0; i < length; ++i) {
    if (mask[i] == kNone) continue;
    const auto key = postingKey(length, i, mask[i]);
    if (!fixed || postingStart_[key + 1] - postingStart_[key] < to - from) {
      from = postingStart_[key];
      to = postingStart_[key + 1];
    }
    fixed = true;
  }
  // With no letter to narrow the search, the whole bucket matches.
  if (!fixed) return buckets_[length];
  std::vector<int> found;
  for (auto k = from; k < to; ++k) {
    const int w = postings_[k];
    const auto* letters = letters_.data() + words_[static_cast<std::size_t>(w)].letters;
    bool all = true;
    for (std::size_t i = 0; i < length && all; ++i) all = mask[i] == kNone || mask[i] == letters[i];
    if (all) found.push_back(w);
  }
  return found;
}

}  // namespace lexmoor
