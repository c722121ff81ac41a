/*
 * Walks through the settings screen by tapping its rows and the choosers they open, then checks
 * three things: the live Settings values, the text on the rows and what has been stored. The
 * fixture supplies the steps: openSettings() starts the game if needed and brings the screen up,
 * tapRow() opens a chooser, choose(), ok() and back() answer it, and leave() closes the screen.
 * Some values are stored as soon as they are chosen and others only on leaving, so where a test
 * reads the store matters as much as what it reads. Several tests run their cases in one game,
 * where each case starts from the state the one before left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameScenario.h"
#include "games/FixtureWords.h"
#include "common/ui/buttons/BackButton.h"
#include "common/ui/buttons/SubmitButton.h"
#include "common/ui/buttons/TimeOverPlayAgain.h"
#include "common/ui/diverse/AudioDialog.h"
#include "common/ui/scrollers/ScrollBox.h"
#include "common/ui/slider/Slider.h"
#include "games/lexmoor/NewGameScreen.h"
#include "games/lexmoor/Settings.h"
#include "games/lexmoor/Vocabulary.h"
#include "games/lexmoor/context/MainContextMenu.h"
#include "games/lexmoor/thesettings/GeneralSelection.h"
#include "games/lexmoor/thesettings/SettingsScreen.h"
#include "games/lexmoor/tools/StopWatchWrapper.h"
#include "games/lexmoor/tools/ToolPanel.h"

namespace lexmoor::test {
namespace {

using nlohmann::json;

// An English list whose "Animals" has three subcategories, one named inside another.
class ChainVocabulary : public Vocabulary {
 public:
  ChainVocabulary() {
    const std::vector<std::string> words = englishWords();
    categorized = {{"The Basics", {{"-", words}}},
                   {"English", {{"-", words}}},
                   {"Animals", {{"Sea", words}, {"Sea Animals", words}, {"Birds", words}}},
                   {"House", {{"-", words}}}};
    // C++ has no zero-length arrays, so the empty span is taken from an array of one.
    const int none[] = {0};
    init(std::span<const int>(none, 0), 3);
  }
};

class SettingsChains : public GameScenario {
 public:  // tables of cases name the steps they take
  // Settings is reached statically, so a word list placed by one test could outlast its fixture;
  // the "en" slot is given null after each test, whether or not the test filled it.
  void TearDown() override {
    GameScenario::TearDown();
    Settings::placeWordList("en", nullptr);
  }
  // Can be called again within a test: the game is started only when there is no host yet, and
  // later calls just reopen the screen. It must be called from the main screen, since it goes
  // through the context menu. A failed ASSERT in here ends this helper but not the test that
  // called it.
  void openSettings() {
    if (!host) {
      store("isRating", json::array({true}));  // no rating prompt between the puzzles
      start();
      waitForPuzzle();
      startPlaying();
    }
    // Listening twice would record each event twice and break the exact comparisons of the events
    // list.
    if (!listening_) {
      listening_ = true;
      game().addEventListener(Settings::NEW_THEME, [this](rt::Event&) { events.push_back("newTheme"); });
      game().addEventListener(Settings::NEW_LANGUAGE, [this](rt::Event&) { events.push_back("newLanguage"); });
    }
    game().showContext();
    host->advance(400);
    auto menu = std::dynamic_pointer_cast<MainContextMenu>(host->find("root/lexmoor/contextMenu"));
    ASSERT_TRUE(menu) << Lexmoor::menuStatus;
    menu->topLine()->setX(0);
    tapCentreOf(*menu->bottomLine()->getChildByName("settings_mc"));
    host->advance(700);
    ASSERT_EQ(Lexmoor::menuStatus, "settingsScreen");
  }
  // Dereferences without checking, so openSettings() must have succeeded first.
  SettingsScreen& screen() { return *game().settingsScreen()->screen(); }
  void tapRow(const std::string& name) {
    tapCentreOf(*host->find("root/lexmoor/settings/" + name));
    host->advance(700);
  }
  // The screen drops its chooser when a chain ends, so fetch it afresh after every step rather
  // than keeping the reference.
  GeneralSelection& chooser() { return *screen().chooser(); }
  // Lists all entries in chooser order, including those scrolled out of view.
  std::vector<std::string> labels() {
    std::vector<std::string> out;
    for (const auto& e : chooser().pages) out.push_back(e.label);
    return out;
  }
  // Taps the row showing `label`, first moving the list with the finger until it is in view.
  void choose(const std::string& label) {
    int index = -1;
    for (std::size_t i = 0; i < chooser().pages.size(); ++i)
      if (chooser().pages[i].label == label) index = static_cast<int>(i);
    // The label must match exactly; a missing one fails here instead of after forty useless drags.
    ASSERT_GE(index, 0) << label;
    auto root = host->stage().getChildAt(0);
    for (int attempt = 0; attempt < 40; ++attempt) {
      const auto window = listWindow();
      // The pool may hold rows that are off the stage or hidden, so an entry is recognised by the
      // number its row carries now, not by the row's place in the pool.
      for (const auto& row : GeneralSelection::rowPool()) {
        if (row->myNo != index || !row->stage() || !row->visible()) continue;
        // A quarter of the row may stick out at either edge: a row 60 units high still counts as
        // shown with 15 units cut off.
        const auto box = row->getBounds(root.get());
        // Content at most 8 units taller than the window never scrolls: a row counts as shown
        // once most of it is.
        if (box.y >= window.y - box.height / 4 && box.bottom() <= window.bottom() + box.height / 4) {
          host->tap(box.x + box.width / 2, box.y + box.height / 2);
          host->advance(1000);
          // The tap may have replaced or closed the chooser, so the rows must not be looked at
          // again.
          return;
        }
      }
      // One row further on: drag up (later entries) or down (earlier ones).
      const bool later = index > rowAtTop();
      const double x = window.x + 60, mid = window.y + window.height / 2, step = later ? -70 : 70;
      host->drag(x, mid, x, mid + step, 300);
      // Gives the list time to come to rest before its rows are measured again.
      host->advance(1500);
    }
    FAIL() << label << " never came into view";
  }
  // The list's window (not its content) in design coordinates.
  rt::Rectangle listWindow() {
    auto& list = *GeneralSelection::scrollBox();
    auto root = host->stage().getChildAt(0);
    // Two opposite corners are converted by way of global coordinates, so any scaling between the
    // list and the root ends up in the width and height.
    const auto a = root->globalToLocal(list.localToGlobal({0, 0}));
    const auto b = root->globalToLocal(list.localToGlobal({list.width(), list.height()}));
    return {a.x, a.y, b.x - a.x, b.y - a.y};
  }
  // Takes the smallest entry number among the visible rows, because the pool need not be in list
  // order. Rows with a negative number are skipped, and with no visible row the huge start value
  // is returned, which makes choose() drag down.
  int rowAtTop() {
    int top = 1 << 30;
    for (const auto& row : GeneralSelection::rowPool())
      if (row->stage() && row->visible() && row->myNo >= 0) top = std::min(top, row->myNo);
    return top;
  }
  // The same button serves as Cancel or as acceptance, depending on the chooser: in the difficulty
  // list it changes nothing, while among subcategories it accepts the ticks.
  void ok() {
    tapCentreOf(*chooser().okButton());
    host->advance(1000);
  }
  void back() {
    tapCentreOf(*chooser().backButton());
    host->advance(1000);
  }
  void leave() {
    tapCentreOf(*host->find("root/lexmoor/settings/back_mc"));
    host->advance(1000);
  }
  // Takes no argument so that its address fits the same member pointer as ok() and back().
  void chooseEasy() { choose("Easy"); }
  bool dimmerGone() { return !Settings::fader->parent() && !Settings::fader->visible(); }
  // Filled in order of arrival and not emptied by openSettings(); a test clears it before counting
  // afresh.
  std::vector<std::string> events;
  bool listening_ = false;
};

TEST_F(SettingsChains, DifficultyChangesOnlyByATappedRow) {
  struct Case {
    const char* name;
    void (SettingsChains::*how)();
    const char* difficulty;
    const char* line;
  };
  // The order matters, as all cases share one game: the first two expect the starting level "2"
  // untouched, so the one that changes it comes last.
  const Case cases[] = {{"Cancel", &SettingsChains::ok, "2", "Current Level: Hard"},
                        {"back", &SettingsChains::back, "2", "Current Level: Hard"},
                        {"Easy", &SettingsChains::chooseEasy, "0", "Current Level: Easy"}};
  for (const Case& c : cases) {
    openSettings();
    tapRow("level_mc");
    EXPECT_EQ(Lexmoor::menuStatus, "levelSelection") << c.name;
    EXPECT_EQ(labels(), (std::vector<std::string>{"Easy", "Normal", "Hard"}));
    (this->*c.how)();
    EXPECT_EQ(Settings::difficulty, c.difficulty) << c.name;
    EXPECT_EQ(screen().valueLine("level_mc"), c.line) << c.name;
    EXPECT_EQ(Lexmoor::menuStatus, "settingsScreen") << c.name;
    EXPECT_TRUE(dimmerGone()) << c.name;
    EXPECT_FALSE(screen().chooser()) << c.name;
    leave();
    // Within "settings-general", element 0 is the theme, 1 the difficulty and 3 the stopwatch
    // switch.
    EXPECT_EQ(stored("settings-general")[1], c.difficulty) << c.name;
  }
}

TEST_F(SettingsChains, TheInterfaceLanguageChangesTheScreenAtOnceAndIsStoredOnLeaving) {
  openSettings();
  tapRow("language_mc");
  ok();  // Cancel re-applies the language
  EXPECT_EQ(events, (std::vector<std::string>{"newTheme", "newLanguage"}));
  events.clear();
  tapRow("language_mc");
  choose("Русский");
  EXPECT_EQ(Settings::chosenLanguage, "ru");
  EXPECT_EQ(events, (std::vector<std::string>{"newTheme", "newLanguage"}));
  EXPECT_EQ(screen().valueLine("level_mc"), "Текущий уровень: Сложный");
  EXPECT_EQ(screen().valueLine("language_mc"), "Выбрано: Русский");
  // The interface has already switched, yet the store keeps the old language until leave().
  EXPECT_EQ(stored("puzzleLanguage"), json::array({"en"}));
  EXPECT_EQ(Lexmoor::menuStatus, "settingsScreen");
  leave();
  EXPECT_EQ(stored("puzzleLanguage"), json::array({"ru"}));
  EXPECT_EQ(Lexmoor::menuStatus, "mainScreen");
}

TEST_F(SettingsChains, TheThemeChainStoresTheFontPairAtOnceAndAnnouncesOneNewTheme) {
  openSettings();
  const std::string theme = Settings::theme;
  tapRow("themes_mc");
  // Declining the first two choosers still leads on to the next one, so a player can change just
  // the last setting of the chain.
  ok();
  EXPECT_EQ(Lexmoor::menuStatus, "themeSelection2");
  ok();
  choose("Colorful");
  EXPECT_EQ(Settings::theme, theme);
  EXPECT_EQ(stored("fontStyle"), json::array({"default", "colorful"}));
  EXPECT_EQ(events, std::vector<std::string>{"newTheme"});
  EXPECT_EQ(Lexmoor::menuStatus, "settingsScreen");
  EXPECT_TRUE(dimmerGone());

  events.clear();
  tapRow("themes_mc");
  choose("Jungle");
  choose("Serif");
  // Jungle and Serif were picked in the two choosers before, but are held back until the last one
  // is answered, so going back here drops both.
  back();  // nothing of the chain is applied
  EXPECT_EQ(Settings::theme, theme);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Lexmoor::menuStatus, "settingsScreen");

  tapRow("themes_mc");
  choose("Jungle");
  choose("Serif");
  choose("Monochrome");
  EXPECT_EQ(Settings::theme, "3");
  EXPECT_EQ(Settings::fontName(), "FreeSerif");
  EXPECT_FALSE(Settings::isColorful());
  EXPECT_EQ(stored("fontStyle"), json::array({"serif", "monochrome"}));
  EXPECT_EQ(screen().valueLine("themes_mc"), "Current Theme: Jungle");
  EXPECT_EQ(events, std::vector<std::string>{"newTheme"});
  leave();
  EXPECT_EQ(stored("settings-general")[0], "3");
}

TEST_F(SettingsChains, BackAtTheTopCategoryRestoresThePreviousWordList) {
  openSettings();
  const std::string before = Settings::vocabulary;
  tapRow("wordList_mc");
  choose("Deutsch");
  // The language is stored as soon as it is picked, before any category is chosen, which is why
  // back() has to undo it in the store as well as in Settings.
  EXPECT_EQ(stored("chosenVoc-Base13"), json::array({"de"}));
  EXPECT_EQ(Lexmoor::menuStatus, "vocabSelection");
  EXPECT_EQ(labels(), LexmoorMain::voc->topCategories()) << "German names are shown as they are";
  back();
  EXPECT_EQ(stored("chosenVoc-Base13"), json::array({"en"}));
  EXPECT_EQ(Settings::getChosenLang(), "en");
  EXPECT_EQ(Settings::vocabulary, before);
  EXPECT_EQ(Lexmoor::menuStatus, "settingsScreen");
  EXPECT_TRUE(dimmerGone());
}

TEST_F(SettingsChains, AStoredCategoryTheListDoesNotHoldLeavesTheDefaultMarked) {
  // Must be stored before the game reads it. The pair holds the ticked subcategories first and the
  // category's name second.
  store("settings-special10-de", json::array({json::array(), "Nowhere"}));
  openSettings();
  tapRow("wordList_mc");
  choose("Deutsch");
  EXPECT_EQ(chooser().statusIndex(), 1);
  // Accepts the marked entry, so the default replaces the unknown name both in Settings and, after
  // leaving, in the store.
  ok();
  EXPECT_EQ(Settings::vocabulary, LexmoorMain::voc->topCategories()[1]);
  leave();
  EXPECT_EQ(stored("settings-special10-de")[1], LexmoorMain::voc->topCategories()[1]);
}

TEST_F(SettingsChains, EnglishShowsAtHomeForHouseAndDropsTheFirstThe) {
  openSettings();
  tapRow("wordList_mc");
  choose("English");
  const auto shown = labels();
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Outdoors"), shown.end());
  EXPECT_EQ(std::find(shown.begin(), shown.end(), "The Outdoors"), shown.end());
  // The chooser is searched by the label shown, while the setting, its row and the store keep the
  // list's own name, "House".
  choose("At Home");
  EXPECT_EQ(Settings::vocabulary, "House");
  EXPECT_EQ(screen().valueLine("wordList_mc"), "Selected: House");
  EXPECT_EQ(Lexmoor::menuStatus, "settingsScreen");
  leave();
  EXPECT_EQ(stored("settings-special10-en")[1], "House");
}

TEST_F(SettingsChains, SubcategoriesAreTickedByExactNameAndStoredAsTicked) {
  Settings::placeWordList("en", std::make_unique<ChainVocabulary>());
  store("settings-special10-en", json::array({json::array({json::array({"-"}), json::array({json::array({"-"})}),
                                                            json::array({"Sea Animals"}), json::array({json::array({"-"})})}),
                                              "English"}));
  openSettings();
  struct Case {
    const char* name;
    std::vector<std::string> taps;
    bool accept;
    std::string vocabulary;
    json stored;  // the "Animals" entry after leaving
  };
  // Each case builds on the ticks the last one left: "Sea Animals" alone, then "Birds" added, then
  // both tapped off. "Sea" must stay unticked throughout, though its name is part of "Sea
  // Animals". An empty selection still makes "Animals" the category.
  const Case cases[] = {
      {"back keeps the earlier category", {}, false, "English", json::array({"Sea Animals"})},
      {"a tick added", {"Birds"}, true, "Animals", json::array({"Sea Animals", "Birds"})},
      {"none ticked", {"Sea Animals", "Birds"}, true, "Animals", json::array()},
  };
  for (const Case& c : cases) {
    // The first case finds the screen open from above; later ones must reopen it after leave().
    if (!screen().isShown()) openSettings();
    tapRow("wordList_mc");
    choose("English");
    choose("Animals");
    ASSERT_EQ(Lexmoor::menuStatus, "subcategorySelection") << c.name;
    EXPECT_EQ(labels(), (std::vector<std::string>{"Sea", "Sea Animals", "Birds"}));
    for (const auto& label : c.taps) choose(label);
    if (c.accept) ok(); else back();
    EXPECT_EQ(Settings::vocabulary, c.vocabulary) << c.name;
    EXPECT_EQ(Settings::getChosenLang(), "en") << c.name;
    EXPECT_EQ(Lexmoor::menuStatus, "settingsScreen") << c.name;
    leave();
    // The first element has one entry per category in list order, and "Animals" is the third, so
    // index 2.
    EXPECT_EQ(stored("settings-special10-en")[0][2], c.stored) << c.name;
  }
}

TEST_F(SettingsChains, TheAudioRowReadsTheVolumesAndOpensTheAudioDialog) {
  openSettings();
  EXPECT_EQ(screen().valueLine("letterCase_mc"), "Sound Effects (77%), Music (0%)");
  tapRow("letterCase_mc");
  EXPECT_EQ(Lexmoor::menuStatus, "audioScreen");
  // Set directly, not with the slider, so the row can only show it by reading the volume again.
  // The line does not print the raw value: 0.25 reads as 50%.
  AudioDialog::setMusicVolume(0.25);
  tapCentreOf(*game().settingsScreen()->audioDialog()->backButton());
  host->advance(1000);
  EXPECT_EQ(Lexmoor::menuStatus, "settingsScreen");
  EXPECT_EQ(screen().valueLine("letterCase_mc"), "Sound Effects (77%), Music (50%)");
  EXPECT_TRUE(dimmerGone());
}

TEST_F(SettingsChains, TheStopwatchPausesWhileShownAndItsSwitchIsStoredOnLeaving) {
  openSettings();
  auto watch = game().myTools()->timer();
  const double at = watch->time();
  host->advance(3000);
  // Exact equality is right here: a paused watch adds nothing, not even a fraction.
  EXPECT_EQ(watch->time(), at);
  tapRow("timer2_mc");
  EXPECT_FALSE(screen().timerSwitch()->isOn());
  EXPECT_FALSE(Settings::timer);
  leave();
  EXPECT_EQ(stored("settings-general")[3], false);
  host->advance(3000);
  // Switching the timer off does not stop the counting; the watch runs on once the screen is left.
  EXPECT_GT(watch->time(), at);
}

TEST_F(SettingsChains, WhatTheScreenChangedSurvivesTheGameGoingToTheBackground) {
  openSettings();
  tapRow("level_mc");
  chooseEasy();
  // There is no leave() before this, so going to the background has to do the storing.
  host->deactivate();
  restart();
  waitForPuzzle();
  EXPECT_EQ(Settings::difficulty, "0");
  EXPECT_EQ(stored("settings-general")[1], "0");
}

// Each of these word lists can be chosen and the next puzzle is in its script.
TEST_F(SettingsChains, HebrewGreekAndRussianListsAreChosenAndPlayed) {
  struct Case {
    const char* name;
    const char* code;
    const char* script;
  };
  // The Hebrew name has its letters in reverse order, and choose() compares labels exactly, so it
  // must stay as written.
  const Case cases[] = {{"תירבע", "he", "hebrew"}, {"Ελληνικά", "el", "greek"}, {"Русский", "ru", "russian"}};
  for (const Case& c : cases) {
    openSettings();
    tapRow("wordList_mc");
    choose(c.name);
    ASSERT_EQ(Lexmoor::menuStatus, "vocabSelection") << c.code;
    EXPECT_EQ(labels(), LexmoorMain::voc->topCategories()) << "names reach the chooser as they are stored";
    const std::string category = LexmoorMain::voc->topCategories()[2];
    choose(category);
    EXPECT_EQ(Settings::vocabulary, category);
    leave();
    // A new list applies to the next puzzle, so one is requested and the question answered before
    // the script is checked.
    game().showNewGameScreen();
    host->advance(600);
    auto question = std::dynamic_pointer_cast<NewGameScreen>(host->find("root/lexmoor/newGameScreen"));
    ASSERT_TRUE(question);
    tapCentreOf(*question->saveButton());  // Yes
    host->advance(2500);
    startPlaying();
    EXPECT_EQ(Lexmoor::specialLanguage, c.script) << c.code;
    EXPECT_EQ(dump()["words"].size(), 15u) << c.code;
  }
}

}  // namespace
}  // namespace lexmoor::test
