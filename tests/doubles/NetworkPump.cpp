/*
 * Alternates short network waits with scheduler steps; done() is tested before the deadline, so a
 * condition already met returns true at once.
 */
#include "doubles/NetworkPump.h"

#include <chrono>

#include "runtime/net/HttpClient.h"
#include "runtime/time/Scheduler.h"

namespace lexmoor::test {

bool pumpUntil(const std::function<bool()>& done, int guardMs) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(guardMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    rt::HttpClient::instance().waitForActivity(5);
    rt::Scheduler::instance().step();
  }
  return true;
}

}  // namespace lexmoor::test
