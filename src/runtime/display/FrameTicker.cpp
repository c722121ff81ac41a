#include "runtime/display/FrameTicker.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/time/Scheduler.h"
#include "runtime/trace/Trace.h"

namespace rt {
namespace {
// Never destroyed: display objects held in static storage unsubscribe as the program exits.
std::vector<DisplayObject*>& subscribers() {
  static auto* list = new std::vector<DisplayObject*>;
  return *list;
}
}  // namespace

void FrameTicker::subscribe(DisplayObject* object) {
  static bool hooked = false;
  if (!hooked) {
    Scheduler::setFrameHook(&FrameTicker::tick);
    hooked = true;
  }
  subscribers().push_back(object);
}

void FrameTicker::unsubscribe(DisplayObject* object) {
  // Only blanked here: tick() may be walking the list.
  for (auto& p : subscribers())
    if (p == object) p = nullptr;
}

void FrameTicker::tick() {
  auto& list = subscribers();
  const std::size_t n = list.size();  // objects that subscribe now start next frame
  for (std::size_t i = 0; i < n; ++i) {
    DisplayObject* p = list[i];
    if (!p) continue;
    auto alive = p->aliveToken();
    bool keep = true;
    try {
      keep = p->frameTick();
    } catch (const std::exception& e) {
      trace("error in a frame of '", *alive ? p->name() : std::string("(gone)"), "': ", e.what());
    }
    if (!*alive || list[i] != p) continue;  // destroyed or unsubscribed by its own listener
    if (!keep) {
      p->wantsFrames_ = false;
      list[i] = nullptr;
    }
  }
  std::erase(list, nullptr);
}

}  // namespace rt
