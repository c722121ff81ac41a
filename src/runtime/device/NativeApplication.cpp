/*
 * Tracks whether the one application is active or exiting and dispatches an event on each change.
 * After exit, the other transitions do nothing until reset.
 */
#include "runtime/device/NativeApplication.h"

namespace rt {

NativeApplication& NativeApplication::instance() {
  static NativeApplication app;
  return app;
}

void NativeApplication::activate() {
  if (active_ || exiting_) return;
  active_ = true;
  dispatchEvent("activate");
}

void NativeApplication::deactivate() {
  if (!active_ || exiting_) return;
  active_ = false;
  dispatchEvent("deactivate");
}

void NativeApplication::exit() {
  if (exiting_) return;
  // Has to come before exiting_ is set, or deactivate would return early.
  deactivate();  // whatever a deactivation saves is saved before the end
  exiting_ = true;
  dispatchEvent("exiting");
}

void NativeApplication::reset() {
  removeAllEventListeners();
  arguments_.clear();
  active_ = true;
  exiting_ = false;
}

}  // namespace rt
