#include "driver/Gallery.h"

#include <functional>
#include <string>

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
#include "common/ui/diverse/AudioDialog.h"
#include "common/ui/radiobutton/EasyButton.h"
#include "common/ui/slider/Slider.h"
#include "facebookScore/HighScore.h"
#include "games/lexmoor/LanguageSet.h"
#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/LexmoorMain.h"
#include "games/lexmoor/context/HighscoreContextMenu.h"
#include "games/lexmoor/Settings.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace lexmoor::scenario {
namespace {
using Clip = std::shared_ptr<rt::MovieClip>;

void background(rt::Sprite& root, int width, int height, std::uint32_t top, std::uint32_t bottom) {
  auto& g = root.graphics();
  g.beginLinearGradientFill({top, bottom}, {1, 1}, {0, 255}, rt::Matrix::gradientBox(width, height, 3.14159265 / 2));
  g.drawRect(0, 0, width, height);
  g.endFill();
}

void caption(rt::Sprite& root, double x, double y, const std::string& text) {
  auto field = std::make_shared<rt::TextField>();
  rt::TextFormat format;
  format.font = "FreeSans";
  format.size = 15;
  format.bold = true;
  format.color = 0x27384a;
  field->setDefaultTextFormat(format);
  field->setAdvancedAntiAlias(true);  // the display runs at low quality, as in the game
  field->setWidth(600);
  field->setHeight(22);
  field->setText(text);
  field->setX(x);
  field->setY(y);
  root.addChild(field);
}

// A finger resting on it, as the stage would report it.
void press(rt::DisplayObject& button) {
  rt::MouseEvent down(rt::MouseEvent::MOUSE_DOWN, 0, 0, true);
  button.dispatchEvent(down);
}

template <typename T>
std::shared_ptr<T> put(rt::Sprite& root, std::shared_ptr<T> button, double x, double y, double scale, bool pressed) {
  button->setX(x);
  button->setY(y);
  button->setScaleX(button->scaleX() * scale);
  button->setScaleY(button->scaleY() * scale);
  root.addChild(button);
  if (pressed) press(*button);
  return button;
}

// The same button twice: normal at x, pressed at x + dx.
void pair(rt::Sprite& root, const std::function<std::shared_ptr<rt::DisplayObject>()>& make, double x, double y,
          double dx, double scale) {
  put(root, make(), x, y, scale, false);
  put(root, make(), x + dx, y, scale, true);
}

Clip art(const char* name) { return rt::Symbols::create(name); }

std::shared_ptr<rt::DisplayObject> overlay(const char* name) {
  return std::make_shared<ResultButton>(art(name), 0, false);
}
}  // namespace

std::shared_ptr<rt::DisplayObjectContainer> buildGallery(int width, int height) {
  auto root = std::make_shared<rt::Sprite>();
  auto& r = *root;
  background(r, width, height, 0xe9f3fb, 0xc9dcec);

  caption(r, 16, 8, "Text buttons (bitmap mode): normal | pressed");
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
  for (const char* name : {"ContextMenuHelp", "ContextMenuHighscore", "ContextMenuNewGame", "ContextMenuPause",
                           "ContextMenuSettings", "ContextClear"}) {
    put(r, overlay(name), x, 336, 0.5, false);
    put(r, overlay(name), x, 410, 0.5, true);
    x += 76;
  }
  put(r, std::make_shared<BackButton>(), 480, 340, 0.8, false);
  put(r, std::make_shared<BackButton>(), 556, 340, 0.8, true);
  x = 16;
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
  for (int i = 0; i < 8; ++i) {
    auto b = put(r, std::make_shared<NewButton>(), 16 + i * 76, 704, 0.6, false);
    b->setConfiguration(false, i);
  }
  auto blue = put(r, std::make_shared<NewButton>(), 16, 786, 0.6, false);
  blue->setConfiguration(true, 2);
  put(r, std::make_shared<NewButton>(), 92, 786, 0.6, true)->setConfiguration(false, 3);
  auto crossed = put(r, std::make_shared<NewButton>(), 168, 786, 0.6, false);
  crossed->setConfiguration(false, 4);
  crossed->canc(true);

  caption(r, 260, 786, "Status button: normal | pressed | message");
  put(r, std::make_shared<AltButton>(), 256, 810, 0.45, false);
  put(r, std::make_shared<AltButton>(), 440, 810, 0.45, true);
  auto status = put(r, std::make_shared<AltButton>(), 300, 872, 0.7, false);
  status->setErrorMessage("No connection");

  caption(r, 16, 880, "Tool-bar buttons:");
  for (int i = 0; i < 2; ++i) {
    auto b = put(r, std::make_shared<BaseButton>(), 16 + i * 90, 906, 0.9, false);
    b->takeSprite(art("beachiphone4menu"));
    if (i == 1) press(*b);
  }

  caption(r, 16, 1016, "Switch off | on, tick on | off, language clip");
  put(r, std::make_shared<Slider>(), 16, 1042, 1, false);
  put(r, std::make_shared<Slider>(), 140, 1042, 1, false)->setIsOn(true);
  for (int i = 0; i < 2; ++i) {
    auto tick = std::make_shared<EasyButton>(EditorArt::clip(*art("SettingsText"), "choice"));
    tick->setX(290 + i * 56);
    tick->setY(1068);
    tick->setIsOn(i == 0);
    r.addChild(tick);
  }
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
  fader->setAlpha(0.6);
  root->addChild(fader);
  static rt::EventDispatcher controller;
  auto dialog = std::make_shared<AudioDialog>(Settings::audioDialogOwner(controller));
  dialog->setX(width / 2.0);
  dialog->setY((height - dialog->height2()) / 2);
  root->addChild(dialog);
  return root;
}

std::shared_ptr<rt::DisplayObjectContainer> buildSingleHighScoreScene(int width, int height) {
  auto root = std::make_shared<rt::Sprite>();
  background(*root, width, height, 0x7cc8f0, 0xf3d9a4);
  LexmoorMain::isIPHONE5 = height > 1.68 * width;
  // Nothing in the game opens this dialog; it needs a controller only to return to.
  static std::shared_ptr<Lexmoor> controller;
  controller = std::make_shared<Lexmoor>(width, height, nullptr);
  auto dialog = std::make_shared<HighScore>(*controller, "Normal");
  const std::pair<const char*, double> results[] = {{"Anna", 1900000}, {"Jörg", 1500000}, {"Дмитрий", 990000},
                                                    {"Maximilian Alexander", 620000}, {"Kim", 30156}};
  for (const auto& [name, score] : results) dialog->add(name, score, 12, 83.4);
  dialog->setScaleX(1.3);
  dialog->setScaleY(1.3);
  dialog->setX(width / 2.0);
  dialog->setY(height / 2.0);
  root->addChild(dialog);
  auto menu = std::make_shared<HighscoreContextMenu>(*controller);
  menu->setX(width / 2.0);
  menu->setY(height - 110);
  menu->setAlpha(1);
  root->addChild(menu);
  return root;
}

}  // namespace lexmoor::scenario
