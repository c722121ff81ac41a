#pragma once
#include <memory>
#include <string>
#include <vector>

#include "games/lexmoor/themes/ThemeValues.h"

namespace rt {
class Bitmap;
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class Sound;
}  // namespace rt

namespace lexmoor {

// Grid letters: family and size are written from the font style at every read.
struct FontSearchTable {
  std::string fontFamily;
  double fontSize = 0;
  int letterColor = 0;
  int rectColor = 0;
  double rectAlpha = 0;
};

struct SelectColorsSearchTable {
  int selectionTint = 0;
  int unusedColor = 0;
  std::vector<int> foundColors;
  double dotRadius = 0;
  double lineThickness = 0;
  double alpha = 0;
  bool shadow = false;
  int shadowColor = 0;
};

struct TimerTable {
  double x = 0, y = 0;
  int tint = 0;
  std::string fontFamily;
  double fontSize = 0;
};

struct ToolTable {
  double x = 0, y = 0;
  std::shared_ptr<rt::MovieClip> art;  // frame 1 normal, frame 2 pressed
  int spriteTint = 0;                  // hint bulb only: the found-line sprite
  double spriteAlpha = 0;
};

struct WordListTable {
  double width = 0, x = 0, y = 0;
  std::string fontFamily;
  double fontSize = 0;
  int columns = 3, rowsPerColumn = 5;
  int openTint = 0, foundTint = 0;
  double foundAlpha = 1;
  double unused10 = 0, unused11 = 0;
  double rowHeight = 27;
};

struct WordListYTable {
  double yHard = 0;   // difficulty "2"
  double yOther = 0;  // the other difficulties
};

struct InfoMessyTable {
  std::string fontFamily;
  double fontSize = 0;
  double unused = 0;
  double centerX = 0;
  double lowerEdgeY = 0;
  int fillColor = 0;
  int textColor = 0;
};

struct PointTable {
  double a = 0, b = 0;  // x, y or width, height
};

// The tables of one screen class (the plain ones serve 960 and 1136, the second set 1067).
struct ThemeClassTables {
  std::shared_ptr<rt::DisplayObject> background;  // art, or an opaque bitmap once flattened
  PointTable posSearchTable, tableCellDim;
  TimerTable timer;
  ToolTable newGameTools, menuTools, hintTools;
  WordListTable menuToolsEasy;
  WordListYTable menuToolsHard;
  InfoMessyTable infoMessy;
};

// The current look of the game screen; each theme class only fills the tables.
class ThemeInstance {
 public:
  static inline bool oldScreen = true;  // false only in the 1067 class

  virtual ~ThemeInstance();

  std::shared_ptr<rt::DisplayObject> background() const;
  const PointTable& posSearchTable() const { return tables().posSearchTable; }
  const PointTable& tableCellDim() const { return tables().tableCellDim; }
  const TimerTable& timer() const { return tables().timer; }
  const ToolTable& newGameTools() const { return tables().newGameTools; }
  const ToolTable& menuTools() const { return tables().menuTools; }
  const ToolTable& hintTools() const { return tables().hintTools; }
  const InfoMessyTable& infoMessy() const { return tables().infoMessy; }
  const WordListTable& menuToolsEasy();
  const WordListTable& menuToolsHard();
  const FontSearchTable& fontSearchTable();
  int foundColor();
  std::vector<double> specialScale() const { return {1, 1, 0}; }

  SelectColorsSearchTable selectColorsSearchTable;
  int monochromeColor = -1;
  int aMarkerColor = 0xCC6E0A;
  std::shared_ptr<rt::Sound> successSound;
  std::string successSoundName;
  std::shared_ptr<rt::Bitmap> overBackground;

  void flatenBackgrounds();
  void dispose();

  // The screen class tables in force (read by tests and the contact sheet).
  const ThemeClassTables& tables() const { return oldScreen ? _tables : _tables2; }

 protected:
  ThemeInstance() = default;
  void fill(const ThemeValues& values);

  FontSearchTable _fontSearchTable;
  ThemeClassTables _tables;   // 960 and 1136 classes
  ThemeClassTables _tables2;  // 1067 class

 private:
  ThemeClassTables& tablesInForce() { return oldScreen ? _tables : _tables2; }
  WordListTable& wordListWithFont();
  int foundInd_ = 0;
};

}  // namespace lexmoor
