#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace rt {

class EventDispatcher;

enum class EventPhase { Capturing = 1, AtTarget = 2, Bubbling = 3 };

// A named event with an optional JSON payload; pointer and key events derive from it.
class Event {
 public:
  explicit Event(std::string type, nlohmann::json data = {}, bool bubbles = false)
      : type(std::move(type)), data(std::move(data)), bubbles(bubbles) {}
  virtual ~Event() = default;

  std::string type;
  nlohmann::json data;
  bool bubbles = false;
  EventPhase phase = EventPhase::AtTarget;
  EventDispatcher* target = nullptr;
  EventDispatcher* currentTarget = nullptr;

  void stopPropagation() { propagationStopped = true; }
  void stopImmediatePropagation() { propagationStopped = immediateStopped = true; }
  bool propagationStopped = false;
  bool immediateStopped = false;
};

using ListenerId = std::uint64_t;
using Listener = std::function<void(Event&)>;

// Listeners run in registration order; adding or removing listeners during a dispatch is safe.
// An exception that escapes a listener is traced and the dispatch goes on.
class EventDispatcher {
 public:
  EventDispatcher() = default;
  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;
  virtual ~EventDispatcher() { *alive_ = false; }

  virtual ListenerId addEventListener(const std::string& type, Listener listener, bool useCapture = false);
  void removeEventListener(ListenerId id);
  void removeEventListeners(const std::string& type);
  void removeAllEventListeners();
  bool hasEventListener(const std::string& type) const;

  // Dispatches at this object only (display objects add capture and bubble around it).
  virtual bool dispatchEvent(Event& event);
  bool dispatchEvent(const std::string& type, nlohmann::json data = {});

  // Runs this object's listeners for the event's current phase.
  void invokeListeners(Event& event, bool capturePhase);

  // Turns false when the object is destroyed: code that dispatches checks it before going on,
  // since a listener may destroy the object that dispatched.
  std::shared_ptr<const bool> aliveToken() const { return alive_; }

 private:
  struct Entry {
    ListenerId id;
    std::string type;
    bool capture;
    std::shared_ptr<Listener> fn;
  };
  std::vector<Entry> entries_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace rt
