#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "charts/DataSequence.h"

namespace lexmoor {

// The sequences of one chart, in the order they were added, with an optional title.
class ChartDataCollection {
 public:
  explicit ChartDataCollection(bool useEmbededFont = false) : useEmbededFont_(useEmbededFont) {}

  // An empty text leaves the title and its colour as they were.
  void setTitle(const std::string& text, std::uint32_t color);
  const std::optional<std::string>& title() const { return title_; }
  std::uint32_t titleColor() const { return titleColor_; }
  bool useEmbededFont() const { return useEmbededFont_; }
  int length() const { return static_cast<int>(sequences_.size()); }

  // A later sequence of the same name takes the name over; the earlier stays reachable by index.
  int addDataSequence(std::shared_ptr<DataSequence> sequence);
  const std::shared_ptr<DataSequence>& getDataSequenceByIndex(int index) const;
  const std::shared_ptr<DataSequence>& getDataSequenceByName(const std::string& name) const;
  int getIndexByName(const std::string& name) const;

 private:
  bool useEmbededFont_;
  std::optional<std::string> title_;
  std::uint32_t titleColor_ = 0;
  std::vector<std::shared_ptr<DataSequence>> sequences_;
  std::map<std::string, int> byName_;
};

}  // namespace lexmoor
