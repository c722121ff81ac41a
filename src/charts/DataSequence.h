#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "charts/DataPoint.h"

namespace lexmoor {

// A named, coloured list of points. The list is the caller's own: sorting reorders it in place.
class DataSequence {
 public:
  // Raises "Entries for DataSequence invalid!" when entries is missing or empty.
  DataSequence(std::shared_ptr<DataPoints> entries, std::uint32_t color, std::string name);

  DataPoints& entries() { return *entries_; }
  const DataPoints& entries() const { return *entries_; }
  std::uint32_t color() const { return color_; }
  const std::string& name() const { return name_; }
  // The colour of the legend icon and the markers, between the colour and "additionalColor".
  std::uint32_t averageColor() const;

  const nlohmann::json& additionalParameters() const { return parameters_; }
  nlohmann::json& additionalParameters() { return parameters_; }
  void setAdditionalParameters(nlohmann::json parameters) { parameters_ = std::move(parameters); }
  double fillingAlpha() const { return number("fillingAlpha", 0.4); }
  void setFillingAlpha(double alpha) { parameters_["fillingAlpha"] = alpha; }
  double thickness() const { return number("thickness", 2); }
  void setThickness(double thickness) { parameters_["thickness"] = thickness; }
  double pointsRadius() const { return number("pointsRadius", 3); }
  std::uint32_t additionalColor() const;

  // Orders the entries by their value at the dimension, ascending (a selection sort).
  void sort(std::size_t dimension = 0);

 private:
  double number(const char* key, double fallback) const;

  std::shared_ptr<DataPoints> entries_;
  std::uint32_t color_;
  std::string name_;
  nlohmann::json parameters_;
};

// The selection sort the sequences and the charts' marker lists share: for each position the
// first entry with the strictly smallest key from there on is swapped into it.
template <typename T, typename Key>
void selectionSort(std::vector<T>& items, Key key) {
  for (std::size_t i = 0; i + 1 < items.size(); ++i) {
    std::size_t best = i;
    for (std::size_t j = i + 1; j < items.size(); ++j)
      if (key(items[j]) < key(items[best])) best = j;
    if (best != i) std::swap(items[i], items[best]);
  }
}

}  // namespace lexmoor
