#pragma once
#include <functional>

namespace lexmoor::test {

// Steps the scheduler (without moving the virtual clock) until done() holds, waiting on the
// network in between. The real-time guard only stops a broken test from hanging; false then.
bool pumpUntil(const std::function<bool()>& done, int guardMs = 10000);

}  // namespace lexmoor::test
