/*
 * Shows a long list with a small pool of rows that moves along the content as the window scrolls.
 * Changes only update state and mark it invalid; render() then clears the layer and lets walk()
 * put back the rows that cross the window. collection_ and rects_ run in parallel from top to
 * bottom, and the y of the first box decides which entry each index stands for.
 * setBitmapCollection has to come first, since it sets the pitch.
 */
#include "common/ui/scrollers/BitmapScrollerAlternative.h"

#include <algorithm>
#include <cmath>

#include "common/ui/Rounding.h"
#include "runtime/display/Shape.h"

namespace lexmoor {

BitmapScrollerAlternative::BitmapScrollerAlternative() : layer_(std::make_shared<rt::Sprite>()) {
  layer_->setName("layer");
  addChild(layer_);
}

BitmapScrollerAlternative::~BitmapScrollerAlternative() = default;

void BitmapScrollerAlternative::setBitmapCollection(Rows value, double horzSpace, double vertSpace, int virtNu,
                                                    int myRows, int col) {
  collection_ = std::move(value);
  horzSpace_ = horzSpace;
  vertSpace_ = vertSpace;
  if (virtNu > 0) virtualCount_ = virtNu;
  rows_ = myRows > 0 ? myRows : static_cast<int>(collection_.size());
  col_ = std::max(1, col);
  pitch_ = collection_.empty() ? 0 : collection_.front()->rowHeight();
  // With 10 rows of height 40, one per line, half the pool is 5 rows: the tops run from -200 to
  // 160 and index 5 lies at content y 0.
  halfPoolHeight_ = pitch_ * halfPool();
  rects_.clear();
  totalWidth_ = 0;
  for (std::size_t i = 0; i < collection_.size(); ++i) {
    auto& row = clip(collection_[i]);
    row.setY(-halfPoolHeight_ + std::floor(static_cast<double>(i) / col_) * pitch_);
    rt::Rectangle r{std::max(0.0, row.x()), row.y(), collection_[i]->rowWidth(), collection_[i]->rowHeight()};
    rects_.push_back(r);
    totalWidth_ = std::max(totalWidth_, r.right());
    row.setVisible(false);
  }
}

void BitmapScrollerAlternative::setMaxRows(int count) { virtualCount_ = std::max(0, count); }

double BitmapScrollerAlternative::totalHeight() const {
  if (virtualCount_ > 0) return pitch_ * virtualCount_;
  // Without a virtual count just the rows from content y 0 down count: 10 rows of 40 give (10 - 5)
  // * 40 = 200.
  return (rows_ - halfPool()) * pitch_;
}

void BitmapScrollerAlternative::setWindowHeight(double h) { ScrollRenderer::setWindowHeight(roundHalfUp(h)); }

double BitmapScrollerAlternative::maskHeight() const { return mask_ ? mask_->height() : window_.height; }

void BitmapScrollerAlternative::placeRow(std::size_t i, double y) {
  clip(collection_[i]).setY(y);
  rects_[i].y = y;
  clip(collection_[i]).setVisible(false);
}

void BitmapScrollerAlternative::placePoolFrom(double firstTop) {
  for (std::size_t i = 0; i < collection_.size(); ++i) placeRow(i, firstTop + static_cast<double>(i) * pitch_);
}

void BitmapScrollerAlternative::setScrollY(double v) {
  if (v == window_.y) return;
  // A pitch of 0 makes the total height 0 and ends here, before fmod would divide by it.
  if (totalHeight() <= maskHeight() + 8) {
    // Content that (nearly) fits stays at the top.
    window_.y = 0;
    placePoolFrom(-halfPoolHeight_);
    invalidate(INVALID_SCROLL);
    return;
  }
  window_.y = roundHalfUp(v);
  v = window_.y;
  if (!collection_.empty() && -v < maskHeight() - 1) {
    const double firstTop = rects_.front().y, lastTop = rects_.back().y;
    const double s2 = halfPoolHeight_ / 2;
    // A jump re-centres the pool at once, also at or past the content's end, so the window is
    // never left partly empty while the walk would bring the pool along line by line.
    if (firstTop > v - s2 || lastTop < v + s2) {
      // With 10 rows of 40 and v = 1010, base is 1000 and the pool starts at 760. The window's top
      // then falls on index 6, which walk() accepts without a rotation.
      const double base = v - std::fmod(v, pitch_);
      placePoolFrom(base - halfPoolHeight_ - pitch_);
    }
  }
  invalidate(INVALID_SCROLL);
}

void BitmapScrollerAlternative::invalidate(const std::string& type) {
  ScrollRenderer::invalidate(type);
  // Rows outside the window must forget too, or one that comes back with the number it last showed
  // would keep its old content.
  if (type == NEWNUMBERS)
    for (auto& row : collection_) row->setNewNumber(ScrollRow::kForget, true);
}

int BitmapScrollerAlternative::calculateCollectionStartIndex(rt::Point p) {
  // While the window hangs above the content by less than its height, its top maps to y 0: at -30
  // a sample of -30 becomes 0, so walk() still begins with the first entry.
  if (window_.y <= 0 && window_.y > -maskHeight()) p.y += -window_.y;
  p.x += 5;
  p.y += 5;
  // -2 tells walk() that the virtual list has ended, -1 that no row of the pool lies there.
  if (virtualCount_ > 0 && p.y >= virtualCount_ * pitch_) return -2;
  for (std::size_t i = 0; i < rects_.size(); ++i) {
    const auto& r = rects_[i];
    if (r.y > p.y) return -1;
    if (r.x <= p.x && p.x < r.right() && r.y <= p.y && p.y < r.bottom()) return static_cast<int>(i);
  }
  return -1;
}

// Both vectors turn together so that one index names a row and its own box. The indices shift, so
// a row found before must be looked up again.
void BitmapScrollerAlternative::rotatePool(bool endToFront) {
  const std::size_t n = collection_.size();
  for (int k = 0; k < col_ && n > 0; ++k) {
    // The moved row's box goes one pitch beyond the row that is now its neighbour.
    if (endToFront) {
      std::rotate(collection_.begin(), collection_.end() - 1, collection_.end());
      std::rotate(rects_.begin(), rects_.end() - 1, rects_.end());
      if (n > 1) rects_.front().y = rects_[1].y - pitch_;
    } else {
      std::rotate(collection_.begin(), collection_.begin() + 1, collection_.end());
      std::rotate(rects_.begin(), rects_.begin() + 1, rects_.end());
      if (n > 1) rects_.back().y = rects_[n - 2].y + pitch_;
    }
    const std::size_t moved = endToFront ? 0 : n - 1;
    placeRow(moved, rects_[moved].y);
  }
}

void BitmapScrollerAlternative::render() {
  if (!invalid_) return;
  if (!mask_) {
    mask_ = std::make_shared<rt::Shape>();
    mask_->setName("mask");
    addChild(mask_);
    layer_->setMask(mask_);
    reasons_.size = true;
  }
  if (reasons_.size) {
    mask_->graphics().clear();
    mask_->graphics().beginFill(0x000000, 1);
    mask_->graphics().drawRect(0, 0, window_.width, window_.height);
    mask_->graphics().endFill();
  }
  drawn_.clear();
  highestDrawn_ = -1;
  for (auto& row : shown_) {
    clip(row).setVisible(false);
    if (clip(row).parent() == layer_.get()) layer_->removeChild(&clip(row));
  }
  shown_.clear();
  layer_->setY(-window_.y);
  walk();
  validated();
}

// Shows the rows that intersect the window, top row first, each told its number. At most one
// line of the pool moves from one end to the other per render.
void BitmapScrollerAlternative::walk() {
  if (pitch_ <= 0) return;
  const int k = halfPool();
  double top = window_.y, covered = 0;
  bool first = true;
  while (true) {
    int idx = calculateCollectionStartIndex({window_.x, top});
    if (idx == -1) return;
    if (first && idx >= 0) {
      // Keeps the window's top near the middle of the pool: with k = 5, index 3 brings a line to
      // the front and index 7 sends one to the back.
      if (idx < k - 1) {
        rotatePool(true);
        idx = calculateCollectionStartIndex({window_.x, top});
      } else if (idx > k + 1) {
        rotatePool(false);
        idx = calculateCollectionStartIndex({window_.x, top});
      }
      if (idx == -1) return;
    }
    if (idx == -2) {
      for (int i = highestDrawn_ + 1; i < static_cast<int>(collection_.size()); ++i)
        clip(collection_[i]).setVisible(false);
      return;
    }
    // With one row per line, a front top of 760 at pitch 40 gives lower = -19, so index 6 shows
    // entry 6 + 1 + 19 = 26.
    const int lower = col_ * -static_cast<int>(roundHalfUp(rects_.front().y / pitch_));
    const int number = idx + 1 - lower;
    auto& row = collection_[idx];
    if (number <= 0) {
      clip(row).setVisible(false);
      return;
    }
    row->setNewNumber(number, reasons_.numbers);
    // If top has not moved past the row, the same one is found again; stopping here keeps the loop
    // finite.
    if (drawn_.count(row.get())) return;
    drawn_.insert(row.get());
    shown_.push_back(row);
    highestDrawn_ = std::max(highestDrawn_, idx);
    auto shared = clip(row).shared_from_this();
    layer_->addChild(shared);
    clip(row).setVisible(true);
    const double rowTop = rects_[idx].y;
    // Of the first row only the part below the window's top counts: top 1010 in a row at 1000
    // covers 30 of its 40.
    covered += first ? row->rowHeight() - (top - rowTop) : row->rowHeight();
    first = false;
    top += row->rowHeight();
    if (window_.height - covered <= 0) return;
  }
}

}  // namespace lexmoor
