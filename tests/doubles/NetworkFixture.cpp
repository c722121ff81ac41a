/*
 * Resets the shared settings after the base class's SetUp and again before its TearDown.
 */
#include "doubles/NetworkFixture.h"

#include "runtime/config/Config.h"

namespace lexmoor::test {

void NetworkFixture::SetUp() {
  RuntimeFixture::SetUp();
  rt::Config::instance().resetToBuiltIns();
}

void NetworkFixture::TearDown() {
  rt::Config::instance().resetToBuiltIns();
  RuntimeFixture::TearDown();
}

}  // namespace lexmoor::test
