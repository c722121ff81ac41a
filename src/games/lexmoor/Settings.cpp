/*
 * Keeps the player's preferences in static fields backed by named local shared objects: the load
 * steps read those objects and replace missing or damaged values with defaults. The constructor
 * runs the steps in a fixed order, because the word list and theme steps read the languages and
 * the theme that earlier steps have set. Later changes go through setFontSelect and
 * chooseWordList, which store at once, or through the static fields, which storeScreenPreferences
 * stores. Built word lists sit in one cache shared by all Settings objects, and LexmoorMain::voc
 * points into it.
 */
#include "games/lexmoor/Settings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/LexmoorMain.h"
#include "games/lexmoor/Vocabulary.h"
#include "games/lexmoor/thesettings/SettingsScreen.h"
#include "games/lexmoor/themes/ThemeCatalogue.h"
#include "games/lexmoor/themes/ThemeInstance.h"
#include "games/lexmoor/vocabularies/VocabularyFactory.h"
#include "runtime/display/ColorTransform.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/store/SharedObject.h"
#include "runtime/time/Scheduler.h"
#include "runtime/trace/Trace.h"

namespace lexmoor {
namespace {

using nlohmann::json;

constexpr std::string_view kDefaultDifficulty = "2";

// Private statics: the font choice pair and the word-list language.
json fontSelect = json::array({"default", "colorful"});
json chosenList = json::array({"en"});

// The cache is created on first use and outlives every Settings object, so a list built for one
// object is reused by the next.
std::map<std::string, std::unique_ptr<Vocabulary>>& wordListCache() {
  static std::map<std::string, std::unique_ptr<Vocabulary>> cache;
  return cache;
}

bool listHas(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

json storedState(const std::shared_ptr<rt::SharedObject>& so) {
  return so->state();
}

void store(const std::string& name, json state) {
  auto so = rt::SharedObject::getLocal(name);
  so->setState(std::move(state));
}

void clearStored(const std::string& name) {
  auto so = rt::SharedObject::getLocal(name);
  so->clear();
  so->flush();
}

// Compares against the exact decimal text of 0 to 12, so "07", "13" and the number 7 are all
// refused. makeTheme relies on this to call std::stoi without a failing case.
bool validThemeIndex(const json& v) {
  if (!v.is_string()) return false;
  const std::string s = v.get<std::string>();
  for (int i = 0; i <= 12; ++i)
    if (s == std::to_string(i)) return true;
  return false;
}

// An entry is in the default form ([[names...]]) or a flat list of names; anything else is damage.
bool validActiveEntry(const json& entry) {
  if (!entry.is_array()) return false;
  // A flat list with one name, such as ["a"], also has size one, but its element is a string and
  // so it falls through to the last check. An empty list passes there, because all_of holds for no
  // elements.
  if (entry.size() == 1 && entry[0].is_array())
    return std::all_of(entry[0].begin(), entry[0].end(), [](const json& n) { return n.is_string(); });
  return std::all_of(entry.begin(), entry.end(), [](const json& n) { return n.is_string(); });
}

}  // namespace

// atoi gives 0 for text without a leading number, and clamp handles the rest: "7" becomes 2, "-3"
// becomes 0 and "x" becomes 0.
int Settings::difficultyIndex(const std::string& digit) { return std::clamp(std::atoi(digit.c_str()), 0, 2); }

const std::vector<std::string>& Settings::interfaceCodes() {
  static const std::vector<std::string> codes{"de", "en", "es", "it", "fr", "pt", "ru"};
  return codes;
}

const std::vector<std::string>& Settings::wordListCodes() {
  // The interface codes must all be here as well, because loadWordList and loadChosenList fall
  // back to the interface language as a word-list code.
  static const std::vector<std::string> codes{"de", "en", "es", "it", "fr", "pt", "ru", "el", "la",
                                              "he", "tr", "ca", "cs", "fi", "nl", "pl", "cy"};
  return codes;
}

bool Settings::isColorful() { return fontSelect.size() > 1 && fontSelect[1] == "colorful"; }

std::string Settings::fontName() {
  const std::string style = fontSelect.size() > 0 && fontSelect[0].is_string() ? fontSelect[0].get<std::string>() : "";
  if (style == "sans") return "FreeSans";
  if (style == "serif") return "FreeSerif";
  if (style == "mono") return "FreeMono";
  // Reached for "default" and for any unknown style, so setFontSelect and loadFontStyle need not
  // check the style name.
  return "Quillory";
}

double Settings::fontSize() {
  const std::string name = fontName();
  if (name == "FreeSans") return 41;
  if (name == "FreeSerif") return 42;
  if (name == "FreeMono") return 45;
  return 36;
}

// FreeSans shares the fallback size 24 with the default font here, unlike in fontSize, where the
// two differ.
double Settings::menuFontSize() {
  const std::string name = fontName();
  if (name == "FreeSerif") return 25;
  if (name == "FreeMono") return 27;
  return 24;
}

std::string Settings::getChosenLang() { return chosenList.size() > 0 ? chosenList[0].get<std::string>() : chosenLanguage; }

std::optional<rt::ColorTransform> Settings::createColorTransform(int fillColor) {
  // Negative means no tint. Zero is a real colour, black, and must still give a transform.
  if (fillColor < 0) return std::nullopt;
  return rt::ColorTransform::tint(static_cast<std::uint32_t>(fillColor));
}

std::string Settings::deviceLanguageRule(const std::string& languageCode) {
  if (languageCode == "none" || languageCode.size() < 2) return "en";
  std::string prefix = languageCode.substr(0, 2);
  // The cast to unsigned char is needed because std::tolower is undefined for negative char
  // values.
  for (char& c : prefix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // "pt-BR" gives "pt" and "DE" gives "de", while "sv" is not an interface language and gives
  // "en".
  return listHas(interfaceCodes(), prefix) ? prefix : "en";
}

// December 1 to 29 gives "2" and any October day gives "0". December 30 and 31 fall through to "9"
// like the rest of the year.
std::string Settings::themeForDate(int month, int day) {
  if (month == 12 && day <= 29) return "2";
  if (month == 10) return "0";
  return "9";
}

std::shared_ptr<ThemeInstance> Settings::makeTheme(const std::string& index) {
  // An index that is not "0" to "12" selects theme 9 instead of reading outside the catalogue.
  int i = validThemeIndex(json(index)) ? std::stoi(index) : 9;
  return themeCatalogue()[i].make();
}

AudioDialog::Owner Settings::audioDialogOwner(rt::EventDispatcher& controller) {
  // The first lambda reads chosenLanguage when it is called, so the owner follows a language
  // change made after it was built.
  return {controller, NEW_LANGUAGE, [] { return chosenLanguage; }, [] { Lexmoor::menuStatus = "audioScreen"; }};
}

std::size_t Settings::cachedWordLists() { return wordListCache().size(); }

// The cache owns the lists and LexmoorMain::voc only borrows one. After replacing or erasing the
// list in use, loadWordList has to run before voc is read again.
void Settings::placeWordList(const std::string& code, std::unique_ptr<Vocabulary> list) {
  if (list)
    wordListCache()[code] = std::move(list);
  else
    wordListCache().erase(code);
}

Settings::Settings(std::shared_ptr<rt::EventDispatcher> controller, std::string deviceLanguage)
    : controller_(controller) {
  // Builds a key for each theme name and interface language, such as "Jungle-de", leading to the
  // theme's index. activateTheme looks these keys up, so they must exist before it runs.
  for (int i = 0; i <= 12; ++i)
    for (const auto& code : interfaceCodes()) themeKeys_[std::string(themeCatalogue()[i].keyName) + "-" + code] = std::to_string(i);
  loadFontStyle();
  bool reset = checkResetMarker();
  loadInterfaceLanguage(reset, deviceLanguage);
  loadGeneral();
  // The fader is a black cover of the original screen size that starts fully transparent, so it
  // hides nothing until its alpha is raised.
  fader = std::make_shared<rt::Sprite>();
  {
    auto cover = std::make_shared<rt::Shape>();
    cover->graphics().beginFill(0x000000, 1);
    cover->graphics().drawRect(0, 0, LexmoorMain::screenWidthOrig, LexmoorMain::screenHeightOrig);
    cover->graphics().endFill();
    fader->addChild(cover);
    fader->setAlpha(0);
  }
  // The audio dialog brings the music player and the stored volumes with it.
  if (controller) audioDialog_ = std::make_shared<AudioDialog>(audioDialogOwner(*controller));
  // Needs chosenLanguage from loadInterfaceLanguage, and must itself come before loadWordList,
  // because getChosenLang reads the list it sets.
  loadChosenList();
  loadWordList(getChosenLang());
  activateTheme();
  // Writes repaired and default values back. A theme picked by date thus becomes a stored choice:
  // after a first start in October, "0" is still the theme in November.
  storeGeneral();
}

// Defined here and not in the header because unique_ptr needs the complete SettingsScreen type to
// delete it, and the header only declares that type.
Settings::~Settings() = default;

// A second call keeps the existing screen together with the controller it was first built with.
void Settings::buildScreen(Lexmoor& controller) {
  if (!screen_) screen_ = std::make_unique<SettingsScreen>(*this, controller);
}

// Does nothing until buildScreen has made the screen, as does faderEnd.
void Settings::refreshAddyVocab() {
  if (screen_) screen_->refreshAddyVocab();
}

void Settings::faderEnd() {
  if (screen_) screen_->faderEnd();
}

void Settings::loadFontStyle() {
  json stored = storedState(rt::SharedObject::getLocal("fontStyle"));
  if (stored.is_array() && stored.size() == 2 && stored[0].is_string() && stored[1].is_string())
    fontSelect = stored;
  else
    fontSelect = json::array({"default", "colorful"});
}

// Only the length of the stored array matters: fewer than 11 entries, or no array, asks for a
// reset. The array is then padded with true to 11 and stored, so the next start that reads it back
// does not reset again.
bool Settings::checkResetMarker() {
  auto marker = rt::SharedObject::getLocal("updatesV7");
  json stored = storedState(marker);
  bool reset = !stored.is_array() || stored.size() < 11;
  json value = stored.is_array() ? stored : json::array({true});
  while (value.size() < 11) value.push_back(true);
  marker->setState(value);
  return reset;
}

void Settings::loadInterfaceLanguage(bool reset, const std::string& deviceLanguage) {
  // The reset has to happen before loadGeneral and loadWordList, which read their stored state
  // afterwards. The language then comes from the device and not from the stored choice.
  if (reset) {
    clearStored("settings-general");
    for (const auto& code : interfaceCodes()) clearStored("settings-" + code);
    chosenLanguage = deviceLanguageRule(deviceLanguage);
    store("puzzleLanguage", json::array({chosenLanguage}));
    clearStored("settings-general");
    return;
  }
  json stored = storedState(rt::SharedObject::getLocal("puzzleLanguage"));
  if (stored.is_array() && !stored.empty() && stored[0].is_string() &&
      listHas(interfaceCodes(), stored[0].get<std::string>()))
    chosenLanguage = stored[0].get<std::string>();
  else
    chosenLanguage = deviceLanguageRule(deviceLanguage);
  store("puzzleLanguage", json::array({chosenLanguage}));
}

void Settings::loadGeneral() {
  json stored = storedState(rt::SharedObject::getLocal("settings-general"));
  rt::LocalDate today = rt::Scheduler::instance().clock().localDate();
  // An array too short to hold the four values read here is dropped as a whole, not repaired
  // element by element.
  if (!stored.is_array() || stored.size() < 4) {
    theme = themeForDate(today.month, today.day);
    timer = uppercase = true;
    difficulty = std::string(kDefaultDifficulty);
    return;
  }
  // Each damaged element falls back to what a first start would give.
  theme = validThemeIndex(stored[0]) ? stored[0].get<std::string>() : themeForDate(today.month, today.day);
  // Only the strings count: a stored number 1 does not equal "1" and falls back to "2".
  difficulty = stored[1] == "0" || stored[1] == "1" || stored[1] == "2" ? stored[1].get<std::string>()
                                                                      : std::string(kDefaultDifficulty);
  uppercase = stored[2].is_boolean() ? stored[2].get<bool>() : true;
  timer = stored[3].is_boolean() ? stored[3].get<bool>() : true;
}

void Settings::loadChosenList() {
  json stored = storedState(rt::SharedObject::getLocal("chosenVoc-Base13"));
  if (stored.is_array() && !stored.empty() && stored[0].is_string() &&
      listHas(wordListCodes(), stored[0].get<std::string>())) {
    // Keeps only the first element, so chosenList has exactly one code whatever the stored length
    // was.
    chosenList = json::array({stored[0]});
    return;
  }
  chosenList = json::array({chosenLanguage});
  store("chosenVoc-Base13", chosenList);
}

void Settings::storeGeneral() {
  // The order theme, difficulty, uppercase, timer must match the positions loadGeneral reads.
  store("settings-general", json::array({theme, difficulty, uppercase, timer, "true"}));
}

void Settings::loadWordList(const std::string& requested) {
  // An unknown code falls back to the interface language, so the shared object, the cache entry
  // and voc below all use the same valid code.
  const std::string code = listHas(wordListCodes(), requested) ? requested : chosenLanguage;
  // Each word list has its own stored selection. special_ must follow the list in use, because
  // storeScreenPreferences writes the current selection through it.
  special_ = rt::SharedObject::getLocal("settings-special10-" + code);
  json stored = storedState(special_);
  auto& cache = wordListCache();
  if (!cache.count(code)) cache[code] = VocabularyFactory::create(code);
  LexmoorMain::voc = cache[code].get();
  const auto& tops = LexmoorMain::voc->topCategories();
  // Left empty when nothing usable is stored; repairVocabularyChoice then sees a wrong size and
  // selects everything.
  vocabularyActive = json::array();
  if (stored.is_array() && stored.size() >= 2 && stored[0].is_array() && stored[1].is_string()) {
    vocabularyActive = stored[0];
    vocabulary = stored[1].get<std::string>();
  } else {
    // With top categories A and B, an interface language such as "en" starts on B, while "la"
    // starts on A. A list with a single category starts on that one.
    bool second = tops.size() > 1 && listHas(interfaceCodes(), code);
    vocabulary = tops.empty() ? "" : tops[second ? 1 : 0];
  }
  repairVocabularyChoice();
  // The number is the category's position in topCategories, which is also its position in
  // vocabularyActive.
  for (std::size_t i = 0; i < tops.size(); ++i) assocVoc[tops[i]] = static_cast<int>(i);
}

void Settings::repairVocabularyChoice() {
  const auto& tops = LexmoorMain::voc->topCategories();
  // Entries belong to top categories by position, so a different count makes the stored selection
  // meaningless. One damaged entry also discards the whole selection.
  bool shapeOk = vocabularyActive.is_array() && vocabularyActive.size() == tops.size() &&
                 std::all_of(vocabularyActive.begin(), vocabularyActive.end(), validActiveEntry);
  if (!shapeOk) {
    vocabularyActive = json::array();
    // Subcategories a, b and c become [["a","b","c"]], the default form. The pointer can be
    // dereferenced because the vocabulary registers a subcategory list for each top category name.
    for (const auto& top : tops) vocabularyActive.push_back(json::array({*LexmoorMain::voc->getSubcategories(top)}));
  }
  if (!listHas(tops, vocabulary)) {
    bool second = tops.size() > 1 && listHas(interfaceCodes(), getChosenLang());
    vocabulary = tops.empty() ? "" : tops[second ? 1 : 0];
  }
}

void Settings::activateTheme() {
  // Rebuilt on each call because chosenLanguage may have changed. A language without keys would
  // give an empty index, which makeTheme turns into theme 9.
  for (int i = 0; i <= 12; ++i)
    themeIndex_[std::to_string(i)] = themeKeys_[std::string(themeCatalogue()[i].keyName) + "-" + chosenLanguage];
  // The old theme is disposed and released before the new one is made, so presentTheme is null for
  // a moment and must not be read while makeTheme runs.
  if (presentTheme) presentTheme->dispose();
  presentTheme.reset();
  presentTheme = makeTheme(themeIndex_.count(theme) ? themeIndex_[theme] : "9");
}

void Settings::storeScreenPreferences() {
  store("puzzleLanguage", json::array({chosenLanguage}));
  storeGeneral();
  if (special_) {
    // The pair is selection first, then category name, as loadWordList expects it.
    special_->setState(json::array({vocabularyActive, vocabulary}));
  }
}

void Settings::setFontSelect(const std::string& style, const std::string& highlighting) {
  fontSelect = json::array({style, highlighting});
  store("fontStyle", fontSelect);
}

void Settings::chooseWordList(const std::string& code) {
  if (!listHas(wordListCodes(), code)) return;
  // chosenList must change before loadWordList runs, because repairVocabularyChoice asks
  // getChosenLang which default category applies.
  chosenList = json::array({code});
  store("chosenVoc-Base13", chosenList);
  loadWordList(code);
}

}  // namespace lexmoor
