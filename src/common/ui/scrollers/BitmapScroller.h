#pragma once
#include <map>
#include <memory>

#include "common/ui/scrollers/ScrollRenderer.h"

namespace rt {
class Bitmap;
class BitmapData;
}  // namespace rt

namespace lexmoor {

// The plain renderer: one row holds the whole content in a bitmap, and the part inside the
// window is copied into the renderer's own bitmap, so no vector content is drawn per frame.
class BitmapScroller : public ScrollRenderer {
 public:
  BitmapScroller();
  ~BitmapScroller() override;

  void setBitmapCollection(Rows value, double horzSpace, double vertSpace);
  void indexCollection();

  void setScrollY(double y) override;
  double totalHeight() const override;
  void render() override;
  int calculateCollectionStartIndex(rt::Point sample) override;

  const std::shared_ptr<rt::BitmapData>& pixels() const { return pixels_; }

 private:
  void walk();

  std::shared_ptr<rt::Bitmap> bitmap_;
  std::shared_ptr<rt::BitmapData> pixels_;
  // band -> 1-based position of the first row whose top lies in that band (0: none).
  std::map<int, int> verticalBands_, horizontalBands_;
  int lastHit_ = -1, previousHit_ = -1;
};

}  // namespace lexmoor
