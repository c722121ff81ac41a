/*
 * Keeps listeners in a list in order of registration and calls those that match an event's type
 * and phase. A dispatch works from a snapshot of ids and looks each one up again before calling
 * it, so the list may change meanwhile. Exceptions are traced rather than passed to the caller.
 */
#include "runtime/events/EventDispatcher.h"

#include <algorithm>
#include <exception>

#include "runtime/trace/Trace.h"

namespace rt {
namespace {
ListenerId nextListenerId() {
  // One counter serves all dispatchers, so an id given to the wrong one removes nothing. Ids start
  // at 1.
  static ListenerId next = 0;
  return ++next;
}
}  // namespace

ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener, bool useCapture) {
  ListenerId id = nextListenerId();
  entries_.push_back({id, type, useCapture, std::make_shared<Listener>(std::move(listener))});
  return id;
}

void EventDispatcher::removeEventListener(ListenerId id) {
  std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
}

void EventDispatcher::removeEventListeners(const std::string& type) {
  std::erase_if(entries_, [&](const Entry& e) { return e.type == type; });
}

void EventDispatcher::removeAllEventListeners() { entries_.clear(); }

bool EventDispatcher::hasEventListener(const std::string& type) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.type == type; });
}

void EventDispatcher::invokeListeners(Event& event, bool capturePhase) {
  // Snapshot ids so that listeners may add or remove listeners (or destroy display objects) safely.
  std::vector<ListenerId> ids;
  // Listeners added during the dispatch are not in the snapshot and first run at the next one.
  for (const auto& e : entries_)
    if (e.type == event.type && e.capture == capturePhase) ids.push_back(e.id);
  // A local copy of the token outlives this object, so the check below stays valid after a
  // listener destroys it.
  auto alive = alive_;
  for (ListenerId id : ids) {
    if (!*alive) return;
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == entries_.end()) continue;  // removed during this dispatch
    // Sharing ownership keeps the function alive while it runs, even if it removes itself.
    std::shared_ptr<Listener> fn = it->fn;
    event.currentTarget = this;
    try {
      (*fn)(event);
    } catch (const std::exception& ex) {
      trace("error in listener for '", event.type, "': ", ex.what());
    } catch (...) {
      trace("error in listener for '", event.type, "'");
    }
    if (event.immediateStopped) break;
  }
}

bool EventDispatcher::dispatchEvent(Event& event) {
  // A target that is already set is kept, so an event passed on still names its first receiver.
  if (!event.target) event.target = this;
  event.phase = EventPhase::AtTarget;
  invokeListeners(event, false);
  return true;
}

bool EventDispatcher::dispatchEvent(const std::string& type, nlohmann::json data) {
  Event event(type, std::move(data));
  return dispatchEvent(event);
}

}  // namespace rt
