#pragma once
#include <memory>

namespace rt {
class Stage;
}

namespace lexmoor {

class Vocabulary;

// Start-up statics that the rest of the game reads: stage, screen class, design size, word list.
class LexmoorMain {
 public:
  static inline rt::Stage* astage = nullptr;
  static inline bool isIPHONE5 = false;
  static inline double screenWidthOrig = 640;
  static inline double screenHeightOrig = 960;
  static inline Vocabulary* voc = nullptr;
};

}  // namespace lexmoor
