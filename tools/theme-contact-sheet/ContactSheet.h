#pragma once
#include <memory>
#include <string>

namespace rt {
class BitmapData;
}

namespace lexmoor {

struct ThemeEntry;

// One theme in one screen class as the game screen shows it, with a sample puzzle on it:
// background, found lines, letters, over layer, tool bar with stopwatch, word list.
class ContactSheet {
 public:
  struct ScreenClass {
    const char* name;  // "1136", "960", "1067"
    int height;
    int rows;
    bool isIPHONE5, oldScreen;
  };
  static const ScreenClass kClasses[3];

  // pressed shows the buttons' second frame.
  static std::shared_ptr<rt::BitmapData> render(const ThemeEntry& theme, const ScreenClass& screen, bool pressed);
  static bool writePng(const rt::BitmapData& picture, const std::string& path);
};

}  // namespace lexmoor
