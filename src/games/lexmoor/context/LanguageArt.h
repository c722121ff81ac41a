#pragma once
#include <string>

namespace rt {
class DisplayObjectContainer;
}

namespace lexmoor {

// Editor art that carries one child per interface language, named by the code (or the code
// and "_mc").
struct LanguageArt {
  // Hides the seven and shows the one named `code`; an unknown code shows none.
  static void show(rt::DisplayObjectContainer& art, const std::string& code);
};

}  // namespace lexmoor
