/*
 * Declares the controller that owns the screens, the dimmers, the saved game and the data of the
 * current puzzle. Make it with make_shared, call construct, then put it on the stage, which starts
 * the first puzzle. Until construct has run the screen getters return null, and menu() stays null
 * until doInit. The screen state is static, so it can be read without a controller, and the
 * constructor resets it.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "games/lexmoor/SavedGame.h"
#include "runtime/display/MovieClip.h"

namespace rt {
class Event;
class Sprite;
class Timer;
class Tween;
}  // namespace rt

namespace lexmoor {

class CalcWindow;
class GestureArm;
class StoryPrompt;
class HelpScreen;
class NewGameScreen;
class RateScreen;
class ResultsDialog;
class MainContextMenu;
class OverBlur;
class Interstitial;
class Menu;
class NewHighScore;
class SceneReduction;
class SearchTable;
class Settings;
class Statistics;
class ToolPanel;
class WordMemories;

// The game's controller: holds the puzzle view, the dimmers and every screen, and the screen state.
class Lexmoor : public rt::MovieClip {
 public:
  // Besides the two playable states, the code tests for "calculating", "overblur" and
  // "mainContext". Compared as plain text, so a misspelt value would simply match nothing.
  static inline std::string menuStatus = "inGame";
  // True from gameEnd until the next finishCreation; saveGame writes nothing in between.
  static inline bool finishedGame = false;
  static inline std::string specialLanguage;  // "", "hebrew", "arabic", "greek" or "russian"
  static inline bool r2LeftConsider = false;
  // The puzzle takes the finger only in play and on the main screen.
  static bool playable() { return menuStatus == "inGame" || menuStatus == "mainScreen"; }

  // The design size and the container to keep above the puzzle view.
  Lexmoor(double designWidth, double designHeight, std::shared_ptr<rt::DisplayObjectContainer> keepOnTop);
  // Defined in the .cpp, because destroying the unique_ptr members needs the full types that are
  // only declared here.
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
  // Returns the same object as highScore().
  std::shared_ptr<NewHighScore> finhighScore() const { return facebookScore; }
  unsigned puzzleWidth() const { return puzzleWidth_; }
  unsigned puzzleHeight() const { return puzzleHeight_; }
  const std::vector<std::vector<std::string>>& table() const { return table_; }
  const std::vector<std::string>& wordsPlaced() const { return wordsPlaced_; }
  const std::shared_ptr<OverBlur>& overBlur() const { return overBlur_; }
  const std::vector<std::string>& tableWordsPlaced() const { return tableWordsPlaced_; }
  const std::vector<WordPlace>& wordsPlaceInfo() const { return wordsPlaceInfo_; }
  double timeLimit() const { return timeLimit_; }
  const std::shared_ptr<rt::Sprite>& puzzleView() const { return puzzleView_; }
  bool gameStarted() const { return gameStarted_; }
  int shownPuzzles() const { return casee_; }

  std::shared_ptr<NewHighScore> facebookScore;
  std::shared_ptr<Statistics> stasi;
  // fader lies under the dialogs and the context menu, topFader under the calculating window,
  // topFader2 under the score story and topFader3 under the tournament story.
  std::shared_ptr<rt::Sprite> fader, topFader, topFader2, topFader3;

  // Life cycle.
  void focusIn(rt::Event* event = nullptr);
  void focusOut(rt::Event* event = nullptr);
  // Meant to run once, on the first "addedToStage"; it makes the menu, sets the grid size and
  // starts a puzzle.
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
  // Does nothing when the window is not on display, so it may be called twice for one puzzle.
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
  // contin is true for a puzzle loaded from the store: solved words, grid status and time are then
  // restored as well.
  void finishCreation(bool contin = false);
  void pauseIt(rt::Event* event = nullptr);
  // Also handles SearchTable::DONE, and leads to the results once the dimmer has faded in.
  void gameEnd(rt::Event* event = nullptr);
  // Asks for a new puzzle, unless one is already being built.
  void replay();
  void showFacebookScoreStory(double place);
  void showFacebookTournamentStory(double place);

  // Whether the start / continue overlay covers the puzzle now.
  bool overlayShown() const;
  // Starts a fade of a dimmer's alpha in its one slot; hides the dimmer at 0 when asked.
  std::shared_ptr<rt::Tween> fadeDimmer(const std::shared_ptr<rt::Sprite>& dimmer, double to, double seconds,
                                        bool hideAtEnd);

 private:
  std::shared_ptr<rt::Sprite> makeDimmer() const;
  // Both slots are taken by reference and must be members: the closing listener uses slot long
  // after this call has returned.
  void showStoryPrompt(std::shared_ptr<StoryPrompt>& slot, std::shared_ptr<rt::Sprite>& layerSlot,
                       std::shared_ptr<StoryPrompt> prompt);
  std::shared_ptr<StoryPrompt> scoreStory_, tournamentStory_;
  void prepareWords();
  void calculateTableOld();
  void stackPuzzleLayers();
  void coverWithOverlay(int type);
  void showOnDimmer(const std::shared_ptr<rt::DisplayObject>& dialog, double fadeSeconds, double scale);
  void placeOnDimmer(const std::shared_ptr<rt::DisplayObject>& dialog, double scale);
  // At scale, centred on the design, above everything.
  void centreOnTop(const std::shared_ptr<rt::DisplayObject>& dialog, double scale);
  void onTop(const std::shared_ptr<rt::DisplayObject>& child);
  void adaptBackground();
  void replayTick();
  bool overlayWaits() const;
  void placeContextMenu();
  // Defined in the .cpp, so it can be used only there.
  template <typename Dialog>
  std::shared_ptr<Dialog> makeForOneShowing(std::shared_ptr<Dialog>& slot, const char* closingEvent);
  template <typename Dialog>
  void openForOneShowing(std::shared_ptr<Dialog>& slot, const char* closingEvent, double fadeSeconds, double scale);
  void endTutorial();
  void showResults();

  double designWidth_, designHeight_;
  std::shared_ptr<rt::DisplayObjectContainer> keepOnTop_;
  std::shared_ptr<Settings> settings_;
  std::shared_ptr<ToolPanel> myTools_;
  std::shared_ptr<SearchTable> searchTable_;
  std::shared_ptr<Menu> menu_;
  std::shared_ptr<CalcWindow> calcWindow_;
  std::shared_ptr<OverBlur> overBlur_;
  std::shared_ptr<MainContextMenu> contextMenu_;
  std::shared_ptr<GestureArm> gestureArm_;
  // 0 while no tutorial tap is awaited.
  rt::ListenerId tutorialTap_ = 0;
  std::shared_ptr<NewGameScreen> newGameScreen_;
  std::shared_ptr<RateScreen> rateScreen_;
  std::shared_ptr<ResultsDialog> results_;
  std::shared_ptr<HelpScreen> helpScreen_;
  std::shared_ptr<Interstitial> interstitial_;
  std::shared_ptr<rt::Sprite> puzzleView_;
  std::unique_ptr<SavedGame> savedGame_;
  std::unique_ptr<WordMemories> memories_;
  // toCalc_ delays the generator by one tick; checkReplay_ polls after a replay until the puzzle
  // is ready.
  std::unique_ptr<rt::Timer> toCalc_, checkReplay_;
  std::unique_ptr<SceneReduction> reduction_;

  unsigned puzzleWidth_ = 10, puzzleHeight_ = 9;
  int placeWords_ = 15;
  // The words offered to the generator, as shown in the list and as written in the grid.
  std::vector<std::string> saveWords_, saveTableWords_;
  std::vector<std::vector<std::string>> table_;
  // Parallel with wordsPlaceInfo_: index i is the same word in all three, so any sorting or
  // removal must treat them together.
  std::vector<std::string> wordsPlaced_, tableWordsPlaced_;
  std::vector<WordPlace> wordsPlaceInfo_;
  // Filled by loadSavedGame(true) and emptied by finishCreation, so it holds a value only while a
  // saved puzzle is being restored.
  std::optional<SavedPuzzle> resumed_;
  double timeLimit_ = 0;
  int direction_ = 0;
  // Set at the end of the first finishCreation and not cleared again; before that, focusOut saves
  // nothing.
  bool gameStarted_ = false;
  // Lets only the first createGame look for a saved puzzle and show the interstitial.
  bool firstRun_ = true;
  bool initialized_ = false;
  // Puzzles laid out so far, resumed ones included; it decides when the rating prompt starts.
  int casee_ = 0;
};

}  // namespace lexmoor
