#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "driver/ScenarioRunner.h"
#include "runtime/config/Config.h"
#include "runtime/store/SharedObject.h"
#include "runtime/trace/Trace.h"
#include <unistd.h>

// lexmoor-scenario SCRIPT [--out DIR] [--store DIR] [--config FILE]
// Without --store the scenario gets a fresh store folder of its own, removed afterwards. Without
// --config it runs on the built-in settings, never the player's settings file.
int main(int argc, char** argv) {
  std::string script, outDir = ".", storeDir, configFile;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if ((a == "--out" || a == "--store" || a == "--config") && i + 1 < argc) {
      (a == "--out" ? outDir : a == "--store" ? storeDir : configFile) = argv[++i];
    } else if (script.empty() && !a.starts_with("--")) {
      script = a;
    } else {
      script.clear();
      break;
    }
  }
  if (script.empty()) {
    std::fputs("usage: lexmoor-scenario SCRIPT [--out DIR] [--store DIR] [--config FILE]\n", stderr);
    return 2;
  }
  std::ifstream in(script);
  if (!in) {
    std::fprintf(stderr, "lexmoor-scenario: cannot read %s\n", script.c_str());
    return 2;
  }
  std::filesystem::path temporary;
  if (storeDir.empty()) {
    temporary = std::filesystem::temp_directory_path() / ("lexmoor-scenario-" + std::to_string(::getpid()));
    std::filesystem::remove_all(temporary);
    std::filesystem::create_directories(temporary);
    storeDir = temporary.string();
  }
  if (!configFile.empty()) rt::Config::instance().loadFile(configFile);
  rt::SharedObject::setStoreFolder(storeDir);
  int code = 0;
  {
    lexmoor::scenario::ScenarioRunner runner(outDir, std::cout, std::cerr);
    code = runner.run(in);
  }
  rt::SharedObject::closeStore();
  if (!temporary.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(temporary, ec);
  }
  return code;
}
