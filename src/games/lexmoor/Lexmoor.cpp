#include "games/lexmoor/Lexmoor.h"

// The controller's behaviour is being built; until then every operation is a safe no-op so the
// screens that call into it can be built and tested on their own.
namespace lexmoor {

Lexmoor::Lexmoor(double designWidth, double designHeight, std::shared_ptr<rt::DisplayObjectContainer> keepOnTop)
    : designWidth_(designWidth), designHeight_(designHeight), keepOnTop_(std::move(keepOnTop)) {}

Lexmoor::~Lexmoor() = default;

void Lexmoor::construct() {}
void Lexmoor::focusIn(rt::Event*) {}
void Lexmoor::focusOut(rt::Event*) {}
void Lexmoor::doInit() {}
void Lexmoor::showNewGameScreen(rt::Event*) {}
void Lexmoor::showRateScreen() {}
void Lexmoor::showHelp() {}
void Lexmoor::showSettings() {}
void Lexmoor::showStatistics(rt::Event*) {}
void Lexmoor::showHighScore() {}
void Lexmoor::mainScreen(bool) { menuStatus = "mainScreen"; }
void Lexmoor::showCalcScreen() {}
void Lexmoor::closeCalcScreen() {}
void Lexmoor::hideTopFader() {}
void Lexmoor::showContext() {}
void Lexmoor::closeContext(rt::Event*) {}
void Lexmoor::showContextInfo() {}
void Lexmoor::reduceAllExceptMeOnTop(const std::shared_ptr<rt::DisplayObject>&) {}
void Lexmoor::restoreReduceMeOnTop(const std::shared_ptr<rt::DisplayObject>&) {}
bool Lexmoor::isReduced() const { return false; }
void Lexmoor::createGame() {}
bool Lexmoor::loadSavedGame(bool) { return false; }
void Lexmoor::saveGame() {}
void Lexmoor::finishCreation(bool) {}
void Lexmoor::pauseIt(rt::Event*) {}
void Lexmoor::gameEnd(rt::Event*) {}
void Lexmoor::replay() {}
void Lexmoor::showFacebookScoreStory(double) {}
void Lexmoor::showFacebookTournamentStory(double) {}

}  // namespace lexmoor
