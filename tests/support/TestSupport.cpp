/*
 * Isolates tests that share the runtime's process-wide store, clock and random source: SetUp
 * replaces them for each test, and TearDown closes the store before deleting its folder.
 */
#include "support/TestSupport.h"

#include <unistd.h>

#include <atomic>

#include "runtime/store/SharedObject.h"
#include "runtime/time/Random.h"
#include "runtime/time/Scheduler.h"
#include "runtime/trace/Trace.h"

namespace lexmoor::test {

// The process id separates test programs running at once, the counter separates calls within one.
// Leftovers under the same name are deleted first.
std::filesystem::path makeTempFolder(const std::string& prefix) {
  static std::atomic<int> counter{0};
  auto path = std::filesystem::temp_directory_path() /
              (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(path);
  return path;
}

void RuntimeFixture::SetUp() {
  rt::setTraceQuiet(true);
  folder_ = makeTempFolder("lexmoor-test");
  rt::SharedObject::setStoreFolder(folder_.string());
  clock = rt::Scheduler::installVirtual();
  rt::Random::seed(12345);
}

nlohmann::json RuntimeFixture::storedState(const std::string& name) const {
  // Reopening the store makes the state come from the folder, not from what is already open.
  rt::SharedObject::closeStore();
  rt::SharedObject::setStoreFolder(storeFolder());
  auto object = rt::SharedObject::getLocal(name);
  return object->state();
}

void RuntimeFixture::TearDown() {
  rt::SharedObject::closeStore();
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

}  // namespace lexmoor::test
