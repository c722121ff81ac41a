/*
 * Shows the part of a row's bitmap that lies under a scrolling window, copied into one pixel
 * buffer. setBitmapCollection() measures the rows into rects_ and two band tables; setters such as
 * setScrollY() mark the view invalid, and render() redraws it. walk() finds the row at the
 * window's top left corner through those tables and copies from it. rects_ and collection_ run in
 * parallel, so an index into one must be valid in the other.
 */
#include "common/ui/scrollers/BitmapScroller.h"

#include <algorithm>
#include <cmath>

#include "common/ui/Rounding.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"

namespace lexmoor {
namespace {

// Fills a band table the way the hit test reads it: a band without an entry takes the row,
// skipped bands take the previous entry, and band 0 always reads 0.
void addToBands(std::map<int, int>& bands, int band, int position, int& previousBand) {
  // Rows 20 high at y 0, 20 and 60 fall into bands 0, 1 and 3 as positions 1, 2 and 3. The table
  // ends as 0:0, 1:2, 2:2, 3:3, with the gap at band 2 filled from band 1.
  if (!bands.count(band)) bands[band] = position;
  for (int b = previousBand + 1; b < band; ++b)
    if (!bands.count(b)) bands[b] = bands.count(previousBand) ? bands[previousBand] : 0;
  previousBand = std::max(previousBand, band);
  bands[0] = 0;
}

}  // namespace

BitmapScroller::BitmapScroller() : bitmap_(std::make_shared<rt::Bitmap>(nullptr, true)) {
  bitmap_->setName("pixels");
  addChild(bitmap_);
}

BitmapScroller::~BitmapScroller() {
  if (pixels_) pixels_->dispose();
}

void BitmapScroller::setBitmapCollection(Rows value, double horzSpace, double vertSpace) {
  collection_ = std::move(value);
  horzSpace_ = horzSpace;
  vertSpace_ = vertSpace;
  indexCollection();
}

void BitmapScroller::indexCollection() {
  rects_.clear();
  verticalBands_.clear();
  horizontalBands_.clear();
  // The remembered hits are indices into the old rects_ and would point at the wrong rows.
  lastHit_ = previousHit_ = -1;
  totalWidth_ = 0;
  int previousV = 0, previousH = 0;
  for (std::size_t i = 0; i < collection_.size(); ++i) {
    auto& row = clip(collection_[i]);
    rt::Rectangle r{std::max(0.0, row.x()), std::max(0.0, row.y()), collection_[i]->rowWidth() * row.scaleX(),
                    collection_[i]->rowHeight() * row.scaleY()};
    rects_.push_back(r);
    totalWidth_ = std::max(totalWidth_, r.right());
    // Positions count from 1 because 0 in a band table means no hint.
    const int position = static_cast<int>(i) + 1;
    if (r.height > 0) addToBands(verticalBands_, static_cast<int>(std::floor(r.y / r.height)), position, previousV);
    if (r.width > 0) addToBands(horizontalBands_, static_cast<int>(std::floor(r.x / r.width)), position, previousH);
  }
}

void BitmapScroller::setScrollY(double y) {
  if (y == window_.y) return;
  window_.y = roundHalfUp(y);
  invalidate(INVALID_SCROLL);
}

// Only the first row's bitmap is measured; without rows or without a bitmap the result is 0.
double BitmapScroller::totalHeight() const {
  if (collection_.empty()) return 0;
  auto data = collection_.front()->bitmapData();
  return data ? data->height() : 0;
}

int BitmapScroller::calculateCollectionStartIndex(rt::Point p) {
  const double pixelsHeight = pixels_ ? pixels_->height() : window_.height;
  // When scrolled above the top, the point is moved back down: a window y of -30 turns p.y from
  // -30 into 0, so the first row is still found.
  if (window_.y <= 0 && window_.y > -(pixelsHeight + 2)) p.y += -window_.y;
  p.x += 2;
  // The last two hits are tried first, which spares the search while the window stays within a
  // row.
  for (int hit : {lastHit_, previousHit_})
    if (hit >= 0 && hit < static_cast<int>(rects_.size()) && rects_[hit].contains(p.x, p.y)) return hit;
  if (rects_.empty()) return -1;
  int start = 0;
  const auto& first = rects_.front();
  if (first.height > 0) {
    auto v = verticalBands_.find(static_cast<int>(std::floor(p.y / first.height)));
    if (v != verticalBands_.end() && v->second != 0) start += v->second - 1;
  }
  if (first.width > 0) {
    auto h = horizontalBands_.find(static_cast<int>(std::floor(p.x / first.width)));
    if (h != horizontalBands_.end() && h->second != 0) start += h->second - 1;
  }
  // The bands give only a starting point, and the scan runs forward from it. Rows must be ordered
  // by rising y, because the first one below the point ends the search. With the rows 20 high at
  // 0, 20 and 60, y 45 falls in band 2, starts at index 1 and ends with -1 at the third row.
  for (int i = std::clamp(start, 0, static_cast<int>(rects_.size()) - 1); i < static_cast<int>(rects_.size()); ++i) {
    if (rects_[i].y > p.y) return -1;
    if (rects_[i].contains(p.x, p.y)) {
      previousHit_ = lastHit_;
      lastHit_ = i;
      return i;
    }
  }
  return -1;
}

void BitmapScroller::render() {
  if (!invalid_) return;
  // The buffer is rebuilt for a new size, at least 1 by 1 pixel; otherwise it is just cleared and
  // used again.
  if (reasons_.size || !pixels_) {
    if (pixels_) pixels_->dispose();
    pixels_ = std::make_shared<rt::BitmapData>(std::max(1, static_cast<int>(std::ceil(window_.width))),
                                               std::max(1, static_cast<int>(std::ceil(window_.height))), true, 0);
    bitmap_->setBitmapData(pixels_);
  } else {
    pixels_->fillRect(pixels_->rect(), 0);
  }
  drawn_.clear();
  walk();
  // This has to follow walk(), which still reads reasons_.
  validated();
  bitmap_->setSmoothing(true);
}

void BitmapScroller::walk() {
  int idx = calculateCollectionStartIndex({window_.x, window_.y});
  if (idx < 0) return;
  auto& row = collection_[idx];
  if (drawn_.count(row.get())) return;
  drawn_.insert(row.get());
  if (reasons_.numbers) row->setNewNumber(1, true);
  // The new number can change the row's height. The stored rectangles are then stale, so all rows
  // are measured again before the copy is worked out.
  if (row->rowHeight() * clip(row).scaleY() != rects_[idx].height) {
    indexCollection();
    idx = std::min(idx, static_cast<int>(rects_.size()) - 1);
  }
  auto data = row->bitmapData();
  if (!data) return;
  const auto& r = rects_[idx];
  // A window at y 130 over a row at 100 with a vertSpace_ of 10 starts 20 into the bitmap. If the
  // row is 200 high, 180 remain, so a window 150 high is filled completely.
  const double sx = window_.x - r.x - horzSpace_, sy = window_.y - r.y - vertSpace_;
  const double h = std::min(window_.height, r.height - sy);
  // Where the window reaches beyond the row's bitmap the copy leaves the pixels transparent.
  pixels_->copyPixels(*data, {sx, sy, window_.width, std::max(0.0, h)}, {0, 0});
}

}  // namespace lexmoor
