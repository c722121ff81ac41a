/*
 * Builds scenes of the game's widgets and dialogs, ready to be shown. Each build function makes a
 * root sprite, paints a gradient as its background, places widgets on it and returns it; small
 * helpers at the top do the captions, scaling and pressing. The scenes touch state shared by the
 * whole program, such as Settings, Config and the scheduler, so some values have to be in place
 * before a widget is constructed. Controllers and the page server are function statics because
 * they must outlive the call. The banner scene also drives the network and the virtual clock until
 * its picture has loaded.
 */
#include "driver/Gallery.h"

#include <functional>
#include <string>

#include "ads/SmaatoProvider.h"
#include "common/ui/EditorArt.h"
#include "common/ui/buttons/AltButton.h"
#include "common/ui/buttons/BackButton.h"
#include "common/ui/buttons/BaseButton.h"
#include "common/ui/buttons/ContextClear.h"
#include "common/ui/buttons/DefaultButton.h"
#include "common/ui/buttons/NewButton.h"
#include "common/ui/buttons/PreNext.h"
#include "common/ui/buttons/SubmitButton.h"
#include "common/ui/buttons/TimeOverPlayAgain.h"
#include "common/ui/buttons/TimerButt.h"
#include "common/ui/buttons/WordListButt.h"
#include "common/ui/combo/CellWrapper.h"
#include "common/ui/combo/ComboBasis.h"
#include "common/ui/diverse/AudioDialog.h"
#include "common/ui/radiobutton/EasyButton.h"
#include "common/ui/radiobutton/RadioButtonBasis.h"
#include "common/ui/slider/Slider.h"
#include "doubles/NetworkPump.h"
#include "doubles/PageDouble.h"
#include "doubles/PictureBytes.h"
#include "facebookScore/HighScore.h"
#include "games/lexmoor/LanguageSet.h"
#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/LexmoorMain.h"
#include "games/lexmoor/context/HighscoreContextMenu.h"
#include "games/lexmoor/Settings.h"
#include "games/lexmoor/poem/Poem.h"
#include "runtime/config/Config.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"
#include "runtime/time/Scheduler.h"

namespace lexmoor::scenario {
namespace {
using Clip = std::shared_ptr<rt::MovieClip>;

// The gradient box is turned by pi / 2, so the colours run from top to bottom instead of left to
// right.
void background(rt::Sprite& root, int width, int height, std::uint32_t top, std::uint32_t bottom) {
  auto& g = root.graphics();
  g.beginLinearGradientFill({top, bottom}, {1, 1}, {0, 255}, rt::Matrix::gradientBox(width, height, 3.14159265 / 2));
  g.drawRect(0, 0, width, height);
  g.endFill();
}

// One bold line of FreeSans, 600 px wide.
std::shared_ptr<rt::TextField> line(const std::string& text, double size, std::uint32_t color, double x, double y) {
  auto field = std::make_shared<rt::TextField>();
  rt::TextFormat format;
  format.font = "FreeSans";
  format.size = size;
  format.bold = true;
  format.color = color;
  field->setDefaultTextFormat(format);
  field->setAdvancedAntiAlias(true);  // the display runs at low quality, as in the game
  field->setWidth(600);
  // Leaves room around the letters: size 15 gives a field 22.5 high.
  field->setHeight(size * 1.5);
  field->setText(text);
  field->setX(x);
  field->setY(y);
  return field;
}

void caption(rt::Sprite& root, double x, double y, const std::string& text) {
  root.addChild(line(text, 15, 0x27384a, x, y));
}

// A finger resting on it, as the stage would report it.
void press(rt::DisplayObject& button) {
  // Just the down event is sent; with no release after it, the button stays pressed in the scene.
  rt::MouseEvent down(rt::MouseEvent::MOUSE_DOWN, 0, 0, true);
  button.dispatchEvent(down);
}

template <typename T>
std::shared_ptr<T> put(rt::Sprite& root, std::shared_ptr<T> button, double x, double y, double scale, bool pressed) {
  button->setX(x);
  button->setY(y);
  // Multiplies the scale the button already has instead of replacing it: a button at 2 put with
  // 0.55 ends at 1.1.
  button->setScaleX(button->scaleX() * scale);
  button->setScaleY(button->scaleY() * scale);
  root.addChild(button);
  if (pressed) press(*button);
  return button;
}

// The same button twice: normal at x, pressed at x + dx.
void pair(rt::Sprite& root, const std::function<std::shared_ptr<rt::DisplayObject>()>& make, double x, double y,
          double dx, double scale) {
  // make() runs twice because a display object has one parent: adding the same button again would
  // move it, not copy it.
  put(root, make(), x, y, scale, false);
  put(root, make(), x + dx, y, scale, true);
}

Clip art(const char* name) { return rt::Symbols::create(name); }

std::shared_ptr<rt::DisplayObject> overlay(const char* name) {
  return std::make_shared<ResultButton>(art(name), 0, false);
}
}  // namespace

// Lays the widgets out in captioned rows from top to bottom at fixed coordinates; width and height
// size the background alone, so a smaller scene does not move anything closer together.
std::shared_ptr<rt::DisplayObjectContainer> buildGallery(int width, int height) {
  auto root = std::make_shared<rt::Sprite>();
  auto& r = *root;
  background(r, width, height, 0xe9f3fb, 0xc9dcec);

  caption(r, 16, 8, "Text buttons (bitmap mode): normal | pressed");
  // The factory sets the text on each copy; the pressed one lands at 16 + 150 = 166.
  pair(r, [] { auto b = std::make_shared<SubmitButton>(); b->mytext("Yes"); return b; }, 16, 32, 150, 0.55);
  pair(r, [] { auto b = std::make_shared<TimeOverPlayAgain>(); b->mytext("Play"); return b; }, 330, 32, 150, 0.55);
  pair(r, [] { auto b = std::make_shared<PreNext>(); b->mytext("Next"); return b; }, 16, 90, 110, 0.55);
  pair(r, [] {
    auto b = std::make_shared<WordListButt>();
    b->setbottomtext("Word list");
    b->setbottomaddytext("English");
    b->setbuttontext("Word list");
    b->setbuttonaddytext("English");
    return b;
  }, 16, 140, 310, 0.5);
  pair(r, [] {
    auto b = std::make_shared<TimerButt>();
    b->setbottomtext("Stopwatch");
    b->setbuttontext("Stopwatch");
    return b;
  }, 16, 200, 310, 0.5);
  pair(r, [] {
    auto b = std::make_shared<ResultButton>(art("SettingsText"), 0, true, true);
    b->mytext("Animals");
    return b;
  }, 16, 258, 310, 0.5);
  // The list drives its rows itself; a row takes no pointer handlers of its own.
  if (auto row = std::dynamic_pointer_cast<ResultButton>(r.getChildAt(r.numChildren() - 1))) row->over();

  caption(r, 16, 312, "Overlay buttons: normal | pressed");
  double x = 16;
  // Six buttons 76 apart run from x = 16 to 396, which leaves 480 and 556 for the two back
  // buttons.
  for (const char* name : {"ContextMenuHelp", "ContextMenuHighscore", "ContextMenuNewGame", "ContextMenuPause",
                           "ContextMenuSettings", "ContextClear"}) {
    put(r, overlay(name), x, 336, 0.5, false);
    put(r, overlay(name), x, 410, 0.5, true);
    x += 76;
  }
  put(r, std::make_shared<BackButton>(), 480, 340, 0.8, false);
  put(r, std::make_shared<BackButton>(), 556, 340, 0.8, true);
  x = 16;
  // These six are 72 apart and end at 376, so the DefaultButton pair can start at 460.
  for (const char* name : {"FacebookLight", "FacebookLDark", "TwitterLight", "TwitterDark", "InfoLight", "RedCrossLight"}) {
    put(r, overlay(name), x, 488, 0.8, false);
    put(r, overlay(name), x + 0, 590, 0.8, true);
    x += 72;
  }
  x = 460;
  put(r, std::make_shared<DefaultButton>(art("BackButton")), x, 488, 0.8, false);
  put(r, std::make_shared<DefaultButton>(art("BackButton")), x + 76, 488, 0.8, true);
  caption(r, 440, 560, "DefaultButton");

  caption(r, 16, 680, "Icon buttons: the eight icons, blue, pressed, with cross");
  // The last of the eight icons, number 7, lands at 16 + 7 * 76 = 548.
  for (int i = 0; i < 8; ++i) {
    auto b = put(r, std::make_shared<NewButton>(), 16 + i * 76, 704, 0.6, false);
    b->setConfiguration(false, i);
  }
  auto blue = put(r, std::make_shared<NewButton>(), 16, 786, 0.6, false);
  blue->setConfiguration(true, 2);
  // put() presses the button and then returns it, so the configuration is applied to one that is
  // already pressed.
  put(r, std::make_shared<NewButton>(), 92, 786, 0.6, true)->setConfiguration(false, 3);
  auto crossed = put(r, std::make_shared<NewButton>(), 168, 786, 0.6, false);
  crossed->setConfiguration(false, 4);
  crossed->canc(true);

  caption(r, 260, 786, "Status button: normal | pressed | message");
  // The status button's look starts 134 right of its origin and is drawn at 4/3 of its size.
  put(r, std::make_shared<AltButton>(), 210, 810, 0.34, false);
  put(r, std::make_shared<AltButton>(), 400, 810, 0.34, true);
  auto status = put(r, std::make_shared<AltButton>(), 230, 872, 0.53, false);
  status->setErrorMessage("No connection");

  caption(r, 16, 880, "Tool-bar buttons:");
  for (int i = 0; i < 2; ++i) {
    // Placed without a press: the button gets its picture from takeSprite() first, and the second
    // one is pressed after that.
    auto b = put(r, std::make_shared<BaseButton>(), 16 + i * 90, 906, 0.9, false);
    b->takeSprite(art("beachiphone4menu"));
    if (i == 1) press(*b);
  }

  caption(r, 16, 1016, "Switch off | on, tick on | off, language clip");
  put(r, std::make_shared<Slider>(), 16, 1042, 1, false);
  put(r, std::make_shared<Slider>(), 140, 1042, 1, false)->setIsOn(true);
  for (int i = 0; i < 2; ++i) {
    // Each round creates fresh art, so the two ticks do not share one "choice" clip.
    auto tick = std::make_shared<EasyButton>(EditorArt::clip(*art("SettingsText"), "choice"));
    tick->setX(290 + i * 56);
    tick->setY(1068);
    // The left tick at x = 290 is on, the right one at 346 off.
    tick->setIsOn(i == 0);
    r.addChild(tick);
  }
  // chosenLanguage is shared by the whole program; it is "fr" just while the clip is built and
  // then put back, so later scenes find the earlier choice.
  std::string before = Settings::chosenLanguage;
  Settings::chosenLanguage = "fr";
  put(r, std::make_shared<LanguageSet>(art("LanguageSet")), 420, 1042, 1, false);
  Settings::chosenLanguage = before;
  return root;
}

std::shared_ptr<rt::DisplayObjectContainer> buildAudioDialogScene(int width, int height) {
  auto root = std::make_shared<rt::Sprite>();
  background(*root, width, height, 0x7cc8f0, 0xf3d9a4);
  auto fader = std::make_shared<rt::Sprite>();
  fader->graphics().beginFill(0x000000);
  fader->graphics().drawRect(0, 0, width, height);
  fader->graphics().endFill();
  // Black at 0.6 lets 40 percent of the background through; the fader is added before the dialog
  // so that it lies beneath it.
  fader->setAlpha(0.6);
  root->addChild(fader);
  // Static because the dialog's owner is made from a reference to it, and the dialog lives on
  // after the return.
  static rt::EventDispatcher controller;
  auto dialog = std::make_shared<AudioDialog>(Settings::audioDialogOwner(controller));
  dialog->setX(width / 2.0);
  // Leaves equal space above and below: a height of 1136 with a height2() of 400 gives 368.
  dialog->setY((height - dialog->height2()) / 2);
  root->addChild(dialog);
  return root;
}

std::shared_ptr<rt::DisplayObjectContainer> buildPoemScene(int width, int height) {
  auto root = std::make_shared<rt::Sprite>();
  background(*root, width, height, 0x2f86d6, 0x79d27a);
  auto poem = std::make_shared<Poem>(width, height);
  root->addChild(poem);
  // Comes after addChild(), so the poem already has its parent when it starts.
  poem->startMe();
  return root;
}

namespace {
// The advertiser's picture: a plain 640 x 100 banner with a line of text.
std::string bannerPicture() {
  // The sprite is drawn off screen into a 640 x 100 bitmap and encoded as PNG. The text field is
  // 600 wide from x = 28, so it ends at 628 and stays inside the picture.
  rt::Sprite art;
  auto& g = art.graphics();
  g.beginLinearGradientFill({0xf28c28, 0xe0463a}, {1, 1}, {0, 255}, rt::Matrix::gradientBox(640, 100, 0));
  g.drawRect(0, 0, 640, 100);
  g.endFill();
  art.addChild(line("Lexmoor Word Packs: tap to see", 34, 0xffffff, 28, 26));
  rt::BitmapData pixels(640, 100, true, 0);
  pixels.draw(art, {}, nullptr, rt::StageQuality::Best);
  return test::pngOf(pixels.surface());
}
}  // namespace

// Scripts the pages, points the settings at them, builds the provider and then drives it until the
// banner is there. Keep this order: the provider should find the double's addresses and pages from
// its first request on.
std::shared_ptr<rt::DisplayObjectContainer> buildBannerScene(int width, int height) {
  // Stands for the ad service, redirect.html and the IP pages as long as the driver runs.
  static test::PageDouble pages;
  // host is base without its last character, the slash, because the paths joined to host below
  // begin with their own.
  const std::string base = pages.baseAddress(), host = base.substr(0, base.size() - 1);
  // The two halves are the escaped forms of [" and "], so an agent A/1 arrives as ["A/1"] once the
  // query is decoded.
  pages.redirectWithUserAgent("/redirect.html", "/landing.html?useragent=%5B%22", "%22%5D");
  pages.page("/landing.html", "<html></html>");
  pages.page("/banner.png", bannerPicture(), "image/png");
  // The picture link leads back to /banner.png on the double. /impression has no page, so a beacon
  // request there gets a 404 but is still recorded.
  pages.page("/oapi/reqAd.jsp",
             "<response xmlns=\"http://soma.invalid/api\"><status>success</status><ads><ad><link>" + host +
                 "/banner.png</link><action target=\"https://store.invalid/lexmoor/packs\"/><beacons><beacon>" + host +
                 "/impression</beacon></beacons></ad></ads></response>",
             "text/xml");
  pages.page("/ip/my-ip-address.aspx/", "<td id=\"ExtIP\">127.0.0.1</td>");
  auto& config = rt::Config::instance();
  config.set("phpPath", base);
  config.set("adServiceAddress", host);
  config.set("ipLookup1", host);
  config.set("ipLookup2", host);

  auto root = std::make_shared<rt::Sprite>();
  background(*root, width, height, 0xe9f3fb, 0xc9dcec);
  caption(*root, 16, 16, "Banner from the loopback ad double, after its first show check");
  // std::stoll throws on text that does not start with a number, so both ids must be set in the
  // configuration.
  auto provider = std::make_shared<SmaatoProvider>(std::stoll(config.get("adPublisherId")),
                                                   std::stoll(config.get("adSpaceId")), "gallery");
  // Puts the banner's lower edge on the lower edge of the scene.
  provider->setY(height - provider->dimensionY());
  root->addChild(provider);
  // The agent has to be known before the clock moves on to the first check. pumpUntil() leaves the
  // virtual clock alone, so advance() is what makes the check come due, with 100 ms to spare; the
  // last pump then waits for the picture.
  test::pumpUntil([] { return SmaatoProvider::myUserAgent.has_value(); });
  rt::Scheduler::instance().advance(SmaatoProvider::kFirstCheckMs + 100);
  // Gives up after the default guard of 10000 ms; the scene is then returned without its picture.
  test::pumpUntil([&] { return provider->thePic() != nullptr; });
  return root;
}

// The classic widgets, which no screen of the game builds: two cell lists (one scrolling, one
// that fits), combo faces and radio buttons, at twice their size.
std::shared_ptr<rt::DisplayObjectContainer> buildClassicWidgets(int width, int height) {
  auto root = std::make_shared<rt::Sprite>();
  background(*root, width, height, 0xe9f3fb, 0xc9dcec);
  // Doubles the widget but not its position: x and y are coordinates on the root.
  auto place = [&](const std::shared_ptr<rt::DisplayObject>& widget, double x, double y) {
    put(*root, widget, x, y, 2, false);
  };
  caption(*root, 16, 8, "Cell lists: scrolling (cell 3 selected) | all cells fit");
  auto tall = std::make_shared<CellWrapper>(130, 150);
  for (const char* entry : {"Deutsch", "English", "Español", "Italiano", "Français", "Português", "Русский",
                            "Latina", "Türkçe", "Nederlands", "Čeština", "Suomi"})
    tall->addEntry(entry);
  // The index counts from 0, so 2 selects the third entry, "Español".
  tall->setAktSelected(2);
  place(tall, 24, 44);
  auto fits = std::make_shared<CellWrapper>(110, 150);
  for (const char* entry : {"Easy", "Normal", "Hard"}) fits->addEntry(entry);
  fits->arrowDown();
  place(fits, 372, 44);
  caption(*root, 16, 370, "Combo faces: enabled | disabled");
  auto combo = std::make_shared<ComboBasis>(140);
  combo->setText("Word list");
  place(combo, 24, 404);
  auto off = std::make_shared<ComboBasis>(140);
  off->setText("Theme");
  off->disableButton();
  place(off, 340, 404);
  caption(*root, 16, 490, "Radio buttons: off | on | disabled");
  auto radioOff = std::make_shared<RadioButtonBasis>("Easy");
  place(radioOff, 24, 524);
  auto radioOn = std::make_shared<RadioButtonBasis>("Normal");
  radioOn->setActivated(true);
  place(radioOn, 230, 524);
  auto radioDisabled = std::make_shared<RadioButtonBasis>("Hard");
  radioDisabled->disableButton();
  place(radioDisabled, 440, 524);
  return root;
}

std::shared_ptr<rt::DisplayObjectContainer> buildSingleHighScoreScene(int width, int height) {
  auto root = std::make_shared<rt::Sprite>();
  background(*root, width, height, 0x7cc8f0, 0xf3d9a4);
  // Shapes taller than 1.68 times their width set the flag: 640 x 1136 does, as the limit is
  // 1075.2, while 640 x 960 does not. It is shared state, set before the controller and the dialog
  // are built.
  LexmoorMain::isIPHONE5 = height > 1.68 * width;
  // Nothing in the game opens this dialog; it needs a controller only to return to.
  static std::shared_ptr<Lexmoor> controller;
  // The static keeps the controller alive after the return, because the dialog and the menu are
  // given it by reference; another call replaces it.
  controller = std::make_shared<Lexmoor>(width, height, nullptr);
  auto dialog = std::make_shared<HighScore>(*controller, "Normal");
  // Scores run from highest to lowest; the names include an umlaut, Cyrillic letters and one of 20
  // characters, which exercise fonts and column width.
  const std::pair<const char*, double> results[] = {{"Anna", 1900000}, {"Jörg", 1500000}, {"Дмитрий", 990000},
                                                    {"Maximilian Alexander", 620000}, {"Kim", 30156}};
  // The rows differ in name and score alone; the last two values are the same throughout.
  for (const auto& [name, score] : results) dialog->add(name, score, 12, 83.4);
  put(*root, dialog, width / 2.0, height / 2.0, 1.3, false);
  auto menu = std::make_shared<HighscoreContextMenu>(*controller);
  menu->setX(width / 2.0);
  // Measured from the bottom edge, so the menu follows the scene's height: 1136 gives 1026.
  menu->setY(height - 110);
  menu->setAlpha(1);
  root->addChild(menu);
  return root;
}

}  // namespace lexmoor::scenario
