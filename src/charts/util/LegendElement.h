#pragma once
#include <memory>

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace lexmoor {

class DataSequence;
class IChartTarget;

// One entry of a legend: a coloured ring and disc and the sequence's name. A click switches the
// sequence on or off and says "clicked".
class LegendElement : public rt::Sprite {
 public:
  static constexpr const char* CLICKED = "clicked";

  LegendElement(const DataSequence& sequence, int index, IChartTarget& chart, bool circle = true);

  bool active() const { return active_; }
  int seriesIndex() const { return index_; }
  double entryWidth() const { return text_->x() + text_->fieldWidth(); }
  double entryHeight() const { return text_->fieldHeight(); }
  void click();

 private:
  int index_;
  bool active_ = true;
  std::shared_ptr<rt::TextField> text_;
  std::shared_ptr<rt::Shape> disc_;  // faded when switched off
};

}  // namespace lexmoor
