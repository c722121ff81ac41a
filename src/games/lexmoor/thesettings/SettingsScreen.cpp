/*
 * Fills the settings object with a pre-rendered window bitmap and live rows, and turns taps on
 * those rows into chains of modal choosers. A row's listener calls an opener, which goes through
 * open() to build the chooser, and the matching done handler reads the choice, writes it to the
 * static fields of Settings and refreshes the row's value line. One chooser is held at a time in
 * chooser_, so a handler must read its choice before dropChooser and drop it before opening the
 * next. Chains share the dimmer Settings::fader and keep what later steps need in the pending and
 * previous members. Joining the display pauses the stopwatch; leaving it resumes the stopwatch and
 * stores the preferences.
 */
#include "games/lexmoor/thesettings/SettingsScreen.h"

#include <algorithm>
#include <cmath>

#include "common/ui/AlphaFade.h"
#include "common/ui/EditorArt.h"
#include "common/ui/InLanguage.h"
#include "common/ui/Rounding.h"
#include "common/ui/buttons/BackButton.h"
#include "common/ui/buttons/TimerButt.h"
#include "common/ui/buttons/WordListButt.h"
#include "common/ui/diverse/AudioDialog.h"
#include "common/ui/diverse/SoundObject.h"
#include "common/ui/slider/Slider.h"
#include "facebookScore/NewHighScore.h"
#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/LexmoorMain.h"
#include "games/lexmoor/Settings.h"
#include "games/lexmoor/Vocabulary.h"
#include "games/lexmoor/over/StopwatchAccess.h"
#include "games/lexmoor/thesettings/GeneralSelection.h"
#include "games/lexmoor/thesettings/SettingsTexts.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace lexmoor {
namespace {

using nlohmann::json;

constexpr double kBaseScale = 1.5;
// Top left corner of the window, which is centred on the origin, so the window spans 468 by 676
// units.
constexpr double kBaseX = -234, kBaseY = -338;
const char* const kFontStyles[] = {"default", "sans", "serif", "mono"};

void setQuality(rt::StageQuality quality) {
  if (LexmoorMain::astage) LexmoorMain::astage->setQuality(quality);
}

// Gives the place of the first match, or -1 when the value is absent; callers must handle -1
// before indexing with it.
int positionOf(const std::vector<std::string>& list, const std::string& value) {
  auto at = std::find(list.begin(), list.end(), value);
  return at == list.end() ? -1 : static_cast<int>(at - list.begin());
}

// Callers pass from = 1 for text entries whose element 0 is the chooser's title, so row 0 of the
// list is element 1 of the entry. An element that is not a string makes get throw.
std::vector<std::string> strings(const json& array, std::size_t from = 0) {
  std::vector<std::string> out;
  for (std::size_t i = from; i < array.size(); ++i) out.push_back(array[i].get<std::string>());
  return out;
}

// The stored theme's place among the thirteen themes; 0 for anything else.
int themeIndex() {
  int index = 0;
  // The comparison is by text, so a stored "7" gives 7 while "07" matches nothing and gives 0.
  for (int i = 0; i <= 12; ++i)
    if (Settings::theme == std::to_string(i)) index = i;
  return index;
}

// The subcategory ticks stored for the chosen top category; null when it has none.
json* activeSubcategories() {
  // The lookup takes two steps: assocVoc turns the category name into an index, and the index
  // picks the entry in vocabularyActive. The range check covers an index that does not fit the
  // current array. The pointer leads into the store itself, so subcategoriesDone can write through
  // it.
  const auto at = Settings::assocVoc.find(Settings::vocabulary);
  if (at == Settings::assocVoc.end() || at->second < 0 ||
      at->second >= static_cast<int>(Settings::vocabularyActive.size()))
    return nullptr;
  return &Settings::vocabularyActive[at->second];
}

// The results must be spelled as in kFontStyles, because themeDone searches that table for them to
// mark the active row.
std::string fontStyle() {
  const std::string name = Settings::fontName();
  if (name == "FreeSans") return "sans";
  if (name == "FreeSerif") return "serif";
  if (name == "FreeMono") return "mono";
  return "default";
}

}  // namespace

// The order is part of the contract: the chooser reports a row number, and wordListDone uses it as
// an index into this same list.
const std::vector<std::pair<std::string, std::string>>& SettingsScreen::wordListNames() {
  static const std::vector<std::pair<std::string, std::string>> names{
      {"Deutsch", "de"}, {"English", "en"},   {"Español", "es"}, {"Italiano", "it"}, {"Français", "fr"},
      {"Português", "pt"}, {"Русский", "ru"}, {"Latina", "la"},  {"Türkçe", "tr"},   {"Nederlands", "nl"},
      {"Čeština", "cs"}, {"Suomi", "fi"},     {"Polski", "pl"},  {"Català", "ca"},   {"Ελληνικά", "el"},
      // The Hebrew name is stored with its letters in reverse order, as the list shows it.
      {"תירבע", "he"}, {"Cymraeg", "cy"}};
  return names;
}

// Labels keep the number and order of the names, since the chosen row is later used as an index
// into the unaltered names. For "en", "The House" first loses "The " and then becomes "At Home";
// the category is still stored as "The House".
std::vector<std::string> SettingsScreen::topCategoryLabels(const std::string& code,
                                                           const std::vector<std::string>& names) {
  std::vector<std::string> labels;
  for (std::string name : names) {
    if (code == "en") {
      if (auto at = name.find("The "); at != std::string::npos) name.erase(at, 4);
      if (name == "House") name = "At Home";
    }
    labels.push_back(name);
  }
  return labels;
}

// Returns one flag per subcategory, in the order of subs. With subs A, B, C, both ["A","C"] and
// [["A","C"]] give true, false, true. An entry that is not an array ticks nothing, and chosen
// names that subs lacks are ignored.
std::vector<bool> SettingsScreen::tickedSubcategories(const std::vector<std::string>& subs, const json& entry) {
  // The default form holds every name in one inner list; the chosen form one name per element.
  std::vector<std::string> chosen;
  if (entry.is_array())
    for (const auto& element : entry) {
      if (element.is_string()) chosen.push_back(element.get<std::string>());
      if (element.is_array())
        for (const auto& inner : element)
          if (inner.is_string()) chosen.push_back(inner.get<std::string>());
    }
  std::vector<bool> ticks;
  for (const auto& name : subs) ticks.push_back(positionOf(chosen, name) >= 0);
  return ticks;
}

SettingsScreen::SettingsScreen(Settings& owner, Lexmoor& sp) : owner_(owner), sp_(sp) {
  owner_.setName("settings");
  auto art = rt::Symbols::create("Settings");
  level_ = EditorArt::placed<WordListButt>(*art, "level_mc");
  wordList_ = EditorArt::placed<WordListButt>(*art, "wordList_mc");
  language_ = EditorArt::placed<WordListButt>(*art, "language_mc");
  timer2_ = EditorArt::placed<TimerButt>(*art, "timer2_mc");
  letterCase_ = EditorArt::placed<WordListButt>(*art, "letterCase_mc");
  themes_ = EditorArt::placed<WordListButt>(*art, "themes_mc");
  timer_ = EditorArt::placed<Slider>(*art, "timer_mc");
  back_ = EditorArt::placed<BackButton>(*art, "back_mc");
  back_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { leave(); });

  // The window and the titles live off the display and reach it only as the base bitmap.
  artHolder_ = std::make_shared<rt::Sprite>();
  for (const char* name : {"win_mc", "einstellungen_txt", "spiel_txt", "options_txt"})
    if (auto part = art->getChildByName(name)) artHolder_->addChild(part);
  // The bitmap is 702 by 1014 pixels, 1.5 times the window's 468 by 676 units, so it keeps detail
  // when shown enlarged.
  baseData_ = std::make_shared<rt::BitmapData>(static_cast<int>(std::ceil(-2 * kBaseX * kBaseScale)),
                                               static_cast<int>(std::ceil(-2 * kBaseY * kBaseScale)), true, 0);
  base_ = std::make_shared<rt::Bitmap>(baseData_, true);
  base_->setName("base");
  base_->setX(kBaseX);
  base_->setY(kBaseY);
  // The inverse scale brings the oversized bitmap back to window size, in step with the matrix
  // used in redrawBase.
  base_->setScaleX(1 / kBaseScale);
  base_->setScaleY(1 / kBaseScale);
  owner_.addChild(base_);
  for (const std::shared_ptr<rt::DisplayObject>& row :
       std::vector<std::shared_ptr<rt::DisplayObject>>{level_, wordList_, language_, timer2_, letterCase_, themes_,
                                                       timer_, back_})
    owner_.addChild(row);

  // Texts and the base bitmap are filled in here, before the screen can be shown; the rows and
  // artHolder_ must exist by now.
  reinit(false);
  timer_->setIsOn(Settings::timer);
  owner_.addEventListener("addedToStage", [this](rt::Event&) { shown(); });
  owner_.addEventListener("removedFromStage", [this](rt::Event&) { removed(); });
  // Starts invisible because shown() fades the settings object up to 1.
  owner_.setAlpha(0);

  level_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { openDifficulty(); });
  wordList_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { openWordList(); });
  language_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { openLanguage(); });
  timer2_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { toggleTimer(); });
  letterCase_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { openAudio(); });
  themes_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { openTheme(); });
}

SettingsScreen::~SettingsScreen() {
  if (chooser_) chooser_->dispose();
}

// The language is looked up on each call, so texts read after Settings::chosenLanguage changes are
// already in the new language.
const json& SettingsScreen::texts() const {
  return inLanguage(settingsDialogTexts(), Settings::chosenLanguage);
}

// With no index the entry itself must be a string, as in text(4); with one it must be an array, as
// in text(5, 2). An index past the end gives an empty string, but the entry number is not checked.
std::string SettingsScreen::text(int entry, int index) const {
  const json& e = texts()[entry];
  if (index < 0) return e.get<std::string>();
  return index < static_cast<int>(e.size()) ? e[index].get<std::string>() : "";
}

// The titles must be set before redrawBase, which copies them into the bitmap; a later change to
// them stays unseen until the next redraw. Stage quality is raised just for the time of the
// drawing.
void SettingsScreen::reinit(bool remakeTheme) {
  setQuality(rt::StageQuality::High);
  drawTitles();
  refreshAddyVocab();
  refreshAddy();
  refreshTheme();
  refreshAudio();
  refreshLanguage();
  redrawBase();
  setQuality(rt::StageQuality::Low);
  // The theme's index table follows the language; at construction the store has just made it.
  if (remakeTheme) owner_.activateTheme();
}

void SettingsScreen::drawTitles() {
  const std::pair<const char*, int> fields[] = {{"einstellungen_txt", 0}, {"spiel_txt", 1}, {"options_txt", 9}};
  for (const auto& [name, entry] : fields)
    if (auto field = EditorArt::text(*artHolder_, name)) field->setText(text(entry));
  // These rows stay live display objects, so their labels need no redraw of the base bitmap.
  const std::pair<ResultButton*, int> rows[] = {{level_.get(), 3},    {wordList_.get(), 6},   {language_.get(), 10},
                                                {timer2_.get(), 13},   {letterCase_.get(), 14}, {themes_.get(), 16}};
  for (const auto& [row, entry] : rows) {
    row->setbuttontext(text(entry));
    row->setbottomtext(text(entry));
  }
}

void SettingsScreen::redrawBase() {
  // Clearing to transparent first keeps the titles of the previous language from showing through
  // under the new ones.
  baseData_->fillRect(baseData_->rect(), 0);
  // Moves the window's corner to the bitmap's origin and then enlarges: (-234, -338) lands on (0,
  // 0), and the window's centre (0, 0) on (351, 507).
  baseData_->draw(*artHolder_, rt::Matrix().translate(-kBaseX, -kBaseY).scale(kBaseScale, kBaseScale), nullptr,
                  rt::StageQuality::High);
}

void SettingsScreen::setValue(const std::shared_ptr<WordListButt>& row, const std::string& value) {
  row->setbuttonaddytext(value);
  row->setbottomaddytext(value);
}

void SettingsScreen::refreshAddy() {
  const std::string& d = Settings::difficulty;
  // The index is one above the stored digit because element 0 of entry 5 is the chooser's title:
  // difficulty "1" shows element 2. Index 0 stands for an unknown value, which leaves just the
  // prefix.
  const int index = d == "0" ? 1 : d == "1" ? 2 : d == "2" ? 3 : 0;
  setValue(level_, text(4) + (index ? text(5, index) : ""));
}

// Shows the stored category name, not the shortened label that topCategoryLabels makes for the
// chooser.
void SettingsScreen::refreshAddyVocab() { setValue(wordList_, text(7) + Settings::vocabulary); }

void SettingsScreen::refreshLanguage() {
  // Entry 12 has to list its names in the order of interfaceCodes, since one index serves both
  // here and in languageDone.
  const int at = positionOf(Settings::interfaceCodes(), Settings::chosenLanguage);
  setValue(language_, text(7) + (at >= 0 ? text(12, at) : ""));
}

void SettingsScreen::refreshTheme() { setValue(themes_, text(17) + text(19, themeIndex())); }

void SettingsScreen::refreshAudio() {
  // The percentage is taken from the square root of the volume, so a volume of 0.25 reads as 50%
  // and 0.81 as 90%.
  const int effects = roundHalfUp(100 * std::sqrt(AudioDialog::getSoundVolume()));
  const int music = roundHalfUp(100 * std::sqrt(AudioDialog::getMusicVolume()));
  setValue(letterCase_, text(15, 0) + " (" + std::to_string(effects) + "%), " + text(15, 1) + " (" +
                            std::to_string(music) + "%)");
}

// Finds the row by its display object name. The timer row is not among those searched, so its name
// gives an empty string, as an unknown one does.
std::string SettingsScreen::valueLine(const char* row) const {
  for (const auto* button : {&level_, &wordList_, &language_, &letterCase_, &themes_})
    if ((*button)->name() == row) return (*button)->addyText();
  return "";
}

bool SettingsScreen::isShown() const { return owner_.stage() != nullptr; }

// ---- showing and leaving ----

void SettingsScreen::shown() {
  // Paired with the resume in removed(), so the stopwatch stands still while the settings are on
  // the display.
  StopwatchAccess::pause(sp_);
  Lexmoor::menuStatus = "settingsScreen";
  AlphaFade::to(owner_.shared_from_this(), 1, 0.5);
}

void SettingsScreen::leave() {
  AlphaFade::away(owner_.shared_from_this(), 0.4, [this] { sp_.mainScreen(); });
}

// Bound to the removal event rather than to leave(), so the preferences are stored whichever way
// the settings object is taken off the display.
void SettingsScreen::removed() {
  StopwatchAccess::resume(sp_);
  storePreferences();
}

void SettingsScreen::storePreferences() {
  // The switch is read again here, so its present position is what gets stored even if toggleTimer
  // did not set it.
  Settings::timer = timer_->isOn();
  owner_.storeScreenPreferences();
}

void SettingsScreen::toggleTimer() {
  timer_->setIsOn(!timer_->isOn());
  Settings::timer = timer_->isOn();
  if (AudioDialog::tapSound3) AudioDialog::tapSound3->playSound();
}

// ---- choosers ----

void SettingsScreen::open(const std::string& status, std::vector<std::string> labels, int active,
                          const std::string& title, const std::string& button, Handler done, bool raiseDimmer,
                          double dimTo, bool multi, std::shared_ptr<std::vector<bool>> ticks) {
  // The first chooser of a chain raises the dimmer; a follow-up passes false while the dimmer is
  // still up from the step before.
  if (raiseDimmer) bringDimmer(dimTo);
  setQuality(rt::StageQuality::High);
  // The chooser is built at high stage quality, which drops back to low right after.
  chooser_ = std::make_shared<GeneralSelection>(sp_, status, std::move(labels), active, title, multi, std::move(ticks),
                                                button, text(2, 0), text(2, 1), true);
  setQuality(rt::StageQuality::Low);
  // The handler runs with chooser_ still set, so it can read the choice, and it must call
  // dropChooser itself.
  chooser_->addEventListener(GeneralSelection::DONE, [this, done](rt::Event&) { (this->*done)(); });
  chooser_->addEventListener(GeneralSelection::NONE, [this](rt::Event&) {
    // The step's own undo has to run before dropChooser, which clears onNone_.
    if (onNone_) (this->*onNone_)();
    dropChooser();
    // A later chooser of a chain found a chooser's state when it opened: the screen is shown again.
    Lexmoor::menuStatus = "settingsScreen";
  });
  chooser_->setX(sp_.width() / 2);
  // Centres by height2, the frame height times the chooser's 1.3 scale: a controller 800 high and
  // a scaled frame of 600 give y = 100.
  chooser_->setY((sp_.height() - chooser_->height2()) / 2);
  sp_.addChild(chooser_);
}

// The settings dimmer comes up from nothing on top of the controller.
void SettingsScreen::bringDimmer(double to) {
  auto& dimmer = Settings::fader;
  // A fade-out begun by faderEnd may still be running, and its final step takes the dimmer off the
  // display and hides it. topCategoryDone meets this case when it ends the chain and opens the
  // subcategories at once.
  AlphaFade::stop(*dimmer);
  dimmer->setAlpha(0);
  sp_.addChild(dimmer);
  dimmer->setVisible(true);
  AlphaFade::to(dimmer, to, 0.5);
}

void SettingsScreen::dropChooser() {
  if (!chooser_) return;
  // Moving the pointer out makes chooser_ null before the teardown starts, while the local copy
  // keeps the object alive through removal and dispose.
  auto gone = std::move(chooser_);
  if (auto* p = gone->parent()) p->removeChild(gone.get());
  gone->dispose();
  // Otherwise the back button of the next chooser would run this step's undo. For that reason a
  // chain sets onNone_ after the previous chooser has been dropped.
  onNone_ = nullptr;
  // The chooser took the keyboard focus when it showed.
  if (NewHighScore::astage) NewHighScore::astage->setFocus(owner_.shared_from_this());
}

void SettingsScreen::faderEnd() {
  auto& dimmer = Settings::fader;
  // The weak pointer keeps the fade's callback from prolonging the dimmer's life; if the dimmer is
  // gone by then, the callback does nothing.
  std::weak_ptr<rt::Sprite> weak = dimmer;
  AlphaFade::to(dimmer, 0, 0.5, [weak] {
    auto d = weak.lock();
    if (!d) return;
    if (auto* p = d->parent()) p->removeChild(d.get());
    d->setVisible(false);
  });
}

void SettingsScreen::endChain() {
  faderEnd();
  Lexmoor::menuStatus = "settingsScreen";
}

// Difficulty.
void SettingsScreen::openDifficulty() {
  const std::string& d = Settings::difficulty;
  // Rows count from 0 like the stored digits, because the title in element 0 is skipped. A
  // difficulty other than "1" or "2" marks the first row.
  open("levelSelection", strings(texts()[5], 1), d == "1" ? 1 : d == "2" ? 2 : 0, text(5, 0), text(2, 2),
       &SettingsScreen::difficultyDone, true);
}

void SettingsScreen::difficultyDone() {
  // Read before dropChooser, after which chooser_ is null. An index outside 0 to 2 leaves the
  // stored difficulty as it was.
  const int chosen = chooser_->statusIndex();
  endChain();
  if (chosen >= 0 && chosen <= 2) Settings::difficulty = std::to_string(chosen);
  refreshAddy();
  dropChooser();
}

// Interface language.
void SettingsScreen::openLanguage() {
  const int at = positionOf(Settings::interfaceCodes(), Settings::chosenLanguage);
  // A stored language without a place among the codes gives -1, which is raised to 0 so that the
  // first row is marked.
  open("langSelection", strings(texts()[12]), std::max(0, at), text(11), text(2, 2), &SettingsScreen::languageDone,
       true);
}

void SettingsScreen::languageDone() {
  const int chosen = chooser_->statusIndex();
  endChain();
  if (chosen >= 0 && chosen < static_cast<int>(Settings::interfaceCodes().size()))
    Settings::chosenLanguage = Settings::interfaceCodes()[chosen];
  // Redraws the screen in the language just stored and activates the theme again, so both are done
  // before the two events below go out.
  reinit(true);
  dropChooser();
  sp_.dispatchEvent(Settings::NEW_THEME);
  sp_.dispatchEvent(Settings::NEW_LANGUAGE);
}

// Theme, then font style, then highlighting.
void SettingsScreen::openTheme() {
  open("themeSelection", strings(texts()[19]), themeIndex(), text(18), text(2, 3), &SettingsScreen::themeDone, true);
}

void SettingsScreen::themeDone() {
  // The theme is held back until highlightingDone: going back from the font or highlighting
  // chooser leaves Settings::theme unchanged. A missing choice of -1 becomes theme 0.
  pendingTheme_ = std::max(0, chooser_->statusIndex());
  dropChooser();
  const std::string style = fontStyle();
  int at = 0;
  for (int i = 0; i < 4; ++i)
    if (style == kFontStyles[i]) at = i;
  // The dimmer is already up from the theme chooser, so it is not raised again.
  open("themeSelection2", strings(texts()[20], 1), at, text(20, 0), text(2, 3), &SettingsScreen::fontStyleDone,
       false);
}

void SettingsScreen::fontStyleDone() {
  // Kept unchecked here; highlightingDone tests the range before it indexes kFontStyles.
  pendingFont_ = chooser_->statusIndex();
  dropChooser();
  open("themeSelection3", strings(texts()[21], 1), Settings::isColorful() ? 1 : 0, text(21, 0), text(2, 3),
       &SettingsScreen::highlightingDone, false);
}

void SettingsScreen::highlightingDone() {
  const int chosen = chooser_->statusIndex();
  faderEnd();
  // Row 1 means colorful, matching the row marked in fontStyleDone; any other result counts as
  // monochrome.
  const std::string highlighting = chosen == 1 ? "colorful" : "monochrome";
  const std::string style = pendingFont_ >= 0 && pendingFont_ < 4 ? kFontStyles[pendingFont_] : "default";
  owner_.setFontSelect(style, highlighting);
  dropChooser();
  // The index is stored as text, the form themeIndex compares. It must be set before activateTheme
  // and refreshTheme, and listeners are told last, when the new theme is in place.
  Settings::theme = std::to_string(pendingTheme_);
  Lexmoor::menuStatus = "settingsScreen";
  owner_.activateTheme();
  refreshTheme();
  sp_.dispatchEvent(Settings::NEW_THEME);
}

// Word-list language, then top category, then subcategories.
void SettingsScreen::openWordList() {
  std::vector<std::string> labels;
  int active = 0;
  // A current code that the list does not hold leaves the first row marked.
  for (std::size_t i = 0; i < wordListNames().size(); ++i) {
    labels.push_back(wordListNames()[i].first);
    if (wordListNames()[i].second == Settings::getChosenLang()) active = static_cast<int>(i);
  }
  open("langSelection", labels, active, text(11), text(2, 3), &SettingsScreen::wordListDone, true);
}

void SettingsScreen::wordListDone() {
  const int chosen = chooser_->statusIndex();
  // Remembered before the switch, so topCategoryBack can return to the former word list.
  previousCode_ = Settings::getChosenLang();
  dropChooser();
  if (chosen >= 0 && chosen < static_cast<int>(wordListNames().size()))
    owner_.chooseWordList(wordListNames()[chosen].second);
  else
    owner_.chooseWordList(previousCode_);
  // Asked after chooseWordList because the names have to belong to the list just chosen. They are
  // kept in topNames_ so that topCategoryDone can turn a row number back into a name.
  topNames_ = LexmoorMain::voc ? LexmoorMain::voc->topCategories() : std::vector<std::string>{};
  // With one category or none there is nothing to choose, so the chain ends here and the dimmer
  // goes down.
  if (topNames_.size() <= 1) {
    refreshAddyVocab();
    endChain();
    return;
  }
  int active = positionOf(topNames_, Settings::vocabulary);
  // A stored category the list does not hold: the list's default category is marked instead.
  if (active < 0) active = positionOf(Settings::interfaceCodes(), Settings::getChosenLang()) >= 0 ? 1 : 0;
  open("vocabSelection", topCategoryLabels(Settings::getChosenLang(), topNames_), active, text(8), text(2, 3),
       &SettingsScreen::topCategoryDone, false);
  onNone_ = &SettingsScreen::topCategoryBack;
}

// The word list was switched as soon as its language was confirmed, so going back has to choose
// the former code again.
void SettingsScreen::topCategoryBack() { owner_.chooseWordList(previousCode_); }

void SettingsScreen::topCategoryDone() {
  const int chosen = chooser_->statusIndex();
  endChain();
  // Saved before the new category overwrites it; subcategoriesBack restores it if the last chooser
  // is left with the back button.
  previousTop_ = Settings::vocabulary;
  if (chosen >= 0 && chosen < static_cast<int>(topNames_.size())) Settings::vocabulary = topNames_[chosen];
  const auto* subs = LexmoorMain::voc ? LexmoorMain::voc->getSubcategories(Settings::vocabulary) : nullptr;
  dropChooser();
  // A category with fewer than two subcategories needs no further chooser; the dimmer is already
  // fading out through endChain.
  if (!subs || subs->size() <= 1) {
    refreshAddyVocab();
    return;
  }
  const json* entry = activeSubcategories();
  // Without a stored entry an empty array stands in, and the chooser opens with nothing ticked.
  auto ticks = std::make_shared<std::vector<bool>>(tickedSubcategories(*subs, entry ? *entry : json::array()));
  // The active index is -1 because the ticks carry the state in multiple choice. The dimmer is
  // raised anew, this time to 0.7, since endChain has just started to fade it out.
  open("subcategorySelection", *subs, -1, Settings::vocabulary, text(2, 3), &SettingsScreen::subcategoriesDone, true,
       0.7, true, ticks);
  onNone_ = &SettingsScreen::subcategoriesBack;
}

void SettingsScreen::subcategoriesBack() {
  // The category was stored before the subcategory chooser opened, so leaving that chooser by its
  // back button has to put the former one back.
  Settings::vocabulary = previousTop_;
  refreshAddyVocab();
}

void SettingsScreen::subcategoriesDone() {
  const auto ticked = chooser_->statusMulti();
  endChain();
  // Stores the ticked names as a flat array such as ["A","C"], one of the two forms
  // tickedSubcategories reads. With no tick it becomes an empty array, and if the category has no
  // entry the ticks are not kept.
  if (json* entry = activeSubcategories()) *entry = json(ticked);
  dropChooser();
  refreshAddyVocab();
}

// Audio.
void SettingsScreen::openAudio() {
  auto dialog = owner_.audioDialog();
  if (!dialog) return;
  bringDimmer(0.9);
  dialog->setName("audioDialog");
  dialog->setX(sp_.width() / 2);
  dialog->setY((sp_.height() - dialog->height2()) / 2);
  // The listener removes itself at the first DONE by the id kept in audioDone_; otherwise one more
  // would pile up on the dialog whenever it is opened again. It holds the dialog weakly, as a
  // shared pointer stored in the dialog's own listener would keep the dialog alive.
  audioDone_ = dialog->addEventListener(AudioDialog::DONE, [this, weak = std::weak_ptr<AudioDialog>(dialog)](rt::Event&) {
    if (auto d = weak.lock()) d->removeEventListener(audioDone_);
    audioDone_ = 0;
    endChain();
    refreshAudio();
  });
  sp_.addChild(dialog);
}

}  // namespace lexmoor
