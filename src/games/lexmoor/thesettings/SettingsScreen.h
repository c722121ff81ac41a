#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace rt {
class Bitmap;
class BitmapData;
class Event;
class Sprite;
}  // namespace rt

namespace lexmoor {

class BackButton;
class GeneralSelection;
class Lexmoor;
class Settings;
class Slider;
class TimerButt;
class WordListButt;

// The visible side of the settings store: the window with its rows, the switch and the back
// button, drawn into the settings object, and the chains of list choosers that change the
// preferences. What the screen changed is stored when it leaves the display.
class SettingsScreen {
 public:
  // The word-list names of the word-list language chooser, in its order, with their codes.
  static const std::vector<std::pair<std::string, std::string>>& wordListNames();
  // The row labels of a top-category chooser for the list's own names.
  static std::vector<std::string> topCategoryLabels(const std::string& code, const std::vector<std::string>& names);
  // The subcategories ticked when the chooser opens, by exact name, from the top category's entry.
  static std::vector<bool> tickedSubcategories(const std::vector<std::string>& subs, const nlohmann::json& entry);

  SettingsScreen(Settings& owner, Lexmoor& sp);
  ~SettingsScreen();

  void refreshAddy();
  void refreshAddyVocab();
  void faderEnd();
  // Stores what the screen stores when it leaves the display (also on deactivation while shown).
  void storePreferences();
  bool isShown() const;

  const std::shared_ptr<GeneralSelection>& chooser() const { return chooser_; }
  const std::shared_ptr<Slider>& timerSwitch() const { return timer_; }
  std::string valueLine(const char* row) const;

 private:
  const nlohmann::json& texts() const;
  std::string text(int entry, int index = -1) const;
  void reinit(bool remakeTheme);
  void drawTitles();
  void redrawBase();
  void setValue(const std::shared_ptr<WordListButt>& row, const std::string& value);
  void refreshLanguage();
  void refreshTheme();
  void refreshAudio();
  void shown();
  void leave();
  void removed();

  // Choosers and chains.
  using Handler = void (SettingsScreen::*)();
  void open(const std::string& status, std::vector<std::string> labels, int active, const std::string& title,
            const std::string& button, Handler done, bool raiseDimmer, double dimTo = 0.9, bool multi = false,
            std::shared_ptr<std::vector<bool>> ticks = nullptr);
  void bringDimmer(double to);
  void endChain();
  void dropChooser();
  void openDifficulty();
  void difficultyDone();
  void openLanguage();
  void languageDone();
  void openTheme();
  void themeDone();
  void fontStyleDone();
  void highlightingDone();
  void openWordList();
  void wordListDone();
  void topCategoryDone();
  void topCategoryBack();
  void subcategoriesDone();
  void subcategoriesBack();
  void openAudio();
  void toggleTimer();

  Settings& owner_;
  Lexmoor& sp_;
  std::shared_ptr<rt::Sprite> artHolder_;
  std::shared_ptr<rt::BitmapData> baseData_;
  std::shared_ptr<rt::Bitmap> base_;
  std::shared_ptr<WordListButt> level_, wordList_, language_, letterCase_, themes_;
  std::shared_ptr<TimerButt> timer2_;
  std::shared_ptr<Slider> timer_;
  std::shared_ptr<BackButton> back_;
  std::shared_ptr<GeneralSelection> chooser_;
  Handler onNone_ = nullptr;
  std::uint64_t audioDone_ = 0;
  int pendingTheme_ = 0, pendingFont_ = 0;
  std::string previousCode_, previousTop_;
  std::vector<std::string> topNames_;
};

}  // namespace lexmoor
