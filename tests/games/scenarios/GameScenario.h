#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/display/Point.h"
#include "runtime/host/HeadlessHost.h"
#include "support/TestSupport.h"
#include "support/WordEnds.h"
#include "games/lexmoor/Interstitial.h"
#include "games/lexmoor/over/MainMenuButton.h"
#include "games/lexmoor/over/OverBlur.h"
#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/LexmoorMain.h"
#include "games/lexmoor/SearchTable.h"
#include "games/lexmoor/results/ResultsDialog.h"
#include "common/ui/buttons/SubmitButton.h"
#include "launch/StartUp.h"
#include "runtime/store/SharedObject.h"

namespace lexmoor::test {

// The whole game on the headless host, as a player sees it: started, tapped, dragged, sent to
// the background and started again on the same store.
class GameScenario : public RuntimeFixture {
 public:
  void TearDown() override;

  void start(int width = 640, int height = 1136);
  // A new game process on the same store.
  void restart();
  // From the start to the first puzzle: the wait, the splash and the generator.
  // The cross-promotion picture of the tall class is closed by its close control, as a player
  // who wants to play does.
  void waitForPuzzle() {
    host->advance(2500);
    closeCrossPromotion();
  }
  void closeCrossPromotion();
  // Taps "Start" / "Continue"; on the very first start it also goes through the tutorial.
  void startPlaying();
  // Taps the tutorial's picture away, then once more anywhere, when the tutorial is shown.
  void finishTutorial();
  // The results of a finished puzzle, while the controller holds them.
  std::shared_ptr<ResultsDialog> results() const;
  // Taps Play (or Play Again) on the results of a finished puzzle, when they are shown.
  void playOnFromResults();
  void tapCentreOf(const rt::DisplayObject& object);
  void store(const std::string& name, const nlohmann::json& state);
  nlohmann::json stored(const std::string& name);

  nlohmann::json dump() const { return host->dump(); }
  Lexmoor& game() const;
  // Design coordinates of the centre of a grid cell.
  rt::Point cell(int column, int row) const;
  // The first and last cell of hidden word k (word-list order).
  std::pair<rt::Point, rt::Point> ends(int k) const;
  void dragWord(int k);
  void dragWordBackwards(int k);
  void twoTapWord(int k);

  std::unique_ptr<rt::HeadlessHost> host;
  int width_ = 640, height_ = 1136;
};

inline void GameScenario::TearDown() {
  host.reset();
  RuntimeFixture::TearDown();
}

inline void GameScenario::start(int width, int height) {
  width_ = width, height_ = height;
  host = std::make_unique<rt::HeadlessHost>(width, height);
  startUp(*host);
}

inline void GameScenario::restart() {
  host.reset();
  rt::SharedObject::setStoreFolder(storeFolder());  // drops what the last process held in memory
  start(width_, height_);
}

inline void GameScenario::store(const std::string& name, const nlohmann::json& state) {
  auto so = rt::SharedObject::getLocal(name);
  so->setState(state);
}

inline void GameScenario::closeCrossPromotion() {
  auto root = host->stage().getChildAt(0);
  auto picture = std::dynamic_pointer_cast<Interstitial>(host->find("root/lexmoor/interstitial"));
  if (!picture || !picture->closeControl() || !picture->closeControl()->stage()) return;
  const auto box = picture->closeControl()->getBounds(root.get());
  host->tap(box.x + box.width / 2, box.y + box.height / 2);
  host->frames(1);
}

inline void GameScenario::tapCentreOf(const rt::DisplayObject& object) {
  const auto box = object.getBounds(host->stage().getChildAt(0).get());
  host->tap(box.x + box.width / 2, box.y + box.height / 2);
}

inline void GameScenario::startPlaying() {
  auto overlay = std::dynamic_pointer_cast<OverBlur>(host->find("root/lexmoor/overBlur"));
  if (!overlay || !overlay->stage() || !overlay->lastButt()) return;
  tapCentreOf(*overlay->lastButt());
  host->advance(400);
  finishTutorial();
}

inline void GameScenario::finishTutorial() {
  if (auto explanation = host->find("root/lexmoor/explanation")) {
    tapCentreOf(*explanation);
    host->advance(400);
    host->tap(320, 100);
    host->advance(500);
  }
}

inline std::shared_ptr<ResultsDialog> GameScenario::results() const {
  return std::dynamic_pointer_cast<ResultsDialog>(host->find("root/lexmoor/resultsDialog"));
}

inline void GameScenario::playOnFromResults() {
  auto shown = results();
  if (!shown) return;
  auto button = shown->scorePanelShown() ? shown->playButton() : shown->playAgainButton();
  if (button) tapCentreOf(*button);
}

inline nlohmann::json GameScenario::stored(const std::string& name) {
  auto so = rt::SharedObject::getLocal(name);
  return so->state();
}

inline Lexmoor& GameScenario::game() const {
  auto root = std::dynamic_pointer_cast<LexmoorMain>(host->stage().getChildAt(0));
  return *root->controller();
}

inline rt::Point GameScenario::cell(int column, int row) const {
  return cellCentre(*host->stage().getChildAt(0), game(), column, row);
}

inline std::pair<rt::Point, rt::Point> GameScenario::ends(int k) const {
  return wordEnds(*host->stage().getChildAt(0), game(), k);
}

inline void GameScenario::dragWord(int k) {
  auto [a, b] = ends(k);
  host->drag(a.x, a.y, b.x, b.y, 300);
  host->frames(1);
}

inline void GameScenario::dragWordBackwards(int k) {
  auto [a, b] = ends(k);
  host->drag(b.x, b.y, a.x, a.y, 300);
  host->frames(1);
}

inline void GameScenario::twoTapWord(int k) {
  auto [a, b] = ends(k);
  host->tap(a.x, a.y);
  host->frames(2);
  host->tap(b.x, b.y);
  host->frames(1);
}

}  // namespace lexmoor::test
