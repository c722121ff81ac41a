/*
 * Holds a sequence's points together with its drawing parameters, which are read from JSON with a
 * fallback for each missing or non-numeric value. The constructor rejects empty lists, so users of
 * a sequence can count on at least one entry at that time.
 */
#include "charts/DataSequence.h"

#include "charts/ChartError.h"

namespace lexmoor {

DataSequence::DataSequence(std::shared_ptr<DataPoints> entries, std::uint32_t color, std::string name)
    : entries_(std::move(entries)), color_(color), name_(std::move(name)) {
  if (!entries_ || entries_->empty()) throw ChartError("Entries for DataSequence invalid!");
  parameters_ = {{"fillingAlpha", 0.4}, {"thickness", 2}, {"pointsRadius", 3}, {"additionalColor", color_}};
}

double DataSequence::number(const char* key, double fallback) const {
  auto it = parameters_.find(key);
  return it != parameters_.end() && it->is_number() ? it->get<double>() : fallback;
}

std::uint32_t DataSequence::additionalColor() const {
  auto it = parameters_.find("additionalColor");
  return it != parameters_.end() && it->is_number() ? static_cast<std::uint32_t>(it->get<double>()) & 0xFFFFFF
                                                     : color_;
}

// Mixes each channel as (1.94 * colour + additional) / 2.94, cutting off decimals twice: 255 and 0
// give 494 / 2.94, hence 168.
std::uint32_t DataSequence::averageColor() const {
  const std::uint32_t a = color_, b = additionalColor();
  std::uint32_t out = 0;
  for (int shift : {16, 8, 0}) {
    const auto ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    const auto s = static_cast<std::uint32_t>(1.94 * ca + cb);
    out |= (static_cast<std::uint32_t>(s / 2.94) & 0xFF) << shift;
  }
  return out;
}

void DataSequence::sort(std::size_t dimension) {
  selectionSort(*entries_, [dimension](const std::shared_ptr<DataPoint>& p) {
    // An entry too short for the dimension sorts as 0.
    return dimension < p->value.size() ? p->value[dimension] : 0.0;
  });
}

}  // namespace lexmoor
