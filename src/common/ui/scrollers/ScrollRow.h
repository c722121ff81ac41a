#pragma once
#include <memory>

namespace rt {
class BitmapData;
class DisplayObject;
}  // namespace rt

namespace lexmoor {

// What a touch list and its renderers ask of every row object. A row shows entry `no` (1-based)
// of its owner's data and hides itself (or shows an empty line) beyond that data.
class ScrollRow {
 public:
  // Lies beyond any data: a row told this number forgets the one it showed.
  static constexpr int kForget = 2147483647;

  virtual ~ScrollRow() = default;

  // The clip that stands for the row on the display.
  virtual rt::DisplayObject& rowClip() = 0;
  // Called at every render: do nothing when `no` is the number shown and `invalid` is false.
  virtual void setNewNumber(int no, bool invalid = false) = 0;
  virtual void pressed() {}
  virtual void unpressed() {}
  virtual void clicked() {}
  // Rows of one recycling list are all equally high; the first row's height is the pitch.
  virtual double rowHeight();
  virtual double rowWidth();
  // Rows of a plain list hold their whole content in this bitmap.
  virtual std::shared_ptr<rt::BitmapData> bitmapData() { return nullptr; }
};

}  // namespace lexmoor
