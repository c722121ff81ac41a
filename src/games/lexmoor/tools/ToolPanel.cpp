/*
 * Builds the tool bar's parts, wires each button to its action on the controller, and places
 * everything by the present theme. layout is the one place that reads theme positions; it runs
 * once while building and again on each NEW_THEME event, so a theme must be set before the panel
 * is built.
 */
#include "games/lexmoor/tools/ToolPanel.h"

#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/SearchTable.h"
#include "games/lexmoor/Settings.h"
#include "games/lexmoor/themes/ThemeInstance.h"
#include "games/lexmoor/tools/BulbWrapper.h"
#include "games/lexmoor/tools/Info.h"
#include "games/lexmoor/tools/Menu.h"
#include "games/lexmoor/tools/NewGame.h"
#include "games/lexmoor/tools/StopWatchWrapper.h"

namespace lexmoor {

ToolPanel::ToolPanel(Lexmoor& controller) : controller_(controller) {
  setName("toolPanel");
  bulb_ = std::make_shared<tools::BulbWrapper>();
  bulb_->setName("hint");
  // The grid is asked for at each tap, not kept, and a tap without a grid does nothing.
  bulb_->addEventListener(BaseButton::INTERACTION, [this](rt::Event&) {
    if (auto grid = controller_.searchTable()) grid->showHint();
  });
  timer_ = std::make_shared<StopWatchWrapper>();
  timer_->setName("stopwatch");
  addChild(timer_);
  controller_.addEventListener(Settings::NEW_THEME, [this](rt::Event&) { layout(); });
  newGame_ = std::make_shared<tools::NewGame>();
  newGame_->setName("newGame");
  newGame_->addEventListener(BaseButton::INTERACTION, [this](rt::Event&) { controller_.showNewGameScreen(); });
  menu_ = std::make_shared<tools::Menu>();
  menu_->setName("menu");
  menu_->addEventListener(BaseButton::INTERACTION, [this](rt::Event&) { controller_.showContext(); });
  info_ = std::make_shared<Info>(controller_);
  info_->setName("info");
  // Dereferences the stopwatch, the bubble and the three buttons, so it must follow their
  // creation.
  layout();
  addChild(newGame_);
  addChild(menu_);
  addChild(bulb_);
  // Added last, so the bubble is drawn above the buttons.
  addChild(info_);
}

ToolPanel::~ToolPanel() = default;

const std::string& ToolPanel::infoMessy() const { return info_->myText(); }

void ToolPanel::setInfoMessy(const std::string& text, bool noheb) { info_->setText(text, noheb); }

void ToolPanel::layout() {
  ThemeInstance& theme = *Settings::presentTheme;
  info_->refresh();
  const TimerTable& t = theme.timer();
  timer_->setX(t.x);
  timer_->setY(t.y);
  if (auto tint = Settings::createColorTransform(t.tint)) timer_->setColorTransform(*tint);
  timer_->formatSet(t.fontFamily, t.fontSize);
  // Exchanges the art and moves the button in one step; the button objects and their listeners
  // outlast a theme change.
  const auto place = [](BaseButton& button, const ToolTable& table) {
    button.takeSprite(table.art);
    button.setX(table.x);
    button.setY(table.y);
  };
  place(*newGame_, theme.newGameTools());
  place(*menu_, theme.menuTools());
  place(*bulb_, theme.hintTools());
}

}  // namespace lexmoor
