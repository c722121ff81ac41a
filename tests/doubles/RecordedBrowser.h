#pragma once
#include <string>
#include <vector>

#include "runtime/net/NavigateToURL.h"

namespace lexmoor::test {

// Stands in for xdg-open while it lives: records each argument vector instead of starting it.
class RecordedBrowser {
 public:
  RecordedBrowser() {
    rt::setBrowserLauncher([this](const std::vector<std::string>& argv) {
      launched.push_back(argv);
      return true;
    });
  }
  ~RecordedBrowser() { rt::setBrowserLauncher({}); }
  RecordedBrowser(const RecordedBrowser&) = delete;
  RecordedBrowser& operator=(const RecordedBrowser&) = delete;

  std::vector<std::vector<std::string>> launched;
};

}  // namespace lexmoor::test
