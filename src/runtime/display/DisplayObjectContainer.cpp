/*
 * Keeps the ordered child list in step with the children's raw parent pointers, and draws,
 * measures and hit-tests the subtree through it. Insertions go through insertChild and removals
 * through detach. Both dispatch events synchronously, so a listener can change the tree halfway,
 * and the code looks at the state again afterwards.
 */
#include "runtime/display/DisplayObjectContainer.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/display/Stage.h"

namespace rt {

// Sends a non-bubbling stage event to the object and then to every descendant, each exactly once
// per arrival or departure, even when listeners move things about meanwhile.
void DisplayObjectContainer::broadcastStage(DisplayObject& object, bool arriving) {
  // The flag changes before the dispatch, so a nested move by a listener that reaches this object
  // again stops here instead of repeating the event.
  if (object.onStage_ == arriving) return;
  object.onStage_ = arriving;
  auto keep = object.weak_from_this().lock();
  // keep is empty if no shared_ptr owns the object; the token then still tells whether a listener
  // destroyed it.
  auto alive = object.aliveToken();
  Event e(arriving ? "addedToStage" : "removedFromStage");
  object.dispatchEvent(e);
  if (!*alive) return;
  if (auto* c = dynamic_cast<DisplayObjectContainer*>(&object)) {
    // A copy, as a listener may change the real list during the loop; it also keeps the children
    // alive.
    auto children = c->children();
    for (auto& child : children) broadcastStage(*child, arriving);
  }
}

DisplayObjectContainer::~DisplayObjectContainer() {
  // Children held elsewhere outlive the container and must not keep a dangling parent. No removal
  // events are sent here.
  for (auto& child : children_) child->parent_ = nullptr;
}

void DisplayObjectContainer::insertChild(std::shared_ptr<DisplayObject> child, int index) {
  if (!child) throw std::invalid_argument("addChild: null child");
  if (child.get() == this) throw std::invalid_argument("addChild: an object cannot contain itself");
  if (auto* c = dynamic_cast<DisplayObjectContainer*>(child.get()); c && c->contains(this))
    throw std::invalid_argument("addChild: an object cannot contain its ancestor");
  if (child->parent_ == this) {
    // Re-adding only reorders and sends no events. With three children addChild passes 3, which
    // becomes 2, the last slot.
    setChildIndex(child.get(), std::min(index, numChildren() - 1));
    return;
  }
  if (index < 0 || index > numChildren()) throw std::out_of_range("addChildAt: index out of range");
  if (child->parent_) {
    child->parent_->removeChild(child.get());
    // Listeners run during the removal and may have shrunk this container, so the index is clamped
    // to the present size.
    index = std::min(index, numChildren());
  }
  children_.insert(children_.begin() + index, child);
  child->parent_ = this;
  invalidate();
  Event added("added", {}, true);
  child->dispatchEvent(added);
  // A listener of "added" may have moved the child away, and then this container must not announce
  // an arrival.
  if (child->parent_ == this && onStage_) broadcastStage(*child, true);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::detach(int index) {
  std::shared_ptr<DisplayObject> child = children_.at(index);
  Event removed("removed", {}, true);
  // The events go out while the child is still linked, so that "removed" can bubble through the
  // old parent.
  child->dispatchEvent(removed);
  if (onStage_) broadcastStage(*child, false);
  // Listeners may have moved things about; remove the child wherever it is now.
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it != children_.end()) {
    children_.erase(it);
    child->parent_ = nullptr;
    invalidate();
  }
  return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(const DisplayObject* child) {
  int index = getChildIndex(child);
  if (index < 0) throw std::invalid_argument("removeChild: not a child of this container");
  return detach(index);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) throw std::out_of_range("removeChildAt: index out of range");
  return detach(index);
}

// Testing for empty after each removal also takes out children that listeners add meanwhile.
void DisplayObjectContainer::removeChildren() {
  while (!children_.empty()) detach(numChildren() - 1);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) throw std::out_of_range("getChildAt: index out of range");
  return children_[index];
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(const std::string& name) const {
  for (const auto& c : children_)
    if (c->name() == name) return c;
  return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
  for (int i = 0; i < numChildren(); ++i)
    if (children_[i].get() == child) return i;
  return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
  int from = getChildIndex(child);
  if (from < 0) throw std::invalid_argument("setChildIndex: not a child of this container");
  if (index < 0 || index >= numChildren()) throw std::out_of_range("setChildIndex: index out of range");
  if (from == index) return;
  auto keep = children_[from];
  // index is the final position: moving A to 2 in [A, B, C] leaves [B, C] and then gives [B, C,
  // A].
  children_.erase(children_.begin() + from);
  children_.insert(children_.begin() + index, keep);
  invalidate();
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
  int ia = getChildIndex(a), ib = getChildIndex(b);
  if (ia < 0 || ib < 0) throw std::invalid_argument("swapChildren: not a child of this container");
  std::swap(children_[ia], children_[ib]);
  invalidate();
}

bool DisplayObjectContainer::contains(const DisplayObject* descendant) const {
  for (const DisplayObject* o = descendant; o; o = o->parent())
    if (o == this) return true;
  return false;
}

void DisplayObjectContainer::renderContent(cairo_t* cr, const RenderState& state) {
  renderSelf(cr, state);
  RenderState inner = state;
  inner.alpha = 1;
  // A listener cannot run while drawing, so the list stays put.
  for (auto& child : children_) child->render(cr, inner);
}

Rectangle DisplayObjectContainer::contentBounds(const Matrix& toTarget) const {
  Rectangle r = toTarget.transformRect(selfBounds());
  for (const auto& child : children_) {
    // Child to target in one matrix, so nested containers need not put a box around a box at each
    // level.
    Matrix m = child->transformMatrix();
    m.concat(toTarget);
    r = r.unite(child->contentBounds(m));
  }
  return r;
}

bool DisplayObjectContainer::hitTestContent(double localX, double localY) const {
  if (!maskAllows(localX, localY)) return false;
  if (hitTestSelf(localX, localY)) return true;
  for (const auto& child : children_) {
    const Matrix m = child->transformMatrix();
    // The point has to be mapped back into the child's space, which a matrix without an inverse,
    // such as a zero scale, cannot do.
    if (!child->visible() || child->isMask() || !m.isInvertible()) continue;
    Point p = m.inverted().transformPoint({localX, localY});
    if (child->hitTestContent(p.x, p.y)) return true;
  }
  return false;
}

}  // namespace rt
