#pragma once
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/ui/scrollers/ScrollRow.h"
#include "games/lexmoor/statistics/StasiDiaElement.h"
#include "games/lexmoor/statistics/StasiPart.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"

namespace lexmoor {

class Statistics;

// The statistics screen's one list row: the figures and charts of the shown view, drawn into one
// bitmap 1.5 times the row's width.
class StasiElement : public rt::Sprite, public ScrollRow {
 public:
  static inline Statistics* stasi = nullptr;

  explicit StasiElement(double rowWidth);

  rt::DisplayObject& rowClip() override { return *this; }
  void setNewNumber(int no, bool invalid = false) override;
  double rowHeight() override { return bitmap_ ? bitmap_->height() : 0; }
  double rowWidth() override { return bitmap_ ? bitmap_->width() : 0; }
  std::shared_ptr<rt::BitmapData> bitmapData() override { return bitmap_; }

  // The value texts of the shown view, block by block: a bold part and a regular part.
  std::vector<std::pair<std::string, std::string>> valueTexts() const;
  bool curveShown() const { return curveShown_; }
  // Value texts the information screen shows too: "83.4s " and "(95s)"; "3 " and "(1)".
  static std::pair<std::string, std::string> bestTimeOf(const nlohmann::json& stasiGen);
  static std::pair<std::string, std::string> finishedOf(const nlohmann::json& stasiGen);
  // Each block's top in the laid-out view, in block order (the curve only when shown).
  const std::vector<double>& blockTops() const { return tops_; }

 private:
  struct Layer {
    std::shared_ptr<rt::Sprite> sprite = std::make_shared<rt::Sprite>();
    std::vector<std::shared_ptr<StasiPart>> parts;
    std::vector<std::shared_ptr<StasiDiaElement>> charts;
  };
  static Layer makeLayer(int charts, bool withCurve);
  double layOut(Layer& layer, bool local);

  Layer local_ = makeLayer(3, true), global_ = makeLayer(2, false);
  std::shared_ptr<rt::BitmapData> bitmap_;
  double width_;
  bool curveShown_ = false;
  std::vector<double> tops_;
};

}  // namespace lexmoor
