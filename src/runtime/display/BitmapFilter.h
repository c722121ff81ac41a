#pragma once
#include <cairo.h>

#include <memory>

namespace rt {

// Extra pixels a filter needs around the content it works on.
struct FilterPadding {
  int left = 0, top = 0, right = 0, bottom = 0;
  FilterPadding& operator+=(const FilterPadding& o) {
    left += o.left, top += o.top, right += o.right, bottom += o.bottom;
    return *this;
  }
};

// A pixel filter over a premultiplied ARGB32 image that already has padding() room around the
// content. Display objects hold copies (clone()), so changing a filter after assigning it has no
// effect until it is assigned again.
class BitmapFilter {
 public:
  virtual ~BitmapFilter() = default;
  virtual std::unique_ptr<BitmapFilter> clone() const = 0;
  virtual FilterPadding padding() const = 0;
  virtual void apply(cairo_surface_t* image) const = 0;
};

}  // namespace rt
