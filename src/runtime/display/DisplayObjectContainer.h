#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

// Ordered children, drawn first to last (the last on top). Adding a child that has a parent moves
// it. "added" / "removed" go to the child (and bubble); "addedToStage" / "removedFromStage" go to
// every object of the subtree when it joins or leaves the stage.
class DisplayObjectContainer : public DisplayObject {
 public:
  ~DisplayObjectContainer() override;

  template <typename T>
  std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
    addChildAt(child, static_cast<int>(children_.size()));
    return child;
  }
  template <typename T>
  std::shared_ptr<T> addChildAt(std::shared_ptr<T> child, int index) {
    insertChild(std::static_pointer_cast<DisplayObject>(child), index);
    return child;
  }
  // Throws std::invalid_argument when the object is not a child.
  std::shared_ptr<DisplayObject> removeChild(const DisplayObject* child);
  std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child) { return removeChild(child.get()); }
  std::shared_ptr<DisplayObject> removeChildAt(int index);  // throws std::out_of_range
  void removeChildren();

  int numChildren() const { return static_cast<int>(children_.size()); }
  std::shared_ptr<DisplayObject> getChildAt(int index) const;  // throws std::out_of_range
  std::shared_ptr<DisplayObject> getChildByName(const std::string& name) const;  // first match or null
  int getChildIndex(const DisplayObject* child) const;  // -1 when not a child
  void setChildIndex(const DisplayObject* child, int index);
  void swapChildren(const DisplayObject* a, const DisplayObject* b);
  bool contains(const DisplayObject* descendant) const;  // true for itself as well
  const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }

  bool hasDrawnChildren() const override { return !children_.empty(); }
  void renderContent(cairo_t* cr, const RenderState& state) override;
  Rectangle contentBounds(const Matrix& toTarget) const override;
  bool hitTestContent(double localX, double localY) const override;

 private:
  static void broadcastStage(DisplayObject& object, bool arriving);
  void insertChild(std::shared_ptr<DisplayObject> child, int index);
  std::shared_ptr<DisplayObject> detach(int index);

  std::vector<std::shared_ptr<DisplayObject>> children_;
  bool mouseChildren_ = true;
};

}  // namespace rt
