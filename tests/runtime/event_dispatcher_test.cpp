/*
 * Pins down how a dispatch behaves when listeners interfere with it: a removal takes effect at
 * once, an addition waits for a later dispatch, and an exception neither stops the remaining
 * listeners nor reaches the caller.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "runtime/events/EventDispatcher.h"
#include "runtime/trace/Trace.h"

namespace {

TEST(EventDispatcher, ListenersRunInRegistrationOrderAndRemovalDuringDispatchIsSafe) {
  rt::setTraceQuiet(true);
  rt::EventDispatcher d;
  std::string log;
  // Declared before the first listener so its lambda can capture it; the real id arrives later.
  // The second dispatch removes the same id again, which must be harmless.
  rt::ListenerId second = 0;
  d.addEventListener("x", [&](rt::Event&) {
    log += "a";
    d.removeEventListener(second);
  });
  second = d.addEventListener("x", [&](rt::Event&) { log += "b"; });
  d.addEventListener("x", [&](rt::Event&) { log += "c"; });
  d.dispatchEvent("x");
  EXPECT_EQ(log, "ac");
  d.dispatchEvent("x");
  EXPECT_EQ(log, "acac");
}

TEST(EventDispatcher, ThrowingListenerDoesNotStopTheOthers) {
  rt::setTraceQuiet(true);
  rt::EventDispatcher d;
  int after = 0;
  d.addEventListener("x", [](rt::Event&) { throw std::runtime_error("boom"); });
  d.addEventListener("x", [&](rt::Event& e) { after += e.data.value("n", 0); });
  EXPECT_NO_THROW(d.dispatchEvent("x", {{"n", 2}}));
  EXPECT_EQ(after, 2);
}

TEST(EventDispatcher, ListenerAddedDuringDispatchWaitsForTheNextOne) {
  rt::EventDispatcher d;
  int late = 0;
  d.addEventListener("x", [&](rt::Event&) { d.addEventListener("x", [&](rt::Event&) { ++late; }); });
  d.dispatchEvent("x");
  EXPECT_EQ(late, 0);
}

}  // namespace
