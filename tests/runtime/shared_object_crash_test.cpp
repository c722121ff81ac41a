#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "runtime/store/SharedObject.h"
#include "support/TestSupport.h"

namespace {
using nlohmann::json;

constexpr int kObjects = 8;
constexpr int kFill = 300;

// Every element of a written payload carries its round, so a torn write shows as a mix.
json payloadOf(int round) { return json::array({round, json(std::vector<int>(kFill, round))}); }

[[noreturn]] void writeForever(const std::string& folder, int readyFd) {
  rt::SharedObject::setStoreFolder(folder);
  for (int round = 1;; ++round) {
    for (int i = 0; i < kObjects; ++i) {
      auto so = rt::SharedObject::getLocal("crash" + std::to_string(i));
      so->data["state"] = payloadOf(round);
      so->flush();
    }
    if (round == 20) {
      char c = 1;
      if (write(readyFd, &c, 1) != 1) _exit(3);
    }
  }
}

class SharedObjectCrashTest : public lexmoor::test::RuntimeFixture {};

TEST_F(SharedObjectCrashTest, KilledWriterLeavesEveryObjectWholeAtItsOldOrNewValue) {
  rt::SharedObject::closeStore();
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) writeForever(storeFolder(), fds[1]);
  char c = 0;
  ASSERT_EQ(read(fds[0], &c, 1), 1);  // the writer is well under way
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(fds[0]);
  close(fds[1]);

  rt::SharedObject::setStoreFolder(storeFolder());
  int lowest = 1 << 30, highest = 0;
  for (int i = 0; i < kObjects; ++i) {
    json state = rt::SharedObject::getLocal("crash" + std::to_string(i))->data["state"];
    ASSERT_TRUE(state.is_array()) << i;
    int round = state[0].get<int>();
    EXPECT_EQ(state, payloadOf(round)) << "object " << i << " is torn";
    lowest = std::min(lowest, round);
    highest = std::max(highest, round);
  }
  // Objects are flushed one after another, so they differ by at most the round in progress.
  EXPECT_GE(lowest, 20);
  EXPECT_LE(highest - lowest, 1);
}

}  // namespace
