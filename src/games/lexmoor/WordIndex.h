#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lexmoor {

// The prepared words of a puzzle source as the generator searches them: grouped by grid-form
// length, each group sorted by grid form in character-code order, letters as small dense codes.
// It depends on the words only, so one index serves every puzzle of the same source.
class WordIndex {
 public:
  using Letter = std::uint32_t;         // 1.. for the characters of the words
  static constexpr Letter kNone = 0;    // a free cell or mask place

  struct Word {
    std::uint32_t source = 0;   // index into the forms
    std::uint32_t letters = 0;  // position of its codes in letters_
    std::int32_t form = 0;      // words with equal grid forms share one
    std::int32_t length = 0;    // of the grid form, in characters
  };

  // The index of these forms; reuses the last one built when the forms are the same.
  static std::shared_ptr<const WordIndex> of(const std::vector<std::string>& gridForms,
                                             const std::vector<std::string>& displayForms, int maxLength);

  WordIndex(const std::vector<std::string>& gridForms, const std::vector<std::string>& displayForms, int maxLength);
  WordIndex(const WordIndex&) = delete;  // forms_ views its own copy of the forms
  WordIndex& operator=(const WordIndex&) = delete;

  std::size_t size() const { return words_.size(); }  // the available words, repeats counted
  std::int32_t formCount() const { return formCount_; }
  const Word& word(int w) const { return words_[static_cast<std::size_t>(w)]; }
  std::span<const Letter> lettersOf(int w) const {
    return {letters_.data() + word(w).letters, static_cast<std::size_t>(word(w).length)};
  }
  char32_t character(Letter code) const { return characters_[code]; }
  const std::vector<int>& bucket(std::size_t length) const;
  std::optional<std::int32_t> formOf(std::string_view gridForm) const;

  // The words of the mask's length that hold the mask's letters (kNone accepts any), in bucket order.
  std::vector<int> matching(std::span<const Letter> mask) const;

 private:
  // The display forms count only through their length, so only that is compared.
  bool holds(const std::vector<std::string>& gridForms, const std::vector<std::string>& displayForms,
             int maxLength) const;
  bool fits(const std::string& displayForm) const;
  void buildPostings();
  std::size_t postingKey(std::size_t length, std::size_t place, Letter code) const;

  std::vector<std::string> gridForms_;
  std::vector<char> displayFits_;  // per source: the display form is within maxLength_
  int maxLength_;

  std::vector<Word> words_;                 // by length, then sorted by grid form
  std::vector<Letter> letters_;             // per word a fixed stride of codes
  std::vector<std::vector<int>> buckets_;   // by grid-form length: positions in words_
  std::int32_t formCount_ = 0;
  std::vector<char32_t> characters_;        // code -> character
  std::unordered_map<std::string_view, std::int32_t> forms_;  // grid form -> form, views into gridForms_
  // Per (length, place, letter): the words of that length with that letter there, in bucket order.
  std::vector<std::uint32_t> postingStart_;
  std::vector<int> postings_;
};

}  // namespace lexmoor
