// Checks the word lists: check-vocabularies [--require-all] [--quiet] [folder or file ...]
// With no paths it checks the lists of the source tree. Exit status 1 when any list fails.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "ListPlan.h"
#include "VocabularyChecker.h"

namespace fs = std::filesystem;

// Collects the paths first, checks each file on its own, and last compares the stems it has read
// with the known plans. Warnings are counted but leave the exit status at 0.
int main(int argc, char** argv) {
  bool requireAll = false, quiet = false;
  std::vector<fs::path> inputs;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--require-all") {
      requireAll = true;
    } else if (arg == "--quiet") {
      quiet = true;
    } else if (arg.starts_with("-")) {  // --help, -h or an unknown option
      // Help that was asked for goes to standard output with status 0; an unknown option goes to
      // standard error with status 2. Either ends the run before a list is read.
      const bool asked = arg == "--help" || arg == "-h";
      (asked ? std::cout : std::cerr) << "usage: " << argv[0] << " [--require-all] [--quiet] [folder or file ...]\n";
      return asked ? 0 : 2;
    } else {
      inputs.emplace_back(arg);
    }
  }
  if (inputs.empty()) inputs.emplace_back(fs::path(LEXMOOR_SOURCE_DIR) / "assets" / "vocabularies");

  std::vector<fs::path> files;
  for (const auto& in : inputs) {
    if (fs::is_directory(in)) {
      // Takes the .txt files directly in the folder, not those in subfolders. A file named on the
      // command line is taken whatever its extension.
      for (const auto& e : fs::directory_iterator(in))
        if (e.path().extension() == ".txt") files.push_back(e.path());
    } else {
      files.push_back(in);
    }
  }
  // A directory iterator promises no order; sorting keeps the report the same from run to run.
  std::sort(files.begin(), files.end());

  int errors = 0, warnings = 0;
  std::vector<std::string> found;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    // An unreadable file counts as an error, and the remaining files are still checked.
    if (!in) {
      std::cout << "error: " << file.string() << ": cannot be read\n";
      ++errors;
      continue;
    }
    std::stringstream text;
    text << in.rdbuf();
    lexmoor::tools::VocabularyChecker check(file.filename().string(), text.str());
    // Recorded even if the list has errors: the search below asks whether a file is there, not
    // whether it passed.
    found.push_back(file.stem().string());
    if (!quiet) check.printTable(std::cout);
    for (const auto& e : check.errors()) std::cout << "error: " << e << '\n';
    for (const auto& w : check.warnings()) std::cout << "warning: " << w << '\n';
    errors += static_cast<int>(check.errors().size());
    warnings += static_cast<int>(check.warnings().size());
  }
  // Goes through all plans even when a single file was named, so the others are then listed as
  // missing. That is a note unless --require-all turns it into an error.
  for (const auto& plan : lexmoor::tools::ListPlan::all()) {
    if (std::find(found.begin(), found.end(), plan.code) != found.end()) continue;
    std::cout << (requireAll ? "error: " : "note: ") << plan.code << ".txt is missing\n";
    if (requireAll) ++errors;
  }
  std::cout << files.size() << " lists checked, " << errors << " errors, " << warnings << " warnings\n";
  return errors ? 1 : 0;
}
