/*
 * Runs a bottom menu of two draggable item rows. The constructor turns the placed art of the
 * languages into buttons once; chooseRows() then binds the pair for the current language, and
 * again on each language change. A press on a row records the finger, starts a frame follower and
 * two timers, and release() decides whether it was a tap. Between presses moveRow() lets a row
 * coast on the speed it had when dragged. Joining the stage slides the menu in and starts key
 * handling, while close() slides it out and removes it at the end.
 */
#include "games/lexmoor/context/MainContextMenu.h"

#include <cmath>
#include <map>

#include "common/ui/AlphaFade.h"
#include "common/ui/Rounding.h"
#include "common/ui/buttons/TapButton.h"
#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/Settings.h"
#include "games/lexmoor/context/ContextButton.h"
#include "games/lexmoor/context/PlacedLook.h"
#include "games/lexmoor/context/Slide.h"
#include "runtime/art/Symbols.h"
#include "runtime/config/Config.h"
#include "runtime/device/EmailComposer.h"
#include "runtime/device/SocialNetwork.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "runtime/time/Scheduler.h"
#include "runtime/time/Timer.h"

namespace lexmoor {

namespace {

// Delay before a resting finger gives its item the pressed look.
constexpr double kPressMs = 65;
// A finger held this long gives up its item, so the release that follows is no tap.
constexpr double kHoldMs = 1011;
// Both slacks apply per axis and in the menu's own units: at a scale of 0.5, a tap may wander just
// under 20 units of the game's width.
constexpr double kPressSlack = 9;
constexpr double kTapSlack = 40;
// Share of the speed left after each frame. From kFirstFlick the steps are -11.96, -11.0 and so
// on, adding up to about 150 units unless lowerLimit() stops the row first.
constexpr double kFriction = 0.92;
constexpr double kFirstFlick = -13;
constexpr std::uint32_t kKeyCode95 = 95;

const char* kSupportSubject = "Support Request";
const char* kSupportBody =
    "Hello,\n I need support for this app (Quillory Vantor Android) because of the following reason...";

// The look of each item; the row art holds only the item's place and label.
std::string lookOf(const std::string& childName) {
  static const std::map<std::string, std::string> looks{
      {"newGame_mc", "ContextMenuNewGame"},     {"help_mc", "ContextMenuHelp"},
      {"pause_mc", "ContextMenuPause"},         {"support_mc", "ContextMenuSupport"},
      {"statistics_mc", "ContextMenuStatistics"}, {"highscore_mc", "ContextMenuHighscore"},
      {"settings_mc", "ContextMenuSettings"}};
  auto it = looks.find(childName);
  return it == looks.end() ? std::string() : it->second;
}

// Falls back to English when the chosen language has no interface code, so chooseRows() still has
// a pair to look for.
std::string rowLanguage() {
  for (const auto& code : Settings::interfaceCodes()) {
    if (code == Settings::chosenLanguage) return code;
  }
  return "en";
}

}  // namespace

MainContextMenu::MainContextMenu(Lexmoor& sp) : sp_(sp), spAlive_(sp.aliveToken()) {
  setName("mainContextMenu");
  // Each addChild() takes the child out of the symbol, which is what ends the loop; taking index 0
  // every time keeps the stacking order.
  auto art = rt::Symbols::create("MainContextMenu");
  while (art->numChildren() > 0) addChild(art->getChildAt(0));
  setAlpha(0);
  // The art is drawn 768 wide and fitted to the game's width, so a game 1152 wide gives a scale of
  // 1.5.
  double scale = sp_.width() / kArtWidth;
  setScaleX(scale);
  setScaleY(scale);

  timerPressed_ = std::make_shared<rt::Timer>(kPressMs, 1);
  timerPressed_->addEventListener(rt::Timer::TIMER, [this](rt::Event&) { pressTimerFired(); });
  timer_ = std::make_shared<rt::Timer>(kHoldMs, 1);
  timer_->addEventListener(rt::Timer::TIMER, [this](rt::Event&) { holdTimerFired(); });

  buildItems();
  chooseRows();
  onLanguage_ = sp_.addEventListener(Settings::NEW_LANGUAGE, [this](rt::Event&) { chooseRows(); });

  // The rows drift on whether or not the menu is shown.
  auto& scheduler = rt::Scheduler::instance();
  moverIds_.push_back(scheduler.addFrameListener([this] { moveRow(rows_[0]); }));
  moverIds_.push_back(scheduler.addFrameListener([this] { moveRow(rows_[1]); }));

  addEventListener("addedToStage", [this](rt::Event& e) {
    if (e.target == this) shown();
  });
  addEventListener("removedFromStage", [this](rt::Event& e) {
    if (e.target == this) hidden();
  });
}

// The frame callbacks capture this and must go before the object does. The game is touched only
// while its token says it is alive, since sp_ would otherwise refer to a dead object.
MainContextMenu::~MainContextMenu() {
  auto& scheduler = rt::Scheduler::instance();
  for (auto id : moverIds_) scheduler.removeFrameListener(id);
  if (followerId_) scheduler.removeFrameListener(followerId_);
  if (*spAlive_) sp_.removeEventListener(onLanguage_);
  hidden();
}

// Collects every language's rows, not just the current one, so that a language change needs only
// new listeners and visibility. A code without a row in the art is passed over.
void MainContextMenu::buildItems() {
  for (const auto& code : Settings::interfaceCodes()) {
    for (const std::string& name : {code, code + "2"}) {
      auto line = std::dynamic_pointer_cast<rt::MovieClip>(getChildByName(name));
      if (!line) continue;
      std::vector<Item> items;
      // A copy of the child list, because become() puts buttons into the line while the loop runs.
      auto placed = line->children();
      for (const auto& child : placed) {
        auto art = std::dynamic_pointer_cast<rt::MovieClip>(child);
        if (!art) continue;
        items.push_back({PlacedLook::become<ContextButton>(art, lookOf(art->name())), 0});
      }
      lines_.emplace_back(line, std::move(items));
    }
  }
}

// Binds the line named by the code as the top row and the one with "2" appended as the bottom row:
// "en" and "en2". The old bindings are released first, or a second call would leave items firing
// twice.
void MainContextMenu::chooseRows() {
  releaseRows();
  std::string code = rowLanguage();
  for (auto& [line, items] : lines_) {
    bool top = line->name() == code;
    bool chosen = top || line->name() == code + "2";
    line->setVisible(chosen);
    if (!chosen) continue;
    Row& row = rows_[top ? 0 : 1];
    row.line = line;
    row.previousX = line->x();
    row.speed = 0;
    int rowIndex = top ? 0 : 1;
    row.onDown = line->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this, rowIndex](rt::Event& e) { press(rowIndex, e); });
    for (auto& item : items) {
      auto action = actionFor(item.button->name());
      if (!action) continue;
      item.onInteraction = item.button->addEventListener(TapButton::INTERACTION, [action](rt::Event&) { action(); });
    }
  }
}

// Resets every listener id to 0, so repeated calls do no harm. An empty line pointer is what tells
// press(), follow() and moveRow() to leave a row alone.
void MainContextMenu::releaseRows() {
  for (auto& [line, items] : lines_) {
    for (auto& item : items) {
      if (item.onInteraction) item.button->removeEventListener(item.onInteraction);
      item.onInteraction = 0;
    }
  }
  for (auto& row : rows_) {
    if (row.line && row.onDown) row.line->removeEventListener(row.onDown);
    row.onDown = 0;
    row.gestureActive = false;
    row.line.reset();
  }
}

// Maps an item's name to what a tap does. An unknown name yields an empty function, and
// chooseRows() then adds no listener. The actions that open something close the context first; the
// support request leaves it as it is.
std::function<void()> MainContextMenu::actionFor(const std::string& childName) {
  // Holds the game itself: GCC's vptr check misreads a member reached through a nested lambda's this.
  auto closeThen = [&sp = sp_](void (Lexmoor::*open)()) {
    return [&sp, open] {
      sp.closeContext();
      (sp.*open)();
    };
  };
  if (childName == "newGame_mc") return [this] { sp_.closeContext(); sp_.showNewGameScreen(); };
  if (childName == "help_mc") return closeThen(&Lexmoor::showHelp);
  if (childName == "pause_mc") return [this] { sp_.closeContext(); sp_.pauseIt(); };
  if (childName == "support_mc") return [this] { supportRequest(); };
  if (childName == "statistics_mc") return [this] { showStasi(); };
  if (childName == "highscore_mc") return closeThen(&Lexmoor::showHighScore);
  if (childName == "settings_mc") return closeThen(&Lexmoor::showSettings);
  return {};
}

void MainContextMenu::showStasi(rt::Event*) {
  sp_.closeContext();
  sp_.showStatistics();
}

void MainContextMenu::supportRequest() {
  const std::string& address = rt::Config::instance().get("supportAddress");
  if (auto network = rt::SocialNetwork::instance()) {
    if (network->isEmailAvailable()) network->composeEmail(kSupportSubject, address, kSupportBody, true);
    return;
  }
  // A desktop has no extension; its own mail program stands in for the composer.
  rt::EmailComposer::compose(address, kSupportSubject, kSupportBody);
}

void MainContextMenu::shown() {
  // Ends a slide or fade still running from close(), so that neither works against the entrance.
  Slide::stop(*this);
  AlphaFade::stop(*this);
  Lexmoor::menuStatus = "mainContext";

  if (auto* st = stage()) {
    keys_.listen(*st, [this](rt::Event& e, bool down) { onKey(e, down); });
    st->setFocus(shared_from_this());
  }

  // With a game height of 1024 and a menu height of 200 the menu comes to rest at 828, 4 units
  // lower than a flush fit.
  double target = sp_.height() - height() + 4;
  Slide::y(shared_from_this(), rt::Easing::RegularOut, y(), target, 0.29, [this] {
    // Only the first completed entrance pushes the top row; moveRow() uses up that speed.
    if (!first_) return;
    first_ = false;
    rows_[0].speed = kFirstFlick;
  });
  AlphaFade::to(shared_from_this(), 1, 0.19);
  setX(0);
}

void MainContextMenu::hidden() {
  keys_.clear();
  release_.clear();
}

// Starts from the current y, so it can also cut an entrance short. The menu stays on the stage
// until the slide ends, and the focus goes back to the game while the stage can still be reached.
void MainContextMenu::close() {
  if (!stage()) return;
  Slide::y(shared_from_this(), rt::Easing::RegularIn, y(), sp_.height() + 1, 0.4, [this] {
    if (auto* st = stage()) st->setFocus(sp_.shared_from_this());
    // Removal may drop the last other owner, and the lines after it still use this object.
    auto keep = shared_from_this();
    if (auto* p = parent()) p->removeChild(this);
    // Another screen may have set its own status during the slide; the game returns to its main
    // screen only if the menu's status still stands.
    if (Lexmoor::menuStatus == "mainContext") {
      Lexmoor::menuStatus = "inGame";
      sp_.mainScreen();
    }
  });
  AlphaFade::to(shared_from_this(), 0, 0.4);
}

void MainContextMenu::onKey(rt::Event& event, bool down) {
  auto& key = static_cast<rt::KeyboardEvent&>(event);
  bool back = key.keyCode == rt::Keyboard::BACK || key.keyCode == rt::TextEditKeys::LEFT;
  bool menu = key.keyCode == rt::Keyboard::MENU || key.keyCode == kKeyCode95;
  if (!back && !menu) return;
  key.preventDefault();
  key.stopPropagation();
  // Back keys close on press or release, menu keys on press alone. The release of a menu key that
  // was pressed before the menu appeared therefore leaves it open.
  if (back || down) close();
}

// Converts to the menu's own coordinates, in which the rows' x, the limits and the slacks are
// measured.
rt::Point MainContextMenu::menuPoint(const rt::Event& event) const {
  const auto& mouse = static_cast<const rt::MouseEvent&>(event);
  return globalToLocal({mouse.stageX, mouse.stageY});
}

void MainContextMenu::press(int rowIndex, rt::Event& event) {
  Row& row = rows_[rowIndex];
  if (!row.line) return;
  finger_ = menuPoint(event);
  row.gestureActive = true;
  // The grip point within the row, constant during the drag. A finger at 300 on a row at -50 gives
  // 350; when the finger reaches 280, follow() puts the row at -70.
  row.gestureInitX = finger_.x - row.line->x();
  activeRow_ = rowIndex;

  if (auto* st = stage()) {
    // Cleared before adding, so a second press without a release between does not double the
    // listeners. They sit on the stage to follow a finger that leaves the row.
    release_.clear();
    release_.add(*st, rt::MouseEvent::MOUSE_UP, [this](rt::Event& e) { release(e); });
    release_.add(*st, rt::MouseEvent::MOUSE_MOVE, [this](rt::Event& e) { finger_ = menuPoint(e); });
  }
  auto& scheduler = rt::Scheduler::instance();
  if (followerId_) scheduler.removeFrameListener(followerId_);
  followerId_ = scheduler.addFrameListener([this] { follow(); });

  // Finds the item by x alone, in row coordinates. If items overlap, the later child wins.
  itemOver_.reset();
  double rowX = finger_.x - row.line->x();
  for (const auto& child : row.line->children()) {
    auto item = std::dynamic_pointer_cast<ResultButton>(child);
    if (item && rowX > item->x() && rowX < item->x() + item->width()) itemOver_ = item;
  }
  // Two copies of the starting point: checkPoint_ serves the press timer, clickCoord_ the tap test
  // in release().
  checkPoint_ = finger_;
  timerPressed_->reset();
  timerPressed_->start();
  clickCoord_ = finger_;
  timer_->reset();
  timer_->start();
}

// Tells a press from the start of a drag. A finger that has moved 9 units or more on either axis
// by now loses its item, so its release clicks nothing.
void MainContextMenu::pressTimerFired() {
  bool still = std::abs(finger_.x - checkPoint_.x) < kPressSlack && std::abs(finger_.y - checkPoint_.y) < kPressSlack;
  if (still && itemOver_) {
    itemOver_->over();
    return;
  }
  timerPressed_->stop();
  if (itemOver_) itemOver_->out();
  itemOver_.reset();
}

void MainContextMenu::holdTimerFired() {
  if (itemOver_) itemOver_->out();
  itemOver_.reset();
}

// Ends the drag but leaves the row's speed alone, so moveRow() carries it on from the next frame.
void MainContextMenu::release(rt::Event& event) {
  finger_ = menuPoint(event);
  for (auto& row : rows_) row.gestureActive = false;
  activeRow_ = -1;
  if (followerId_) rt::Scheduler::instance().removeFrameListener(followerId_);
  followerId_ = 0;
  release_.clear();

  bool tap = std::abs(finger_.x - clickCoord_.x) < kTapSlack && std::abs(finger_.y - clickCoord_.y) < kTapSlack;
  // Moved out first, so itemOver_ is already empty and the button stays alive through whatever the
  // click sets off. A release before the press timer fires still counts, as the item was set in
  // press().
  if (auto item = std::move(itemOver_)) {
    if (tap) item->clicked2();
    // The item keeps no pressed look for the next showing.
    item->out();
  }
  timerPressed_->stop();
  timer_->stop();
}

// The leftmost x, which lets the row's right end come 40 units inside the menu's edge. A row 1000
// wide in a 768 view stops at -192.
double MainContextMenu::lowerLimit(const Row& row) const {
  return -row.line->width() + sp_.width() / scaleX() + 40;
}

void MainContextMenu::follow() {
  if (activeRow_ < 0) return;
  Row& row = rows_[activeRow_];
  if (!row.line || !row.gestureActive) return;
  double x = roundHalfUp(finger_.x - row.gestureInitX);
  // The upper bound is applied last: a row narrower than the view has a positive lower limit and
  // is held at 0.
  row.line->setX(std::min(0.0, std::max(lowerLimit(row), x)));
}

// During a drag this only measures: the speed is averaged with the latest step, so steps of 10 and
// 10 from rest give 5, then 7.5. After it, the speed fades and moves the row within the same
// bounds as follow().
void MainContextMenu::moveRow(Row& row) {
  if (!row.line) return;
  double x = row.line->x();
  if (row.gestureActive) {
    row.speed = 0.5 * (row.speed + (x - row.previousX));
    row.previousX = x;
    return;
  }
  row.previousX = x;
  row.speed *= kFriction;
  row.line->setX(std::min(0.0, std::max(lowerLimit(row), x + row.speed)));
}

}  // namespace lexmoor
