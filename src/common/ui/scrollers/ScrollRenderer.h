#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/ui/scrollers/ScrollRow.h"
#include "runtime/display/Point.h"
#include "runtime/display/Rectangle.h"
#include "runtime/display/Sprite.h"

namespace lexmoor {

// What the recycling and the plain renderer share: a window onto a vertical content, the rows,
// and lazy redrawing. Changes only mark the renderer invalid; render() does the work once.
// Every reason given before a render counts at that render, so no change is lost.
class ScrollRenderer : public rt::Sprite {
 public:
  static constexpr const char* INVALID_SIZE = "size";
  static constexpr const char* INVALID_SCROLL = "scroll";
  static constexpr const char* INVALID_SIZE_SCROLL = "all";
  static constexpr const char* INVALID_VISUALS = "visuals";
  static constexpr const char* NEWNUMBERS = "newnumbers";

  using Rows = std::vector<std::shared_ptr<ScrollRow>>;

  ~ScrollRenderer() override;

  double windowWidth() const { return window_.width; }
  double windowHeight() const { return window_.height; }
  void setWindowWidth(double w);
  virtual void setWindowHeight(double h);
  double scrollX() const { return window_.x; }
  double scrollY() const { return window_.y; }
  void setScrollX(double x);
  virtual void setScrollY(double y) = 0;
  double totalWidth() const { return totalWidth_; }
  virtual double totalHeight() const = 0;

  virtual void invalidate(const std::string& type = INVALID_SIZE_SCROLL);
  virtual void render() = 0;
  // The index in the collection of the row at a content point, or a negative value.
  virtual int calculateCollectionStartIndex(rt::Point sample) = 0;

  Rows& collection() { return collection_; }

 protected:
  ScrollRenderer();
  static rt::DisplayObject& clip(const std::shared_ptr<ScrollRow>& row) { return row->rowClip(); }
  void validated();

  struct Reasons {
    bool size = false, scroll = false, visuals = false;
    bool numbers = true;  // the first render numbers every shown row afresh
  };

  rt::Rectangle window_;
  Rows collection_;
  std::vector<rt::Rectangle> rects_;
  double totalWidth_ = 0;
  double horzSpace_ = 0, vertSpace_ = 0;
  bool invalid_ = false;
  Reasons reasons_;
  std::set<const ScrollRow*> drawn_;

 private:
  rt::ListenerId firstAdded_ = 0;
};

}  // namespace lexmoor
