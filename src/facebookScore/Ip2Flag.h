#pragma once
#include <array>
#include <optional>
#include <string>

namespace rt {
class MovieClip;
}

namespace lexmoor {

// Country code to frame of the flag clip.
class Ip2Flag {
 public:
  // Lower-case codes in the order of the flag clip's frames: index i is frame i + 1.
  static const std::array<const char*, 242> posInCode;

  // The frame (from 1) of a code in any letter case; none for a code outside the table.
  static std::optional<int> frameOf(const std::string& code);
  // Shows the code's flag on the clip, or hides the clip.
  static void adjustFlag(const std::string& code, rt::MovieClip& flag);
};

}  // namespace lexmoor
