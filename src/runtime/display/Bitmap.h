#pragma once
#include <memory>

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"

namespace rt {

// Shows a BitmapData; smoothing filters it when scaled or turned. Not a pointer target itself.
class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false);
  ~Bitmap() override;

  const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
  void setBitmapData(std::shared_ptr<BitmapData> data);
  // Releases the pixels shown, if any; a screen letting go of its pictures does this.
  void disposePixels() {
    if (data_) data_->dispose();
  }
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool v);

  void renderSelf(cairo_t* cr, const RenderState& state) override;
  Rectangle selfBounds() const override;
  bool rendersAlpha() const override { return true; }
  bool isInteractive() const override { return false; }

 private:
  std::shared_ptr<BitmapData> data_;
  bool smoothing_;
};

}  // namespace rt
