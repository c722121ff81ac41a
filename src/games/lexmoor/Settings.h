#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "common/ui/diverse/AudioDialog.h"
#include "runtime/display/Sprite.h"

namespace rt {
class EventDispatcher;
class SharedObject;
struct ColorTransform;
}  // namespace rt

namespace lexmoor {

class Lexmoor;
class SettingsScreen;
class ThemeInstance;
class Vocabulary;

// The player's preferences: static fields every part of the game reads, loaded and stored here.
// The object is also the settings screen (a display object the controller shows), whose
// content comes with the screen itself; the store works without it.
class Settings : public rt::Sprite {
 public:
  static constexpr const char* NEW_THEME = "newTheme";
  static constexpr const char* NEW_LANGUAGE = "newLanguage";
  static const std::vector<std::string>& interfaceCodes();  // "de", "en", "es", "it", "fr", "pt", "ru"
  static const std::vector<std::string>& wordListCodes();   // the seventeen word-list codes

  static inline std::string chosenLanguage = "en";
  static inline std::string difficulty = "2";
  // A difficulty digit as the settings and the search table keep it, as 0, 1 or 2; a damaged
  // one falls to the nearest.
  static int difficultyIndex(const std::string& digit = difficulty);
  static inline std::string theme = "9";
  static inline bool uppercase = true;
  static inline bool timer = true;
  static inline std::string vocabulary;
  // One entry per top category: either [[all subcategory names]] or the flat list of chosen ones.
  static inline nlohmann::json vocabularyActive = nlohmann::json::array();
  static inline std::map<std::string, int> assocVoc;
  static inline std::shared_ptr<ThemeInstance> presentTheme;
  static inline std::shared_ptr<rt::Sprite> fader;

  static bool isColorful();
  static std::string fontName();
  static double fontSize();
  static double menuFontSize();
  static std::string getChosenLang();
  static std::optional<rt::ColorTransform> createColorTransform(int fillColor);

  // Builds the store: loads every preference, the word list and the theme. `controller` receives
  // "newTheme" and "newLanguage"; deviceLanguage is the device's language code or "none".
  Settings(std::shared_ptr<rt::EventDispatcher> controller, std::string deviceLanguage);
  ~Settings() override;

  void loadWordList(const std::string& code);
  void activateTheme();
  // Writes what the settings screen writes when it leaves the display.
  void storeScreenPreferences();
  void setFontSelect(const std::string& style, const std::string& highlighting);
  void chooseWordList(const std::string& code);
  // Built-word-list cache size, for tests: each code is built once per run.
  static std::size_t cachedWordLists();
  // Tests: the list to use for a code from now on (null: build the compiled-in one again).
  static void placeWordList(const std::string& code, std::unique_ptr<Vocabulary> list);

  static std::string deviceLanguageRule(const std::string& languageCode);
  static std::string themeForDate(int month, int day);
  static std::shared_ptr<ThemeInstance> makeTheme(const std::string& index);
  // What the audio dialog needs of the game: its texts by the interface language, the screen
  // state while it is shown.
  static AudioDialog::Owner audioDialogOwner(rt::EventDispatcher& controller);
  // Built with the store; it holds the music player and the stored volumes. The settings
  // screen's audio row opens it.
  const std::shared_ptr<AudioDialog>& audioDialog() const { return audioDialog_; }

  // The screen's content and chains, built once the controller exists.
  void buildScreen(Lexmoor& controller);
  SettingsScreen* screen() const { return screen_.get(); }
  void refreshAddyVocab();
  void faderEnd();

 protected:
  std::weak_ptr<rt::EventDispatcher> controller_;  // the controller owns this object

 private:
  void loadFontStyle();
  bool checkResetMarker();
  void loadInterfaceLanguage(bool reset, const std::string& deviceLanguage);
  void loadGeneral();
  void loadChosenList();
  void storeGeneral();
  void repairVocabularyChoice();

  std::shared_ptr<rt::SharedObject> special_;
  std::shared_ptr<AudioDialog> audioDialog_;
  std::unique_ptr<SettingsScreen> screen_;
  std::map<std::string, std::string> themeKeys_;   // "Jungle-de" -> index
  std::map<std::string, std::string> themeIndex_;  // "3" -> index of the key table entry
};

}  // namespace lexmoor
