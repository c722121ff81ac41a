#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/art/SymbolDocument.h"
#include "runtime/display/MovieClip.h"

namespace rt {

// The symbols compiled in from assets/art/, looked up by file name without ".svg"
// (subfolders only sort the files).
class Symbols {
 public:
  static std::vector<std::string> names();  // sorted
  static bool exists(const std::string& name);
  // Parsed once and kept; an unknown name throws SymbolError.
  static std::shared_ptr<const SymbolDocument> document(const std::string& name);
  // A new instance of the symbol, stopped on frame 1: named groups are clips reachable by
  // getChildByName, texts are TextFields, everything else is art. Throws SymbolError.
  static std::shared_ptr<MovieClip> create(const std::string& name);
};

}  // namespace rt
