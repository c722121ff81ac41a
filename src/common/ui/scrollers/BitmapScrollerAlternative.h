#pragma once
#include <memory>
#include <vector>

#include "common/ui/scrollers/ScrollRenderer.h"

namespace rt {
class Shape;
}

namespace lexmoor {

// The recycling renderer: a pool of equally high rows moves along a virtual list, so only the
// rows inside the window are on the display, each told the 1-based entry it shows.
class BitmapScrollerAlternative : public ScrollRenderer {
 public:
  BitmapScrollerAlternative();
  ~BitmapScrollerAlternative() override;

  // The pool, spacing, virtual count (taken when above 0), pool count and rows per line.
  void setBitmapCollection(Rows value, double horzSpace, double vertSpace, int virtNu = -1, int myRows = -1,
                           int col = 5);
  void setMaxRows(int count);
  int getMaxRows() const { return virtualCount_; }

  void setWindowHeight(double h) override;
  void setScrollY(double y) override;
  double totalHeight() const override;
  void invalidate(const std::string& type = INVALID_SIZE_SCROLL) override;
  void render() override;
  int calculateCollectionStartIndex(rt::Point sample) override;

  const std::vector<std::shared_ptr<ScrollRow>>& shownRows() const { return shown_; }

 private:
  double maskHeight() const;
  void placeRow(std::size_t i, double y);
  void placePoolFrom(double firstTop);
  void rotatePool(bool endToFront);
  void walk();
  int halfPool() const { return rows_ / 2; }

  std::shared_ptr<rt::Sprite> layer_;
  std::shared_ptr<rt::Shape> mask_;
  std::vector<std::shared_ptr<ScrollRow>> shown_;
  int col_ = 1;
  int rows_ = 0;
  int virtualCount_ = 0;
  double pitch_ = 0;
  double halfPoolHeight_ = 0;  // S: the pool starts this far above the content's top
  int highestDrawn_ = -1;
};

}  // namespace lexmoor
