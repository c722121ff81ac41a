#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/display/MovieClip.h"

namespace rt {
class Bitmap;
class Event;
class SharedObject;
class Sprite;
class Timer;
class Tween;
}  // namespace rt

namespace lexmoor {

class CalcWindow;
class HelpScreen;
class Interstitial;
class MainContextMenu;
class Menu;
class NewGameScreen;
class NewHighScore;
class OverBlur;
class RateScreen;
class SearchTable;
class Settings;
class Statistics;
class ToolPanel;
class WordMemories;

// A placed word's first cell and direction code ("EE", "SS", ...).
struct WordPlace {
  int x = 0;
  int y = 0;
  std::string direction;
};

// The game's controller: holds the puzzle view, the dimmers and every screen, and the screen state.
class Lexmoor : public rt::MovieClip {
 public:
  static inline std::string menuStatus = "inGame";
  static inline bool finishedGame = false;
  static inline std::string specialLanguage;  // "", "hebrew", "arabic", "greek" or "russian"
  static inline bool r2LeftConsider = false;

  // The design size and the container to keep above the puzzle view.
  Lexmoor(double designWidth, double designHeight, std::shared_ptr<rt::DisplayObjectContainer> keepOnTop);
  ~Lexmoor() override;
  // Builds what needs shared_from_this; call once right after make_shared.
  void construct();

  double width() const { return designWidth_; }
  double height() const { return designHeight_; }

  std::shared_ptr<ToolPanel> myTools() const { return myTools_; }
  std::shared_ptr<SearchTable> searchTable() const { return searchTable_; }
  std::shared_ptr<Menu> menu() const { return menu_; }
  std::shared_ptr<Settings> settingsScreen() const { return settings_; }
  std::shared_ptr<NewHighScore> highScore() const { return facebookScore; }
  std::shared_ptr<NewHighScore> finhighScore() const { return facebookScore; }
  unsigned puzzleWidth() const { return puzzleWidth_; }
  unsigned puzzleHeight() const { return puzzleHeight_; }
  const std::vector<std::vector<std::string>>& table() const { return table_; }
  const std::vector<std::string>& wordsPlaced() const { return wordsPlaced_; }
  const std::vector<std::string>& tableWordsPlaced() const { return tableWordsPlaced_; }
  const std::vector<WordPlace>& wordsPlaceInfo() const { return wordsPlaceInfo_; }
  double timeLimit() const { return timeLimit_; }

  std::shared_ptr<NewHighScore> facebookScore;
  std::shared_ptr<Statistics> stasi;
  std::shared_ptr<rt::DisplayObject> fader, topFader, topFader2, topFader3;

  // Life cycle.
  void focusIn(rt::Event* event = nullptr);
  void focusOut(rt::Event* event = nullptr);
  void doInit();

  // Navigation.
  void showNewGameScreen(rt::Event* event = nullptr);
  void showRateScreen();
  void showHelp();
  void showSettings();
  void showStatistics(rt::Event* event = nullptr);
  void showHighScore();
  void mainScreen(bool noFade = false);
  void showCalcScreen();
  void closeCalcScreen();
  void hideTopFader();
  void showContext();
  void closeContext(rt::Event* event = nullptr);
  void showContextInfo();
  void reduceAllExceptMeOnTop(const std::shared_ptr<rt::DisplayObject>& me);
  void restoreReduceMeOnTop(const std::shared_ptr<rt::DisplayObject>& me);
  bool isReduced() const;

  // The puzzle cycle.
  void createGame();
  bool loadSavedGame(bool cond = false);
  void saveGame();
  void finishCreation(bool contin = false);
  void pauseIt(rt::Event* event = nullptr);
  void gameEnd(rt::Event* event = nullptr);
  void replay();
  void showFacebookScoreStory(double place);
  void showFacebookTournamentStory(double place);

 private:
  double designWidth_, designHeight_;
  std::shared_ptr<rt::DisplayObjectContainer> keepOnTop_;
  std::shared_ptr<Settings> settings_;
  std::shared_ptr<OverBlur> overBlur_;
  std::shared_ptr<CalcWindow> calcWindow_;
  std::shared_ptr<MainContextMenu> contextMenu_;
  std::shared_ptr<ToolPanel> myTools_;
  std::shared_ptr<SearchTable> searchTable_;
  std::shared_ptr<Menu> menu_;
  std::shared_ptr<Interstitial> interstitial_;
  std::shared_ptr<rt::Sprite> puzzleView_;
  std::shared_ptr<rt::SharedObject> savedGame_;

  unsigned puzzleWidth_ = 10, puzzleHeight_ = 9;
  std::vector<std::vector<std::string>> table_;
  std::vector<std::string> wordsPlaced_, tableWordsPlaced_;
  std::vector<WordPlace> wordsPlaceInfo_;
  double timeLimit_ = 0;
  bool gameStarted_ = false;
  bool firstRun_ = true;
  int casee_ = 0;
};

}  // namespace lexmoor
