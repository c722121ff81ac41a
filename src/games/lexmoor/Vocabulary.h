#pragma once
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace lexmoor {

// The in-memory word list of one word-list language. `categorized` keeps the flat positions
// of the list layout: top category k has its name at 2k and its subcategory list at 2k + 1;
// inside that list subcategory j has its name at 2j and its words at 2j + 1. `init` and the
// index speak in those positions.
class Vocabulary {
 public:
  struct Subcategory {
    std::string name;
    std::vector<std::string> words;
  };
  struct TopCategory {
    std::string name;
    std::vector<Subcategory> subcategories;
  };
  using Categorized = std::vector<TopCategory>;

  virtual ~Vocabulary() = default;
  Vocabulary(const Vocabulary&) = delete;
  Vocabulary& operator=(const Vocabulary&) = delete;

  // The instance's own array of names, in list order.
  const std::vector<std::string>& topCategories() const { return topcategories_; }
  // Null for a name that is not a top category.
  const std::vector<std::string>* getSubcategories(std::string_view topCat) const;
  // Upper-cased words of the named subcategories, in order, repeats kept. `subCats` is either
  // the flat list of names or a one-element array holding that list (the stored default form);
  // any name that is not a subcategory of `topCat` makes the whole answer empty.
  std::vector<std::string> getVocabulary(std::string_view topCat, const nlohmann::json& subCats) const;
  std::vector<std::string> getVocabulary(std::string_view topCat, const std::vector<std::string>& subCats) const;

  const Categorized& categorizedList() const { return categorized; }

 protected:
  Vocabulary() = default;
  // Copies the words of the top categories named at positions `sel` into the first word array
  // of the subcategory list at `posAcc`, after its own words, then builds the look-ups.
  void init(std::span<const int> sel, int posAcc = 3);
  // Fills `categorized` from the compiled-in list of `code` and runs `init` as its header says.
  void loadList(std::string_view code);

  Categorized categorized;

 private:
  std::vector<std::string> collect(std::string_view topCat, std::vector<std::string> names) const;

  std::vector<std::string> topcategories_;
  std::map<std::string, std::vector<std::string>, std::less<>> subCategories_;
  std::map<std::string, std::map<std::string, std::pair<int, int>, std::less<>>, std::less<>> topCat2Index_;
};

}  // namespace lexmoor
