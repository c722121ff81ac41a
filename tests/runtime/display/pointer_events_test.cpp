/*
 * Feeds pointer and key input to a stage and checks which object receives it and in what order. A
 * press first finds the hit target, then the event travels from the stage down to it and back up.
 * The stage remembers the pressed state between calls, so over, out and click depend on the down,
 * move and up calls before them. The tests write what they hear to a shared log and compare it
 * whole.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "support/TestSupport.h"

namespace {
using rt::Sprite;

// The rectangle is filled because an empty sprite has no area to hit. It is drawn at the local
// origin, so x and y alone place it.
std::shared_ptr<Sprite> box(const std::string& name, double x, double y, double w, double h) {
  auto s = std::make_shared<Sprite>();
  s->setName(name);
  s->graphics().beginFill(0x336699);
  s->graphics().drawRect(0, 0, w, h);
  s->setX(x);
  s->setY(y);
  return s;
}

class PointerEventsTest : public lexmoor::test::RuntimeFixture {
 protected:
  void SetUp() override {
    // The base fixture is set up first, before the stage is created.
    RuntimeFixture::SetUp();
    stage = std::make_shared<rt::Stage>(200, 200);
  }
  // Records "type@name" on each object given, in every phase.
  void record(const std::vector<std::shared_ptr<rt::DisplayObject>>& objects, const std::vector<std::string>& types) {
    for (auto& o : objects)
      for (auto& t : types) {
        // Captured as a plain pointer, since the listener is stored in this same object and a
        // shared pointer would keep it alive forever.
        rt::DisplayObject* raw = o.get();
        o->addEventListener(t, [this, raw](rt::Event& e) {
          // An event heard on the target itself gets no prefix, so "mouseUp@stage" means the stage
          // was hit directly and "b:mouseUp@stage" that the event bubbled there.
          std::string phase = e.phase == rt::EventPhase::Capturing ? "c:" : e.phase == rt::EventPhase::Bubbling ? "b:" : "";
          log.push_back(phase + e.type + "@" + raw->name());
        });
      }
  }
  std::shared_ptr<rt::Stage> stage;
  std::vector<std::string> log;
};

struct HitCase {
  const char* what;
  // A plain function pointer is enough, as the lambdas in the table capture nothing.
  void (*arrange)(Sprite& back, Sprite& front, Sprite& frontHolder);
  const char* expected;  // name of the target at (50, 50)
};

// In the common scene the front box covers 40 to 60 and the back box 0 to 100, so (50, 50) lies in
// both. Each row changes one thing and names who then takes the hit.
const HitCase kHitCases[] = {
    {"front on top takes it", [](Sprite&, Sprite&, Sprite&) {}, "front"},
    {"alpha 0 still takes it", [](Sprite&, Sprite& f, Sprite&) { f.setAlpha(0); }, "front"},
    {"invisible lets it through", [](Sprite&, Sprite& f, Sprite&) { f.setVisible(false); }, "back"},
    {"scaled to nothing lets it through", [](Sprite&, Sprite& f, Sprite&) { f.setScaleY(0); }, "back"},
    {"mouseEnabled false lets it through", [](Sprite&, Sprite& f, Sprite&) { f.setMouseEnabled(false); }, "back"},
    {"mouseChildren false gives it to the holder", [](Sprite&, Sprite&, Sprite& h) { h.setMouseChildren(false); },
     "holder"},
    {"holder disabled, child still a target", [](Sprite&, Sprite&, Sprite& h) { h.setMouseEnabled(false); }, "front"},
    {"mask elsewhere clips the hit",
     [](Sprite&, Sprite& f, Sprite&) {
       // The mask covers a small corner that doesn't contain the tested point, so the front box
       // can't be hit there although it is still visible.
       auto m = std::make_shared<rt::Shape>();
       m->graphics().beginFill(0);
       m->graphics().drawRect(0, 0, 10, 10);
       f.setMask(m);
     },
     "back"},
    {"nothing interactive under a shape: the holder", [](Sprite&, Sprite& f, Sprite& h) {
       // A Shape can't be a target itself. Its hit goes to the sprite that holds it and doesn't
       // fall through to the back box.
       f.setVisible(false);
       auto s = std::make_shared<rt::Shape>();
       s->graphics().beginFill(0);
       s->graphics().drawRect(0, 0, 100, 100);
       h.addChild(s);
     },
     "holder"},
};

TEST_F(PointerEventsTest, HitTargetCases) {
  for (const HitCase& c : kHitCases) {
    SCOPED_TRACE(c.what);
    // A fresh stage for each row keeps one row's changes out of the next.
    stage = std::make_shared<rt::Stage>(200, 200);
    auto back = stage->addChild(box("back", 0, 0, 100, 100));
    auto holder = stage->addChild(std::make_shared<Sprite>());
    holder->setName("holder");
    auto front = holder->addChild(box("front", 40, 40, 20, 20));
    c.arrange(*back, *front, *holder);
    EXPECT_EQ(stage->hitTarget(50, 50)->name(), c.expected);
  }
}

TEST_F(PointerEventsTest, EmptySpaceIsTheStage) {
  stage->addChild(box("back", 0, 0, 10, 10));
  // A point that meets no child still has a target, so hitTarget gives the stage and not null.
  EXPECT_EQ(stage->hitTarget(150, 150), stage.get());
}

TEST_F(PointerEventsTest, CaptureTargetBubbleOrder) {
  auto outer = stage->addChild(box("outer", 0, 0, 100, 100));
  auto inner = outer->addChild(box("inner", 10, 10, 20, 20));
  // The element type is spelled out because the stage and the sprites have different pointer
  // types.
  for (auto o : std::vector<std::shared_ptr<rt::DisplayObject>>{stage, outer, inner}) {
    rt::DisplayObject* raw = o.get();
    // record() registers without the capture flag, so the way down needs these separate listeners.
    o->addEventListener("mouseDown", [this, raw](rt::Event&) { log.push_back("c:" + raw->name()); }, true);
  }
  record({stage, outer, inner}, {"mouseDown"});
  stage->pointerDown(15, 15);
  EXPECT_EQ(log, (std::vector<std::string>{"c:stage", "c:outer", "mouseDown@inner", "b:mouseDown@outer",
                                           "b:mouseDown@stage"}));
}

TEST_F(PointerEventsTest, LocalCoordinatesAreTheTargets) {
  auto b = stage->addChild(box("b", 20, 30, 50, 50));
  b->setScaleX(2);
  // Start values that no correct result matches, so a listener that never ran is noticed.
  double lx = -1, ly = -1;
  b->addEventListener("mouseDown", [&](rt::Event& e) {
    auto& m = static_cast<rt::MouseEvent&>(e);
    lx = m.localX, ly = m.localY;
  });
  // The box starts at (20, 30) and is twice as wide, so x is (40 - 20) / 2 = 10 and y is 40 - 30 =
  // 10.
  stage->pointerDown(40, 40);
  EXPECT_DOUBLE_EQ(lx, 10);
  EXPECT_DOUBLE_EQ(ly, 10);
}

TEST_F(PointerEventsTest, OverAndOutOnlyWhileTheFingerIsDown) {
  auto a = stage->addChild(box("a", 0, 0, 50, 50));
  auto b = stage->addChild(box("b", 100, 0, 50, 50));
  record({a, b}, {"mouseOver", "mouseOut", "mouseMove"});
  stage->pointerMove(10, 10);  // hovering without a press reports nothing
  stage->pointerMove(110, 10);
  EXPECT_TRUE(log.empty());
  // The press itself enters a. The move then leaves a before entering b and reports the move last,
  // and the release leaves b because no finger remains.
  stage->pointerDown(10, 10);
  stage->pointerMove(110, 10);
  stage->pointerUp(110, 10);
  EXPECT_EQ(log, (std::vector<std::string>{"mouseOver@a", "mouseOut@a", "mouseOver@b", "mouseMove@b", "mouseOut@b"}));
}

TEST_F(PointerEventsTest, ReleaseIsHeardOnTheStageAndClickNeedsTheSameObject) {
  auto a = stage->addChild(box("a", 0, 0, 50, 50));
  record({stage, a}, {"mouseUp", "click"});
  // The first release lands on bare stage, so the stage is the target and no click follows. The
  // second ends on the pressed object, which gets mouseUp first and click after it.
  stage->pointerDown(10, 10);
  stage->pointerUp(150, 150);  // released outside the object
  stage->pointerDown(10, 10);
  stage->pointerUp(20, 20);
  EXPECT_EQ(log, (std::vector<std::string>{"mouseUp@stage", "mouseUp@a", "b:mouseUp@stage", "click@a",
                                           "b:click@stage"}));
}

TEST_F(PointerEventsTest, ListenersMayRemoveThemselvesOthersAndTheTarget) {
  auto holder = stage->addChild(box("holder", 0, 0, 100, 100));
  auto a = holder->addChild(box("a", 0, 0, 50, 50));
  int second = 0, bubbled = 0;
  // Declared ahead of the first listener, which captures it by reference and reads it after the
  // second listener has been given its id.
  rt::ListenerId secondId = 0;
  a->addEventListener("mouseDown", [&](rt::Event&) {
    a->removeEventListener(secondId);
    holder->removeChild(a);
    // With the holder's reference already gone, this drops the test's own one, so the dispatch
    // must keep the target alive until it ends. The holder still hears the event, because the path
    // was settled before the removal.
    a.reset();  // the target goes away in the middle of its own dispatch
  });
  secondId = a->addEventListener("mouseDown", [&](rt::Event&) { ++second; });
  holder->addEventListener("mouseDown", [&](rt::Event&) { ++bubbled; });
  stage->pointerDown(10, 10);
  // The release arrives after the pressed object has gone, so the stage must cope with a press
  // whose target no longer exists.
  stage->pointerUp(10, 10);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(bubbled, 1);
  EXPECT_EQ(holder->numChildren(), 0);
}

TEST_F(PointerEventsTest, KeysGoToTheFocusAndBubble) {
  auto field = stage->addChild(box("field", 0, 0, 10, 10));
  std::vector<std::uint32_t> codes;
  stage->addEventListener("keyDown", [&](rt::Event& e) {
    auto& k = static_cast<rt::KeyboardEvent&>(e);
    codes.push_back(k.keyCode);
    if (k.keyCode == rt::Keyboard::BACK) k.preventDefault();
  });
  record({field}, {"keyDown"});
  // With no focus set the key goes to the stage itself. The result is true when a listener
  // prevented the default, as the one above does for BACK.
  EXPECT_TRUE(stage->keyDown(rt::Keyboard::BACK));
  stage->setFocus(field);
  // The field now hears the key first and the stage gets it by bubbling. Nobody prevents MENU, so
  // the result is false.
  EXPECT_FALSE(stage->keyDown(rt::Keyboard::MENU));
  EXPECT_EQ(codes, (std::vector<std::uint32_t>{rt::Keyboard::BACK, rt::Keyboard::MENU}));
  EXPECT_EQ(log, (std::vector<std::string>{"keyDown@field"}));
}

}  // namespace
