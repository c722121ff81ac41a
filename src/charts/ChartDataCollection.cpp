/*
 * Stores sequences by position and maps names to those positions; a lookup that finds nothing
 * throws ChartError.
 */
#include "charts/ChartDataCollection.h"

#include "charts/ChartError.h"

namespace lexmoor {

void ChartDataCollection::setTitle(const std::string& text, std::uint32_t color) {
  if (text.empty()) return;
  title_ = text;
  titleColor_ = color;
}

// The length before the push is the new position, so the first sequence gets 0. The name is read
// before the move empties the pointer, which must not be null.
int ChartDataCollection::addDataSequence(std::shared_ptr<DataSequence> sequence) {
  const int index = length();
  byName_[sequence->name()] = index;
  sequences_.push_back(std::move(sequence));
  return index;
}

const std::shared_ptr<DataSequence>& ChartDataCollection::getDataSequenceByIndex(int index) const {
  if (index < 0 || index >= length()) throw ChartError("You tried to access a data sequence which index does not exist!");
  return sequences_[static_cast<std::size_t>(index)];
}

int ChartDataCollection::getIndexByName(const std::string& name) const {
  auto it = byName_.find(name);
  if (it == byName_.end()) throw ChartError("Data sequence with name:" + name + " not found!!");
  return it->second;
}

const std::shared_ptr<DataSequence>& ChartDataCollection::getDataSequenceByName(const std::string& name) const {
  // Stored positions stay valid because sequences are never removed, so no range check is needed.
  return sequences_[static_cast<std::size_t>(getIndexByName(name))];
}

}  // namespace lexmoor
