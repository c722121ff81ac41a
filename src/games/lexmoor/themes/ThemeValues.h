#pragma once
#include <string>
#include <vector>

namespace lexmoor {

// Where things stand in one screen class, in design pixels.
struct ThemeLayout {
  double gridX, gridY, cellWidth, cellHeight;
  double listX, listWidth, listYHard, listYOther;
  double watchX, watchY;
  double newGameX, newGameY, hintX, hintY, menuX, menuY;
  double bubbleLowerEdge;
};

struct ThemeArt {
  std::string background, newGame, hint, menu;
};

// Class-specific values that differ from the theme's common ones (negative: the common value).
struct ThemeClassValues {
  ThemeLayout layout;
  ThemeArt art;
  double watchFontSize = -1;
  double rowHeight = -1;
  int bubbleFill = -1;
  int bubbleText = -1;
};

// Everything one theme class puts into its tables.
struct ThemeValues {
  int letterColor;
  int selectionTint;
  std::vector<int> foundColors;
  double dotRadius, lineThickness, lineAlpha;
  int shadowColor;  // -1: letters carry no shadow
  int monochromeColor;
  int markerColor;
  int openTint, foundTint;
  double foundAlpha;
  double rowHeight;
  int watchTint;
  std::string watchFont;
  double watchFontSize;
  int bubbleFill, bubbleText;
  int spriteTint;
  double spriteAlpha;
  std::string successSound;
  bool flattens;
  ThemeClassValues tall, small, medium;  // 1136, 960 and 1067 classes
};

}  // namespace lexmoor
