#pragma once
#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "games/lexmoor/SelectionGeometry.h"
#include "runtime/display/Sprite.h"

namespace rt {
class Bitmap;
class BitmapData;
class MovieClip;
class Shape;
class Sound;
class Stage;
}  // namespace rt

namespace lexmoor {

class Lexmoor;
class TableCell;

// The letter grid: renders the letters and the found lines, turns touches into straight
// selections, accepts the hidden words, gives hints, and says "done" after the last word.
class SearchTable : public rt::Sprite {
 public:
  static constexpr const char* DONE = "done";
  using Line = std::array<int, 4>;  // start column, start row, end column, end row

  explicit SearchTable(Lexmoor& controller);
  ~SearchTable() override;

  void initialize(int direction);
  // [found, clicks, hints, lines, difficulty, language].
  nlohmann::json status() const;
  // Restores a saved puzzle after initialize; entry [6] lists the grid forms already found.
  void setStatus(const nlohmann::json& status);

  const std::string& diff() const { return myDiff_; }
  const std::string& lang() const { return myLang_; }
  double playerClicks() const { return clicks_; }
  int playerSolved() const { return playerSolved_; }
  int hintsUsed() const { return hintsUsed_; }
  std::vector<int> statistics() const { return {playerSolved_, hintsUsed_}; }
  const std::vector<Line>& lines() const { return lines_; }
  bool isFound(int index) const { return shownWords_.count(index) > 0; }
  bool hintShown() const;
  // The live selection's layer (tinted in the theme's selection colour).
  const std::shared_ptr<rt::Sprite>& selectionLayer() const { return selectTop_; }

  void showHint();
  void refresh();

  int lasthint = -1;

 private:
  struct Selection {
    GridCell start, end;
  };
  enum class Style { Solid, Soft };

  void drawTable();
  void mouseDown(rt::Event& event);
  void mouseMoved();
  void mouseUp(bool released);
  void checkInfo();
  std::string readLetters() const;
  int matchOf(const std::string& letters) const;
  void accept(int index, const std::string& letters);
  void endSolutionWord(const std::string& letters);
  void weAreFinished();
  void stopFrames();
  void unsetSelection();
  void tintSelection();
  void drawSelection(Style style);
  void addLineLayer(GridPoint from, GridPoint to);
  void redraw();
  void redrawLinesWithin(const rt::Rectangle& area);
  void removeLinse();
  std::optional<GridPoint> fingerInGrid() const;
  SelectionGeometry geometry() const;

  Lexmoor& controller_;
  std::vector<std::shared_ptr<TableCell>> grid_;
  std::shared_ptr<rt::Sprite> cellSprite_, solved_, leftHand_, selectTop_;
  std::shared_ptr<rt::Shape> select_;
  std::shared_ptr<rt::BitmapData> linesData_, cellsData_;
  std::shared_ptr<rt::Bitmap> myBitmap_, cellsBitmap_;
  std::shared_ptr<rt::MovieClip> linse_;
  std::shared_ptr<rt::Sound> successSound_;

  int playerSolved_ = 0;
  double clicks_ = 0;
  int hintsUsed_ = 0;
  std::set<int> shownWords_;
  std::vector<Line> lines_;
  std::string myDiff_ = "0", myLang_ = "en";
  std::optional<Selection> selection_;
  bool first_ = true;
  bool woosh_ = false;
  double oldCellwidth_ = -1, oldCellheight_ = -1;
  std::uint64_t frameListener_ = 0;
  std::uint64_t frameGeneration_ = 0;
  std::uint64_t stageUpListener_ = 0;
  rt::Stage* upStage_ = nullptr;
};

}  // namespace lexmoor
