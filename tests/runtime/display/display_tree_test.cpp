/*
 * Exercises the display tree: child order, parent links, stage events, bubbling, and the
 * conversion of coordinates and sizes. Parents hold their children by shared pointer, while a
 * child's parent() is a plain pointer that has to be cleared when the parent goes away. Joining or
 * leaving a stage is announced down the subtree, parent before child. The tests read child order
 * as a string of names and event order as a log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "support/TestSupport.h"

namespace {
using rt::Sprite;

std::shared_ptr<Sprite> named(const std::string& name) {
  auto s = std::make_shared<Sprite>();
  s->setName(name);
  return s;
}

// Joins the names from index 0 upward, so the last letter is the topmost child.
std::string order(const rt::DisplayObjectContainer& c) {
  std::string out;
  for (const auto& child : c.children()) out += child->name();
  return out;
}

class DisplayTreeTest : public lexmoor::test::RuntimeFixture {};

TEST_F(DisplayTreeTest, ChildOrderIndexAndNamedLookup) {
  Sprite root;
  auto a = root.addChild(named("a"));
  auto b = root.addChild(named("b"));
  root.addChildAt(named("c"), 0);
  EXPECT_EQ(order(root), "cab");
  // The index counts in the finished order: taking a out of "cab" leaves "cb", and index 2 puts it
  // at the end.
  root.setChildIndex(a.get(), 2);
  EXPECT_EQ(order(root), "cba");
  root.addChild(b);  // re-adding moves to the top
  EXPECT_EQ(order(root), "cab");
  EXPECT_EQ(root.getChildByName("a"), a);
  EXPECT_EQ(root.getChildByName("nope"), nullptr);
  EXPECT_EQ(root.getChildIndex(b.get()), 2);
  root.swapChildren(a.get(), b.get());
  EXPECT_EQ(order(root), "cba");
  EXPECT_EQ(root.removeChildAt(0)->name(), "c");
  EXPECT_EQ(order(root), "ba");
}

TEST_F(DisplayTreeTest, ReparentingAndErrors) {
  auto first = named("first"), second = named("second"), child = named("child");
  first->addChild(child);
  // Adding to a second parent takes the child out of the first without a separate removal.
  second->addChild(child);
  EXPECT_EQ(first->numChildren(), 0);
  EXPECT_EQ(child->parent(), second.get());
  EXPECT_TRUE(second->contains(child.get()));
  EXPECT_THROW(child->addChild(second), std::invalid_argument);  // would make a cycle
  // The child now belongs to second, so first must refuse it instead of ignoring the call.
  EXPECT_THROW(first->removeChild(child), std::invalid_argument);
  EXPECT_THROW(first->getChildAt(0), std::out_of_range);
  // The list is empty, which makes 0 the one index that could be inserted at.
  EXPECT_THROW(first->addChildAt(named("x"), 3), std::out_of_range);
  // Drops the last owner. The refused addChild above must not have kept a reference, or second
  // would live on inside its own child.
  second.reset();
  EXPECT_EQ(child->parent(), nullptr);  // a parent that goes away lets go of its children
}

TEST_F(DisplayTreeTest, StageEventsReachTheWholeSubtree) {
  auto stage = std::make_shared<rt::Stage>(100, 100);
  auto outer = named("outer");
  auto inner = outer->addChild(named("inner"));
  std::vector<std::string> log;
  for (auto* o : {static_cast<rt::DisplayObject*>(outer.get()), static_cast<rt::DisplayObject*>(inner.get())}) {
    // The listener is stored in the object it names, so it captures a plain pointer; a shared one
    // would make the object own itself and never be freed.
    o->addEventListener("addedToStage", [&log, o](rt::Event&) { log.push_back("+" + o->name()); });
    o->addEventListener("removedFromStage", [&log, o](rt::Event&) { log.push_back("-" + o->name()); });
  }
  stage->addChild(outer);
  EXPECT_EQ(inner->stage(), stage.get());
  stage->removeChild(outer);
  EXPECT_EQ(inner->stage(), nullptr);
  auto offStage = named("off");
  offStage->addChild(named("x"));  // no stage, no stage events
  EXPECT_EQ(log, (std::vector<std::string>{"+outer", "+inner", "-outer", "-inner"}));
}

TEST_F(DisplayTreeTest, RemovingChildrenFromAStageListenerIsSafe) {
  auto stage = std::make_shared<rt::Stage>(100, 100);
  auto holder = stage->addChild(named("holder"));
  auto a = holder->addChild(named("a"));
  auto b = holder->addChild(named("b"));
  // Empties the holder while the removal notice is still being passed to its children. The walk
  // can't rely on the live child list, since b leaves it before its turn.
  a->addEventListener("removedFromStage", [&](rt::Event&) { holder->removeChildren(); });
  stage->removeChild(holder);
  EXPECT_EQ(holder->numChildren(), 0);
  EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(DisplayTreeTest, EventsBubbleThroughParentsNotHeldByPointer) {
  Sprite parent;  // a member or local object, not made with make_shared
  parent.setName("parent");
  auto child = parent.addChild(named("child"));
  std::vector<std::string> log;
  // The final true registers for the capture phase, so this listener runs on the way down to the
  // child and the next one on the way back up.
  parent.addEventListener("ping", [&](rt::Event&) { log.push_back("capture"); }, true);
  parent.addEventListener("ping", [&](rt::Event&) { log.push_back("bubble"); });
  rt::Event e("ping", {}, true);
  child->dispatchEvent(e);
  EXPECT_EQ(log, (std::vector<std::string>{"capture", "bubble"}));
  parent.removeChildren();
}

TEST_F(DisplayTreeTest, CoordinatesThroughScaleAndRotation) {
  auto stage = std::make_shared<rt::Stage>(640, 960);
  auto parent = stage->addChild(named("p"));
  parent->setX(100);
  parent->setScaleX(2);
  parent->setScaleY(3);
  auto child = parent->addChild(named("c"));
  child->setX(10);
  child->setRotation(90);
  // Rotation turns (5, 0) into (0, 5), the child's offset makes it (10, 5), and the parent's scale
  // and offset give (120, 15). The checks allow a tiny error because the cosine of 90 degrees
  // isn't exactly zero in floating point.
  rt::Point g = child->localToGlobal({5, 0});  // rotated onto +y, then scaled
  EXPECT_NEAR(g.x, 100 + 2 * 10, 1e-9);
  EXPECT_NEAR(g.y, 3 * 5, 1e-9);
  rt::Point back = child->globalToLocal(g);
  EXPECT_NEAR(back.x, 5, 1e-9);
  EXPECT_NEAR(back.y, 0, 1e-9);
}

TEST_F(DisplayTreeTest, BoundsAndSizeFollowDrawingAndScale) {
  auto parent = named("p");
  auto shape = parent->addChild(std::make_shared<rt::Shape>());
  shape->graphics().beginFill(0xFF0000);
  shape->graphics().drawRect(0, 0, 40, 20);
  shape->setX(10);
  shape->setScaleX(0.5);
  EXPECT_DOUBLE_EQ(shape->width(), 20);
  EXPECT_EQ(parent->getBounds(parent.get()), (rt::Rectangle{10, 0, 20, 20}));
  // Width is set through the scale: the drawing is 40 wide, so 80 needs a scale of 2, whatever the
  // scale was before.
  shape->setWidth(80);
  EXPECT_DOUBLE_EQ(shape->scaleX(), 2);
  shape->setRotation(270);
  // An angle past the half turn is reported as the same turn the other way round.
  EXPECT_DOUBLE_EQ(shape->rotation(), -90);
}

}  // namespace
