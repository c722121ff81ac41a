#pragma once
#include <string>
#include <vector>

#include "runtime/events/EventDispatcher.h"

namespace rt {

// The application's life cycle as the host sees it: "activate" when it comes to the front,
// "deactivate" when it goes to the background (or is about to close), "exiting" just before a
// clean exit. Each change is reported once: a second deactivate in a row is not sent again.
class NativeApplication : public EventDispatcher {
 public:
  static NativeApplication& instance();

  const std::vector<std::string>& arguments() const { return arguments_; }
  void setArguments(std::vector<std::string> args) { arguments_ = std::move(args); }
  bool isActive() const { return active_; }

  void activate();
  void deactivate();
  void exit();
  bool isExiting() const { return exiting_; }

  // A fresh start for a new host: active, no listeners, no arguments.
  void reset();

 private:
  NativeApplication() = default;
  std::vector<std::string> arguments_;
  bool active_ = true;
  bool exiting_ = false;
};

}  // namespace rt
