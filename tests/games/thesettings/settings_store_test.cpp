/*
 * Checks how preferences are read at start, which stored values survive, and what replaces those
 * that are missing or damaged. Constructing Settings is the start itself, so a test first fills
 * the shared objects and sets the clock, then calls start() and reads the static fields. The
 * length of the updatesV7 list decides whether general preferences are reset. Interface language
 * and puzzle word list are stored apart and can differ.
 */
#include <gtest/gtest.h>

#include "games/lexmoor/LexmoorMain.h"
#include "games/lexmoor/Settings.h"
#include "games/lexmoor/Vocabulary.h"
#include "games/lexmoor/themes/ThemeInstance.h"
#include "runtime/display/ColorTransform.h"
#include "runtime/events/EventDispatcher.h"
#include "runtime/store/SharedObject.h"
#include "support/TestSupport.h"

namespace {
using nlohmann::json;

class SettingsStoreTest : public lexmoor::test::RuntimeFixture {
 protected:
  // The screen statics are set after the base fixture is up and before any Settings object exists,
  // so each test starts in the 1136 class whatever ran earlier.
  void SetUp() override {
    RuntimeFixture::SetUp();
    lexmoor::ThemeInstance::oldScreen = true;
    lexmoor::LexmoorMain::isIPHONE5 = true;
    lexmoor::LexmoorMain::screenHeightOrig = 1136;
  }
  // Stored values, clock and device language have to be in place before this call, because the
  // constructor evaluates them.
  std::unique_ptr<lexmoor::Settings> start(const std::string& deviceLanguage = "none") {
    return std::make_unique<lexmoor::Settings>(controller, deviceLanguage);
  }
  // Returns the raw state of a shared object. The state is null if nothing is stored under the
  // name.
  static json stored(const std::string& name) {
    auto so = rt::SharedObject::getLocal(name);
    return so->state();
  }
  static void put(const std::string& name, json state) {
    auto so = rt::SharedObject::getLocal(name);
    so->setState(std::move(state));
  }
  std::shared_ptr<rt::EventDispatcher> controller = std::make_shared<rt::EventDispatcher>();
};

// No stored values at all: the language comes from the device, pt-BR cut to pt, and the theme from
// the date, which in October is 0.
TEST_F(SettingsStoreTest, FirstStartOnABrazilianDeviceInOctober) {
  clock->setLocalDate(2026, 10, 3);
  auto settings = start("pt-BR");
  EXPECT_EQ(lexmoor::Settings::chosenLanguage, "pt");
  EXPECT_EQ(lexmoor::Settings::getChosenLang(), "pt");
  // The first four slots are theme, difficulty, uppercase and timer. Theme and difficulty are kept
  // as strings.
  EXPECT_EQ(stored("settings-general"), json::array({"0", "2", true, true, "true"}));
  EXPECT_EQ(stored("updatesV7").size(), 11u);
  EXPECT_EQ(lexmoor::Settings::fontName(), "Quillory");
  EXPECT_TRUE(lexmoor::Settings::isColorful());
  // An interface-language list picks its second top category by default.
  EXPECT_EQ(lexmoor::Settings::vocabulary, lexmoor::LexmoorMain::voc->topCategories()[1]);
}

struct DateCase {
  int month, day;
  const char* theme;
};

// The pairs 29 and 30 December mark the border at which theme 2 gives way to 9, the theme also
// expected for an ordinary day in March.
TEST_F(SettingsStoreTest, ThemeByDateOnFirstStart) {
  const DateCase cases[] = {{12, 1, "2"}, {12, 29, "2"}, {12, 30, "9"}, {12, 31, "9"}, {10, 31, "0"}, {3, 5, "9"}};
  for (const auto& c : cases) {
    EXPECT_EQ(lexmoor::Settings::themeForDate(c.month, c.day), std::string(c.theme)) << c.month << "/" << c.day;
  }
}

// The part before a hyphen or underscore counts, in lower case. If it is not an interface
// language, as with zh, or is empty, the result is en.
TEST_F(SettingsStoreTest, DeviceLanguageRule) {
  const std::pair<const char*, const char*> cases[] = {
      {"pt-BR", "pt"}, {"zh-Hans", "en"}, {"none", "en"}, {"", "en"}, {"DE", "de"}, {"ru_RU", "ru"}};
  for (const auto& [device, expected] : cases) EXPECT_EQ(lexmoor::Settings::deviceLanguageRule(device), expected) << device;
}

// Ten markers instead of eleven trigger the reset. The stored language de gives way to es from the
// device, and theme 5 to 9 for a day in June, while the word list ru and the font style remain.
// The list is brought up to eleven, so the next start does not reset again.
TEST_F(SettingsStoreTest, ShortResetMarkerClearsGeneralPreferencesOnly) {
  put("updatesV7", json::array({true, true, true, true, true, true, true, true, true, true}));
  put("puzzleLanguage", json::array({"de"}));
  put("settings-general", json::array({"5", "0", false, false, "true"}));
  put("chosenVoc-Base13", json::array({"ru"}));
  put("fontStyle", json::array({"serif", "monochrome"}));
  put("settings-en", json::array({1}));
  clock->setLocalDate(2026, 6, 1);
  auto settings = start("es-ES");
  EXPECT_EQ(lexmoor::Settings::chosenLanguage, "es");
  EXPECT_EQ(lexmoor::Settings::theme, "9");
  EXPECT_EQ(lexmoor::Settings::difficulty, "2");
  EXPECT_EQ(stored("updatesV7").size(), 11u);
  EXPECT_EQ(lexmoor::Settings::getChosenLang(), "ru");
  EXPECT_EQ(lexmoor::Settings::fontName(), "FreeSerif");
  EXPECT_FALSE(lexmoor::Settings::isColorful());
  EXPECT_TRUE(stored("settings-en").is_null());
}

// With eleven markers the stored values win: the language is ru although the device says en-US,
// and the word list pl stays independent of it.
TEST_F(SettingsStoreTest, StoredPreferencesAreKeptWithoutReset) {
  put("updatesV7", json::array({true, true, true, true, true, true, true, true, true, true, true}));
  put("puzzleLanguage", json::array({"ru"}));
  put("settings-general", json::array({"3", "1", true, false, "true"}));
  put("chosenVoc-Base13", json::array({"pl"}));
  auto settings = start("en-US");
  EXPECT_EQ(lexmoor::Settings::chosenLanguage, "ru");
  EXPECT_EQ(lexmoor::Settings::theme, "3");
  EXPECT_EQ(lexmoor::Settings::difficulty, "1");
  EXPECT_FALSE(lexmoor::Settings::timer);
  // A list that is not an interface language takes its first top category.
  EXPECT_EQ(lexmoor::Settings::vocabulary, lexmoor::LexmoorMain::voc->topCategories()[0]);
}

// Damaged stored values fall back to what a first start would give, never a crash.
TEST_F(SettingsStoreTest, DamagedStoredValuesFallBack) {
  put("updatesV7", json::array({true, true, true, true, true, true, true, true, true, true, true}));
  put("puzzleLanguage", json::array({"xx"}));
  // Theme 13 is refused and replaced by the one for 24 December, the number 7 is not a difficulty
  // string, and yes is not a boolean, so both take their defaults.
  put("settings-general", json::array({"13", 7, "yes", false, "true"}));
  // A code that is not among the known word lists is dropped in favour of the interface language.
  put("chosenVoc-Base13", json::array({"../../etc"}));
  put("settings-special10-en", json::array({json::array({42}), "No Such Category"}));
  clock->setLocalDate(2026, 12, 24);
  auto settings = start("en-GB");
  EXPECT_EQ(lexmoor::Settings::chosenLanguage, "en");
  EXPECT_EQ(lexmoor::Settings::theme, "2");
  EXPECT_EQ(lexmoor::Settings::difficulty, "2");
  EXPECT_TRUE(lexmoor::Settings::uppercase);
  EXPECT_EQ(lexmoor::Settings::getChosenLang(), "en");
  const auto& tops = lexmoor::LexmoorMain::voc->topCategories();
  EXPECT_EQ(lexmoor::Settings::vocabulary, tops[1]);
  // The active list runs parallel to the top categories, so slot 1 belongs to the category
  // expected above. The lookup after this shows that the rebuilt slot leads to real words.
  ASSERT_EQ(lexmoor::Settings::vocabularyActive.size(), tops.size());
  EXPECT_FALSE(lexmoor::LexmoorMain::voc->getVocabulary(lexmoor::Settings::vocabulary,
                                                      lexmoor::Settings::vocabularyActive[1]).empty());
}

// The two stored parts are judged separately: one active slot is too few for the number of top
// categories and is rebuilt, while the chosen category is valid and stays.
TEST_F(SettingsStoreTest, ShortActiveListIsRebuiltAndTheCategoryKept) {
  put("updatesV7", json::array({true, true, true, true, true, true, true, true, true, true, true}));
  put("chosenVoc-Base13", json::array({"es"}));
  auto first = start();
  // A copy, since the names are still needed after the word list has been loaded again.
  const auto tops = lexmoor::LexmoorMain::voc->topCategories();
  put("settings-special10-es", json::array({json::array({json::array({"-"})}), tops[4]}));
  first->loadWordList("es");
  EXPECT_EQ(lexmoor::Settings::vocabulary, tops[4]);
  EXPECT_EQ(lexmoor::Settings::vocabularyActive.size(), tops.size());
}

// Getting the same address for ru after a change to es shows that the list was reused and not
// built again.
TEST_F(SettingsStoreTest, EachWordListIsBuiltOncePerRun) {
  auto settings = start();
  auto before = lexmoor::Settings::cachedWordLists();
  settings->chooseWordList("ru");
  const auto* ru = lexmoor::LexmoorMain::voc;
  settings->chooseWordList("es");
  settings->chooseWordList("ru");
  EXPECT_EQ(lexmoor::LexmoorMain::voc, ru);
  // The cache is static and may already hold ru or es from earlier tests, so two new lists is an
  // upper limit and not an exact count.
  EXPECT_LE(lexmoor::Settings::cachedWordLists(), before + 2);
}

// A negative colour gives no transform. 0x442C14 splits into 0x44 = 68, 0x2C = 44 and 0x14 = 20 as
// offsets, and with the red multiplier at 0 the offset replaces the old red, while alpha is kept.
TEST(SettingsStatics, ColorTransformAndFontStyles) {
  EXPECT_FALSE(lexmoor::Settings::createColorTransform(-1).has_value());
  auto ct = lexmoor::Settings::createColorTransform(0x442C14);
  ASSERT_TRUE(ct.has_value());
  EXPECT_EQ(ct->redOffset, 68);
  EXPECT_EQ(ct->greenOffset, 44);
  EXPECT_EQ(ct->blueOffset, 20);
  EXPECT_EQ(ct->redMultiplier, 0);
  EXPECT_EQ(ct->alphaMultiplier, 1);
}

}  // namespace
