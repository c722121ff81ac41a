#pragma once
#include <memory>
#include <vector>

#include "common/ui/scrollers/ScrollRow.h"
#include "games/lexmoor/over/InfoPart.h"
#include "games/lexmoor/statistics/StasiDiaElement.h"
#include "games/lexmoor/statistics/StasiPart.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"

namespace lexmoor {

class InfoDialog;

// The information screen's one list row: up to eleven challenges of the shown difficulty, then a
// digest of the player's figures, drawn into one bitmap.
class InfoElement : public rt::Sprite, public ScrollRow {
 public:
  static constexpr std::size_t kChallengeRows = 11;
  static inline InfoDialog* info = nullptr;

  explicit InfoElement(double rowWidth);

  rt::DisplayObject& rowClip() override { return *this; }
  void setNewNumber(int no, bool invalid = false) override;
  double rowHeight() override { return bitmap_ ? bitmap_->height() : 0; }
  double rowWidth() override { return bitmap_ ? bitmap_->width() : 0; }
  std::shared_ptr<rt::BitmapData> bitmapData() override { return bitmap_; }

  // What the rows show now: the challenges, then best time, words found and puzzles finished.
  std::vector<std::string> challengeTexts() const;
  std::vector<std::pair<std::string, std::string>> figureTexts() const;
  bool curveShown() const { return curveShown_; }

 private:
  std::shared_ptr<InfoPart> heading_ = std::make_shared<InfoPart>();
  std::vector<std::shared_ptr<TextBlock>> challenges_;
  std::vector<std::shared_ptr<StasiPart>> figures_;
  std::shared_ptr<StasiDiaElement> curve_, bars_;
  std::shared_ptr<rt::Sprite> layer_ = std::make_shared<rt::Sprite>();
  std::shared_ptr<rt::BitmapData> bitmap_;
  double width_;
  bool curveShown_ = false;
};

}  // namespace lexmoor
