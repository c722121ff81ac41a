#pragma once

namespace lexmoor {

// What a scrollable component offers its scroll bar; the bar drives it only through this.
class IScrollBar {
 public:
  virtual ~IScrollBar() = default;
  virtual double scrollPosV() const = 0;
  virtual void setScrollPosV(double value) = 0;
  virtual double maxScrollPosV() const = 0;
  virtual double pageHeight() const = 0;
};

}  // namespace lexmoor
