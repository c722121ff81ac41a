#pragma once
#include "common/ui/scrollers/ScrollRow.h"
#include "facebookScore/HiscoreLine.h"

namespace lexmoor {

class RegHighScore;

// A row of the list the three high-score pages share: it shows place `number` of the page
// that was last put on the display, and claims the own-entry banner when it holds that entry.
class HiscoreElement : public HiscoreLine, public ScrollRow {
 public:
  static inline RegHighScore* reghiscore = nullptr;

  HiscoreElement();

  rt::DisplayObject& rowClip() override { return *this; }
  void setNewNumber(int no, bool invalid = false) override;
  double rowHeight() override { return height(); }
  double rowWidth() override { return width(); }
  int number() const { return number_; }
  bool shaded() const;

 private:
  int number_ = 0;
  std::shared_ptr<rt::DisplayObject> stripe_;
};

}  // namespace lexmoor
