#pragma once
#include "support/TestSupport.h"

namespace lexmoor::test {

// RuntimeFixture with the settings back at their built-in values before and after each test.
class NetworkFixture : public RuntimeFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace lexmoor::test
