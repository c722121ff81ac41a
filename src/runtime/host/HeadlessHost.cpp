/*
 * Drives a stage from code instead of from a window. Pointer calls are mapped from design to stage
 * coordinates and handed to the stage, while time passes only through the scheduler's advance. The
 * gestures are built from the same press, move, release and frame steps that a caller can use
 * singly. Looking objects up and listing them share one path syntax, with '#' and an index for
 * children without a name. Scheduler, application state and mixer are process-wide instances, so
 * hosts in one process share them.
 */
#include "runtime/host/HeadlessHost.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "runtime/device/NativeApplication.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/sound/SoundMixer.h"
#include "runtime/time/Scheduler.h"

namespace rt {

// The base is initialised before the members, so the stage already exists when the virtual clock
// is installed.
HeadlessHost::HeadlessHost(int width, int height) : Host(width, height), clock_(Scheduler::installVirtual()) {
  NativeApplication::instance().reset();
  SoundMixer::instance().setSilent(true);  // no sound device here, and tests must not need one
}

void HeadlessHost::advance(double ms) { Scheduler::instance().advance(ms); }
void HeadlessHost::frames(int n) { advance(n * Scheduler::kFrameMs); }

void HeadlessHost::down(double x, double y) {
  Point p = designToStage({x, y});
  stage_->pointerDown(p.x, p.y);
}
void HeadlessHost::move(double x, double y) {
  Point p = designToStage({x, y});
  stage_->pointerMove(p.x, p.y);
}
void HeadlessHost::up(double x, double y) {
  Point p = designToStage({x, y});
  stage_->pointerUp(p.x, p.y);
}

void HeadlessHost::tap(double x, double y) {
  down(x, y);
  frames(1);
  up(x, y);
}

void HeadlessHost::drag(double x1, double y1, double x2, double y2, double ms) {
  down(x1, y1);
  // Rounds to whole frames but takes at least one, so the division below is never by zero. A
  // duration of 2.4 frames gives 2 steps, at t = 0.5 and t = 1, and the last move lands on the end
  // point.
  const int steps = std::max(1, static_cast<int>(std::lround(ms / Scheduler::kFrameMs)));
  for (int i = 1; i <= steps; ++i) {
    frames(1);
    const double t = double(i) / steps;
    move(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
  }
  up(x2, y2);
}

bool HeadlessHost::key(std::uint32_t keyCode) {
  bool handled = stage_->keyDown(keyCode);
  stage_->keyUp(keyCode);
  return handled;
}

void HeadlessHost::deactivate() { NativeApplication::instance().deactivate(); }
void HeadlessHost::activate() { NativeApplication::instance().activate(); }

std::shared_ptr<DisplayObject> HeadlessHost::find(const std::string& path) const {
  std::shared_ptr<DisplayObject> at = stage_;
  std::string spaced = path;
  std::replace(spaced.begin(), spaced.end(), '.', '/');
  std::stringstream parts(spaced);
  std::string name;
  while (std::getline(parts, name, '/')) {
    // Leading, doubled and trailing separators give empty parts, so "/root//a" means the same as
    // "root.a", and an empty path answers the stage itself.
    if (name.empty()) continue;
    auto* container = dynamic_cast<DisplayObjectContainer*>(at.get());
    if (!container) return nullptr;
    // A lone '#' or one followed by anything but digits is looked up as an ordinary name.
    if (name.size() > 1 && name[0] == '#' && name.find_first_not_of("0123456789", 1) == std::string::npos) {
      // A number too large for any index names no child, rather than throwing.
      std::size_t index = 0;
      const auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), index);
      at = error == std::errc() && index < container->children().size() ? container->children()[index] : nullptr;
    } else {
      at = container->getChildByName(name);
    }
    if (!at) return nullptr;
  }
  return at;
}

namespace {
bool listensForFinger(const DisplayObject& o) {
  return o.hasEventListener(MouseEvent::MOUSE_DOWN) || o.hasEventListener(MouseEvent::MOUSE_UP) ||
         o.hasEventListener(MouseEvent::CLICK);
}

void collectInteractive(const DisplayObjectContainer& parent, const std::string& prefix, std::vector<std::string>& out) {
  // Shuts off the whole subtree; the parent itself has already been judged by the caller.
  if (!parent.mouseChildren()) return;
  const auto& children = parent.children();
  for (std::size_t i = 0; i < children.size(); ++i) {
    const auto& child = *children[i];
    if (!child.visible() || child.alpha() <= 0) continue;
    std::string path = prefix;
    if (!path.empty()) path += '.';
    // The index counts skipped siblings too, because find indexes the full child list.
    if (child.name().empty())
      path.append("#").append(std::to_string(i));
    else
      path += child.name();
    if (child.mouseEnabled() && listensForFinger(child)) out.push_back(path);
    if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&child)) collectInteractive(*container, path, out);
  }
}
}  // namespace

std::vector<std::string> HeadlessHost::interactivePaths() const {
  std::vector<std::string> out;
  collectInteractive(*stage_, "", out);
  return out;
}

bool HeadlessHost::writePng(const std::string& path) {
  // Brings the image up to date first, as the renderer writes whatever it drew last.
  renderer_.update(*stage_);
  return renderer_.writePng(path.c_str());
}

}  // namespace rt
