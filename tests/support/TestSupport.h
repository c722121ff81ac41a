#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "runtime/time/Clock.h"

namespace lexmoor::test {

// A fresh store folder, a virtual clock, a seeded random source and a quiet trace per test.
class RuntimeFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string storeFolder() const { return folder_.string(); }
  // What another run of the game would read from the store under that name (null when none).
  nlohmann::json storedState(const std::string& name) const;
  std::shared_ptr<rt::VirtualClock> clock;

 private:
  std::filesystem::path folder_;
};

std::filesystem::path makeTempFolder(const std::string& prefix);

}  // namespace lexmoor::test
