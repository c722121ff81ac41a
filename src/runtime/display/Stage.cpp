/*
 * Turns host input into events on display objects and starts the drawing of the tree. A pointer
 * position is resolved by a recursive hit search, falling back to the stage itself, and the result
 * feeds the over, out, press, move, release and click events. The pressed, over and focused
 * objects are remembered weakly, so the stage does not keep them alive. They are locked into
 * shared pointers while events are sent, because listeners may drop them.
 */
#include "runtime/display/Stage.h"

#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/time/Scheduler.h"

namespace rt {
namespace {
// The two fields separate "nothing here, look further beneath" (hit false) from "something is here
// but cannot take the pointer itself" (hit true, no target), which an enclosing container may
// claim.
struct Hit {
  bool hit = false;                // something drawn is under the point
  DisplayObject* target = nullptr;  // the interactive object that takes it (may be none)
};

// (px, py) is in the parent's space. An interactive object with mouseEnabled false lets the
// pointer through to what lies beneath; a shape or bitmap hands its hits to its container.
Hit findTarget(DisplayObject& obj, double px, double py) {
  if (!obj.visible() || obj.isMask()) return {};
  const Matrix m = obj.transformMatrix();
  if (!m.isInvertible()) return {};  // scaled to nothing
  // From here on the point is in the object's own space, which is the parent space its children
  // expect.
  Point l = m.inverted().transformPoint({px, py});
  if (!obj.maskAllows(l.x, l.y)) return {};
  if (auto* c = dynamic_cast<DisplayObjectContainer*>(&obj)) {
    const auto& children = c->children();
    // Goes from the last child to the first, so where children overlap the later one wins.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      Hit h = findTarget(**it, l.x, l.y);
      if (!h.hit) continue;
      // With mouseChildren off the container takes the hit for its children. If it is disabled
      // too, the search leaves it at once, without testing its own drawing.
      if (!c->mouseChildren()) return c->mouseEnabled() ? Hit{true, c} : Hit{};
      if (h.target) return h;
      // A hit without a target goes to this container; if that is disabled, the loop tries the
      // children further beneath.
      if (c->mouseEnabled()) return {true, c};
    }
  }
  if (!obj.hitTestSelf(l.x, l.y)) return {};
  if (!obj.isInteractive()) return {true, nullptr};
  return obj.mouseEnabled() ? Hit{true, &obj} : Hit{};
}
}  // namespace

Stage::Stage(int width, int height) : width_(width), height_(height) {
  setName("stage");
  onStage_ = true;
}

void Stage::setSize(int width, int height) {
  if (width == width_ && height == height_) return;
  width_ = width, height_ = height;
  invalidate();
  dispatchEvent("resize");
}

void Stage::setQuality(StageQuality q) {
  if (q == quality_) return;
  quality_ = q;
  invalidate();
}

void Stage::setColor(std::uint32_t rgb) {
  if (rgb == color_) return;
  color_ = rgb;
  invalidate();
}

double Stage::frameRate() const { return Scheduler::kFrameRate; }

void Stage::setFocus(const std::shared_ptr<DisplayObject>& object) {
  auto old = focus_.lock();
  // Stored before the events go out, so a listener that asks for the focus sees the new object.
  focus_ = object;
  if (old == object) return;
  if (old) old->dispatchEvent(FOCUS_OUT);
  if (object) object->dispatchEvent(FOCUS_IN);
}

std::shared_ptr<DisplayObject> Stage::focus() const {
  auto f = focus_.lock();
  // An object taken off the stage stays stored but is not reported, so keys go to the stage
  // meanwhile.
  return f && f->stage() == this ? f : nullptr;
}

DisplayObject* Stage::hitTarget(double x, double y) {
  Hit h = findTarget(*this, x, y);
  return h.target ? h.target : this;
}

std::shared_ptr<DisplayObject> Stage::targetAt(double x, double y) {
  DisplayObject* t = hitTarget(x, y);
  auto shared = t->weak_from_this().lock();
  // An object not owned by a shared pointer cannot be locked, so the stage stands in. The stage
  // itself must be owned by one, or shared_from_this() throws.
  return shared ? shared : std::static_pointer_cast<DisplayObject>(shared_from_this());
}

void Stage::send(const std::shared_ptr<DisplayObject>& target, const char* type, double x, double y,
                 DisplayObject* related, int delta) {
  if (!target) return;
  MouseEvent e(type, x, y, pressed_, delta);
  Point l = target->globalToLocal({x, y});
  e.localX = l.x, e.localY = l.y;
  e.relatedObject = related;
  target->dispatchEvent(e);
}

void Stage::moveOverTo(const std::shared_ptr<DisplayObject>& target, double x, double y) {
  auto old = overTarget_.lock();
  if (old == target) return;
  // Updated before sending, so a listener that feeds in more pointer input compares against the
  // new target.
  overTarget_ = target;
  if (old) send(old, MouseEvent::MOUSE_OUT, x, y, target.get());
  if (target) send(target, MouseEvent::MOUSE_OVER, x, y, old.get());
}

void Stage::pointerDown(double x, double y) {
  pressed_ = true;
  mouseX_ = x, mouseY_ = y;
  auto t = targetAt(x, y);
  pressTarget_ = t;
  moveOverTo(t, x, y);
  send(t, MouseEvent::MOUSE_DOWN, x, y);
}

void Stage::pointerMove(double x, double y) {
  if (!pressed_) return;  // no finger, no pointer: hovering reports nothing
  mouseX_ = x, mouseY_ = y;
  auto t = targetAt(x, y);
  moveOverTo(t, x, y);
  send(t, MouseEvent::MOUSE_MOVE, x, y);
}

void Stage::pointerUp(double x, double y) {
  if (!pressed_) return;
  // Cleared before sending, so mouseUp and click both carry buttonDown false.
  pressed_ = false;
  mouseX_ = x, mouseY_ = y;
  auto t = targetAt(x, y);
  auto pressed = pressTarget_.lock();
  // The local copy holds the pressed object until the click is decided; resetting the member first
  // means a press begun by a mouseUp listener is not wiped.
  pressTarget_.reset();
  send(t, MouseEvent::MOUSE_UP, x, y);
  // Press and release must find the same object: pressing A and releasing over B sends B a mouseUp
  // and no click.
  if (pressed && pressed == t) send(t, MouseEvent::CLICK, x, y);
  moveOverTo(nullptr, x, y);  // the finger is lifted off whatever it was on
}

void Stage::pointerWheel(double x, double y, int delta) { send(targetAt(x, y), MouseEvent::MOUSE_WHEEL, x, y, nullptr, delta); }

bool Stage::sendKey(const char* type, std::uint32_t keyCode) {
  std::shared_ptr<DisplayObject> target = focus();
  if (!target) target = std::static_pointer_cast<DisplayObject>(shared_from_this());
  KeyboardEvent e(type, keyCode);
  target->dispatchEvent(e);
  return e.defaultPrevented;
}

bool Stage::keyDown(std::uint32_t keyCode) { return sendKey(KeyboardEvent::KEY_DOWN, keyCode); }
bool Stage::keyUp(std::uint32_t keyCode) { return sendKey(KeyboardEvent::KEY_UP, keyCode); }

void Stage::renderStage(cairo_t* cr) {
  RenderState state;
  state.quality = quality_;
  renderContent(cr, state);
}

}  // namespace rt
