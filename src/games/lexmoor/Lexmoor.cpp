/*
 * Runs the game from start-up through one puzzle after another, and stacks its screens over black
 * dimmer layers. construct builds the parts; the first arrival on the stage then runs doInit,
 * which calls createGame. That either reloads the saved puzzle at once or starts a one-shot timer
 * whose tick generates a new one, and both ways end in finishCreation, which lays out the puzzle
 * under the overlay. When the search table reports that it is done, gameEnd fades the dimmer in
 * and the results follow. The static menuStatus links these steps: it reads "calculating" while a
 * puzzle is being built, and replay, the context menu and the music test it.
 */
#include "games/lexmoor/Lexmoor.h"

#include <cstdint>

#include "common/ui/AlphaFade.h"
#include "common/ui/diverse/AudioDialog.h"
#include "common/ui/diverse/MP3Player.h"
#include "facebookScore/ChallengeDialog.h"
#include "facebookScore/FacebookElement.h"
#include "facebookScore/NewHighScore.h"
#include "facebookScore/HighScore.h"
#include "facebookScore/RegHighScore.h"
#include "facebookStories/StoryPrompt.h"
#include "games/lexmoor/CalcWindow.h"
#include "games/lexmoor/Interstitial.h"
#include "games/lexmoor/NewGameScreen.h"
#include "games/lexmoor/RateScreen.h"
#include "games/lexmoor/results/ResultsDialog.h"
#include "games/lexmoor/info/HelpScreen.h"
#include "games/lexmoor/context/Explanation.h"
#include "games/lexmoor/context/GestureArm.h"
#include "games/lexmoor/context/MainContextMenu.h"
#include "games/lexmoor/over/OverBlur.h"
#include "games/lexmoor/over/StopwatchAccess.h"
#include "games/lexmoor/LexmoorMain.h"
#include "games/lexmoor/PuzzleGenerator.h"
#include "games/lexmoor/SceneReduction.h"
#include "games/lexmoor/SearchTable.h"
#include "games/lexmoor/Settings.h"
#include "games/lexmoor/thesettings/SettingsScreen.h"
#include "games/lexmoor/Vocabulary.h"
#include "games/lexmoor/WordMemories.h"
#include "games/lexmoor/WordPreparation.h"
#include "games/lexmoor/menu/Menu.h"
#include "games/lexmoor/statistics/Statistics.h"
#include "games/lexmoor/themes/ThemeInstance.h"
#include "games/lexmoor/tools/StopWatchWrapper.h"
#include "games/lexmoor/tools/ToolPanel.h"
#include "nativeExtensions/myAD/MyAD.h"
#include "runtime/config/Config.h"
#include "runtime/device/NativeApplication.h"
#include "runtime/device/SocialNetwork.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/text/CaseMapping.h"
#include "runtime/time/Random.h"
#include "runtime/time/Scheduler.h"
#include "runtime/time/Timer.h"
#include "runtime/time/Tween.h"
#include "runtime/trace/Trace.h"

namespace lexmoor {

Lexmoor::Lexmoor(double designWidth, double designHeight, std::shared_ptr<rt::DisplayObjectContainer> keepOnTop)
    : designWidth_(designWidth),
      designHeight_(designHeight),
      keepOnTop_(std::move(keepOnTop)),
      reduction_(std::make_unique<SceneReduction>()) {
  setName("lexmoor");
  // One controller per run: the run's state starts afresh with it.
  menuStatus = "inGame";
  finishedGame = false;
  specialLanguage.clear();
  r2LeftConsider = false;
  RegHighScore::resetRun();
  HighScore::resetRun();
}

Lexmoor::~Lexmoor() {
  // Cleared only while it still points here, so a newer controller that has registered itself
  // keeps its place.
  if (ChallengeDialog::controller == this) ChallengeDialog::controller = nullptr;
}

void Lexmoor::construct() {
  // Moves the random sequence on by 0 to 776 draws depending on the clock: 1000 ms, for instance,
  // gives 1000 % 777 = 223 draws.
  const auto skip = static_cast<int>(rt::Scheduler::instance().clock().wallMs() % 777);
  for (int i = 0; i < skip; ++i) rt::Random::next();
  // A desktop store is not part of any device backup, so there is nothing to mark.
  settings_ = std::make_shared<Settings>(std::static_pointer_cast<rt::EventDispatcher>(shared_from_this()),
                                         MyAD::languageCode().value_or("none"));
  settings_->buildScreen(*this);
  facebookScore = std::make_shared<NewHighScore>(*this);
  ChallengeDialog::controller = this;
  FacebookElement::showChallenge = ChallengeDialog::showChallenge;
  const auto& arguments = rt::NativeApplication::instance().arguments();
  for (std::size_t i = 0; i < arguments.size(); ++i) rt::trace("invoke argument:", i, ":", arguments[i]);
  if (auto network = rt::SocialNetwork::instance(); network && network->isSupported()) {
    // The listener needs its own id to remove itself, but the id is known only after
    // addEventListener returns, so a shared holder is filled then and read when the event comes.
    // The network is held weakly, as a strong pointer in its own listener would keep it alive.
    auto once = std::make_shared<rt::ListenerId>(0);
    *once = network->addEventListener(rt::SocialNetwork::LOGGED_IN, [this, once, weak = std::weak_ptr(network)](rt::Event&) {
      if (auto n = weak.lock()) n->removeEventListener(*once);
      facebookScore->loadOldIfPossible();
    });
    // Called after the listener is in place, so that a login reported during init is not missed.
    network->init(rt::Config::instance().get("facebookAppId"));
  }
  stasi = std::make_shared<Statistics>(*this);
  overBlur_ = std::make_shared<OverBlur>(*this);
  overBlur_->setName("overBlur");
  RateScreen::initCheck();
  calcWindow_ = std::make_shared<CalcWindow>(*this);
  calcWindow_->setName("calcWindow");
  contextMenu_ = std::make_shared<MainContextMenu>(*this);
  contextMenu_->setName("contextMenu");
  myTools_ = std::make_shared<ToolPanel>(*this);
  myTools_->timer()->setHoldBack([this] { return overlayShown(); });
  fader = makeDimmer();
  fader->setName("fader");
  topFader = makeDimmer();
  topFader2 = makeDimmer();
  topFader3 = makeDimmer();
  // Being put on the stage a second time must not build another menu and start another puzzle,
  // hence the flag.
  addEventListener("addedToStage", [this](rt::Event&) {
    if (!initialized_) doInit();
  });
  addEventListener(Settings::NEW_THEME, [this](rt::Event&) { adaptBackground(); });
  searchTable_ = std::make_shared<SearchTable>(*this);
  searchTable_->addEventListener(SearchTable::DONE, [this](rt::Event& e) { gameEnd(&e); });
  puzzleView_ = std::make_shared<rt::Sprite>();
  puzzleView_->setName("puzzle");
  // The theme's pictures over the grid must not catch the touches meant for it.
  puzzleView_->setMouseEnabled(false);
  // Goes in at the bottom, so that anything already put on the display during construction stays
  // above the puzzle.
  addChildAt(puzzleView_, 0);
  savedGame_ = std::make_unique<SavedGame>(SavedGame::nameForScreenClass());
  memories_ = std::make_unique<WordMemories>();
  memories_->load();
  // Fires once. The 660 ms outlast the 0.25 s fade of the calculating layer, so the layer is up
  // before the generator runs inside the timer's handler.
  toCalc_ = std::make_unique<rt::Timer>(660, 1);
  toCalc_->addEventListener(rt::Timer::TIMER, [this](rt::Event&) { calculateTableOld(); });
  // Has no repeat count: it goes on polling until replayTick stops it.
  checkReplay_ = std::make_unique<rt::Timer>(888);
  checkReplay_->addEventListener(rt::Timer::TIMER, [this](rt::Event&) { replayTick(); });
  interstitial_ = std::make_shared<Interstitial>();
  interstitial_->setName("interstitial");
}

// Stretches a 10 by 10 black picture to the design size plus 100 each way: a width of 400 gives a
// scale of 50, so 500 across. The layer starts both transparent and hidden, so a caller has to set
// visible as well as alpha.
std::shared_ptr<rt::Sprite> Lexmoor::makeDimmer() const {
  auto dimmer = std::make_shared<rt::Sprite>();
  auto picture = std::make_shared<rt::Bitmap>(std::make_shared<rt::BitmapData>(10, 10, false, 0xFF000000));
  picture->setScaleX((designWidth_ + 100) / 10);
  picture->setScaleY((designHeight_ + 100) / 10);
  dimmer->addChild(picture);
  dimmer->setAlpha(0);
  dimmer->setVisible(false);
  return dimmer;
}

std::shared_ptr<rt::Tween> Lexmoor::fadeDimmer(const std::shared_ptr<rt::Sprite>& dimmer, double to, double seconds,
                                               bool hideAtEnd) {
  // Stays empty unless hiding is asked for. The callback holds the dimmer weakly and does nothing
  // if it has gone by the end of the fade.
  std::function<void()> hide;
  if (hideAtEnd)
    hide = [weak = std::weak_ptr<rt::Sprite>(dimmer)] {
      if (auto d = weak.lock()) d->setVisible(false);
    };
  return AlphaFade::to(dimmer, to, seconds, std::move(hide));
}

// Adding a child that is already here moves it to the front, so this also serves to raise a layer
// above later ones.
void Lexmoor::onTop(const std::shared_ptr<rt::DisplayObject>& child) { addChild(child); }

// ---- life cycle ----

void Lexmoor::doInit() {
  initialized_ = true;
  timeLimit_ = 0;
  menu_ = std::make_shared<Menu>(*this);
  puzzleView_->addChild(menu_);
  puzzleWidth_ = 10;
  // Gives 9, 10 or 11 rows: with oldScreen false and isIPHONE5 true it is 9 + 1 + 1 = 11. The size
  // has to be set before createGame, which checks the saved game against it.
  puzzleHeight_ = 9 + (ThemeInstance::oldScreen ? 0 : 1) + (LexmoorMain::isIPHONE5 ? 1 : 0);
  createGame();
}

void Lexmoor::focusOut(rt::Event*) {
  // Until the first finishCreation there is no puzzle to write, and menu_, which saveGame reads,
  // may not exist yet.
  if (!gameStarted_) return;
  saveGame();
  // What the settings screen changed must outlive a closed window or an ended process.
  if (auto* screen = settings_->screen(); screen && screen->isShown()) screen->storePreferences();
  if (AudioDialog::mp3Player) AudioDialog::mp3Player->pause();
  memories_->save();
  StopwatchAccess::pause(*this);
}

void Lexmoor::focusIn(rt::Event*) {
  // The stopwatch must stand still while the overlay or another screen covers the puzzle. The
  // music test below is looser, so music also comes back in other states such as "mainContext".
  if (playable() && !overlayShown()) StopwatchAccess::resume(*this);
  if (menuStatus != "overblur" && menuStatus != "calculating" && AudioDialog::mp3Player) AudioDialog::mp3Player->resume();
}

// Each insertion at index 0 pushes the earlier ones up, so the calls run from top to bottom. The
// result is the background at 0, the search table above it, then the theme's upper picture, with
// tools and menu over them.
void Lexmoor::adaptBackground() {
  ThemeInstance& theme = *Settings::presentTheme;
  if (theme.overBackground) puzzleView_->addChildAt(theme.overBackground, 0);
  puzzleView_->addChildAt(searchTable_, 0);
  if (auto background = theme.background()) puzzleView_->addChildAt(background, 0);
}

// ---- navigation ----

// A dialog over the dialog dimmer: the dimmer fades to 0.9, the dialog stands centred on top.
void Lexmoor::showOnDimmer(const std::shared_ptr<rt::DisplayObject>& dialog, double fadeSeconds, double scale) {
  // The fade changes alpha only, so a dimmer hidden by an earlier closing must be made visible
  // first.
  fader->setVisible(true);
  fadeDimmer(fader, 0.9, fadeSeconds, false);
  placeOnDimmer(dialog, scale);
}

// The dimmer rises over whatever came on top since, and the dialog stands centred above it.
void Lexmoor::placeOnDimmer(const std::shared_ptr<rt::DisplayObject>& dialog, double scale) {
  onTop(fader);
  centreOnTop(dialog, scale);
}

void Lexmoor::centreOnTop(const std::shared_ptr<rt::DisplayObject>& dialog, double scale) {
  dialog->setScaleX(scale);
  dialog->setScaleY(scale);
  dialog->setX(designWidth_ / 2);
  dialog->setY(designHeight_ / 2);
  onTop(dialog);
}

// A dialog made for one showing is disposed and dropped on its closing event; a second closing
// event finds nothing left to dispose.
template <typename Dialog>
std::shared_ptr<Dialog> Lexmoor::makeForOneShowing(std::shared_ptr<Dialog>& slot, const char* closingEvent) {
  if (slot) {
    // Still open from an earlier call: it goes, or it would stay on the display for good.
    auto old = std::move(slot);
    // The closing listener goes first, so that an event sent while the old dialog is taken down
    // cannot reach the slot, which is about to hold the new one.
    old->removeEventListeners(closingEvent);
    if (auto* p = old->parent()) p->removeChild(old.get());
    old->dispose();
  }
  auto dialog = std::make_shared<Dialog>(*this);
  slot = dialog;
  // The listener keeps a reference to the slot, so the slot must be a member that outlives the
  // dialog. The pointer is moved out before dispose: the slot is then already empty if the event
  // comes again, and the local copy keeps the dialog alive meanwhile.
  dialog->addEventListener(closingEvent, [this, &slot, closingEvent](rt::Event&) {
    if (!slot) return;
    auto gone = std::move(slot);
    gone->removeEventListeners(closingEvent);
    gone->dispose();
  });
  return dialog;
}

template <typename Dialog>
void Lexmoor::openForOneShowing(std::shared_ptr<Dialog>& slot, const char* closingEvent, double fadeSeconds, double scale) {
  auto dialog = makeForOneShowing(slot, closingEvent);
  if (fadeSeconds > 0) {
    showOnDimmer(dialog, fadeSeconds, scale);
    return;
  }
  // Without a fade time the dimmer jumps to 0.6. A fade still running has to be stopped first, or
  // it would go on changing the alpha set here.
  AlphaFade::stop(*fader);
  fader->setVisible(true);
  fader->setAlpha(0.6);
  placeOnDimmer(dialog, scale);
}

void Lexmoor::showNewGameScreen(rt::Event*) { openForOneShowing(newGameScreen_, QuestionDialog::RATE_DONE, 0.2, 1.3); }
void Lexmoor::showRateScreen() { openForOneShowing(rateScreen_, QuestionDialog::RATE_DONE, 0, 1.3); }
void Lexmoor::showHelp() {
  contextMenu_->close();
  openForOneShowing(helpScreen_, HelpScreen::DONE_HELP, 0.4, 1);
}
// The settings, the statistics and the high score are built once in construct and shown again each
// time, unlike the dialogs made for one showing.
void Lexmoor::showSettings() {
  contextMenu_->close();
  showOnDimmer(settings_, 0.3, 1.3);
}
void Lexmoor::showStatistics(rt::Event*) { showOnDimmer(stasi, 0.3, 1.3); }
void Lexmoor::showHighScore() {
  // Already on display, so a second call leaves the dimmer and the stacking as they are.
  if (facebookScore->parent() == this) return;
  AlphaFade::stop(*fader);
  showOnDimmer(facebookScore, 0.2, 1.3);
}

void Lexmoor::mainScreen(bool noFade) {
  menuStatus = "mainScreen";
  if (auto* s = stage()) s->setFocus(shared_from_this());
  // Hidden at the end of the fade, because a visible dimmer at alpha 0 would still catch the taps
  // meant for the puzzle.
  if (!noFade) fadeDimmer(fader, 0, 0.7, true);
}

// Uses topFader and not fader, so the calculating layer can come and go without disturbing the
// dimmer of the dialogs.
void Lexmoor::showCalcScreen() {
  topFader->setAlpha(0);
  onTop(topFader);
  topFader->setVisible(true);
  fadeDimmer(topFader, 0.9, 0.25, false);
  calcWindow_->setX(designWidth_ / 2);
  calcWindow_->setY(designHeight_ / 2);
  onTop(calcWindow_);
}

void Lexmoor::closeCalcScreen() {
  // The replay poll closes once more: a window already gone is left alone.
  if (calcWindow_->parent() != this) return;
  // Only this branch fades the black layer out here. After close2 the layer stays up until
  // hideTopFader is called from elsewhere.
  if (overlayWaits()) {
    calcWindow_->close();
    hideTopFader();
  } else {
    calcWindow_->close2();
  }
}

void Lexmoor::hideTopFader() {
  AlphaFade::to(topFader, 0, 0.4, [this] {
    // The parent is tested when the fade ends, since the layer may have been taken off the display
    // in the meantime.
    if (topFader->parent() == this) removeChild(topFader);
  });
}

void Lexmoor::placeContextMenu() {
  contextMenu_->setX(designWidth_ / 2);
  contextMenu_->setY(designHeight_);
  onTop(contextMenu_);
}

void Lexmoor::showContext() {
  if (!playable()) return;
  AlphaFade::stop(*fader);
  // Visible at alpha 0, the dimmer is an unseen catcher for taps beside the menu. Older listeners
  // are removed below, so opening the menu repeatedly does not add up handlers.
  fader->setAlpha(0);
  fader->setVisible(true);
  fader->removeEventListeners(rt::MouseEvent::MOUSE_DOWN);
  fader->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event& e) { closeContext(&e); });
  placeContextMenu();
}

void Lexmoor::closeContext(rt::Event*) {
  fader->removeEventListeners(rt::MouseEvent::MOUSE_DOWN);
  contextMenu_->close();
  // The same dimmer serves the dialogs, so it is hidden only while the status still names the
  // context menu.
  if (menuStatus == "mainContext") fader->setVisible(false);
}

// Shows the context menu as a demonstration: it takes no touches while the arm and the explanation
// stand over it. The explanation's "interaction" event then arms the tap that leads to
// endTutorial.
void Lexmoor::showContextInfo() {
  AlphaFade::stop(*fader);
  fader->setVisible(true);
  fader->setAlpha(0.35);
  onTop(fader);
  placeContextMenu();
  contextMenu_->setMouseEnabled(false);
  contextMenu_->setMouseChildren(false);
  gestureArm_ = std::make_shared<GestureArm>(*this);
  gestureArm_->setName("gestureArm");
  gestureArm_->setX(designWidth_ / 2);
  gestureArm_->setY(designHeight_);
  onTop(gestureArm_);
  auto explanation = std::make_shared<Explanation>(*this);
  explanation->setName("explanation");
  onTop(explanation);
  explanation->addEventListener("interaction", [this](rt::Event&) {
    // The bubble has gone: the next tap anywhere ends the tutorial.
    setMouseChildren(false);
    // With its children switched off, the controller itself receives the tap. The id is kept so
    // that endTutorial can remove just this listener.
    tutorialTap_ = addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event&) { endTutorial(); });
  });
}

void Lexmoor::endTutorial() {
  removeEventListener(tutorialTap_);
  tutorialTap_ = 0;
  // Has to be switched back on, or no screen under the controller would react to touch again.
  setMouseChildren(true);
  if (gestureArm_ && gestureArm_->parent() == this) removeChild(gestureArm_);
  gestureArm_.reset();
  contextMenu_->setMouseEnabled(true);
  contextMenu_->setMouseChildren(true);
  contextMenu_->close();
  fadeDimmer(fader, 0, 0.2, true);
  menuStatus = "inGame";
  if (AudioDialog::mp3Player) AudioDialog::mp3Player->resume();
  StopwatchAccess::resume(*this);
}

void Lexmoor::reduceAllExceptMeOnTop(const std::shared_ptr<rt::DisplayObject>& me) {
  // Filled anew on each call, so the reduction works with the dimmers and the size as they are
  // now.
  SceneReduction::Pieces pieces;
  pieces.menu = contextMenu_;
  pieces.dialogDimmer = fader;
  pieces.settingsDimmer = Settings::fader;
  // The settings screen is a display object once it is built; the preference store alone is not.
  pieces.isSettingsScreen = [](const rt::DisplayObject& child) { return dynamic_cast<const Settings*>(&child) != nullptr; };
  pieces.closeMenu = [this] { contextMenu_->close(); };
  pieces.width = designWidth_;
  pieces.height = designHeight_;
  reduction_->reduce(*this, me, pieces);
}

void Lexmoor::restoreReduceMeOnTop(const std::shared_ptr<rt::DisplayObject>& me) { reduction_->restore(*this, me); }
bool Lexmoor::isReduced() const { return reduction_->isReduced(); }

// Gives false while construct has not yet made the overlay; overlayWaits has no such test and
// needs it to exist.
bool Lexmoor::overlayShown() const { return overBlur_ && overBlur_->parent() == this; }
bool Lexmoor::overlayWaits() const { return overBlur_->isWait(); }

// On showing, the overlay stops the stopwatch, says "overblur" and fades the calculating layer.
void Lexmoor::coverWithOverlay(int type) {
  // The type is 0 for a fresh puzzle and 1 for a resumed or paused one.
  overBlur_->recreate(puzzleView_, type, true);
  // Still up from the last puzzle: it must arrive afresh, or the calculating layer stays under it.
  if (overlayShown()) removeChild(overBlur_);
  onTop(overBlur_);
}

// ---- the puzzle cycle ----

void Lexmoor::createGame() {
  placeWords_ = 15;
  // Only the first puzzle of a run may be a saved one. This call merely asks whether one can be
  // read; the fields are filled by the second call further down.
  const bool resume = firstRun_ && loadSavedGame(false);
  if (!resume) {
    Vocabulary* voc = LexmoorMain::voc;
    auto take = [&] {
      const auto at = Settings::assocVoc.find(Settings::vocabulary);
      const bool known = at != Settings::assocVoc.end() && at->second >= 0 &&
                         at->second < static_cast<int>(Settings::vocabularyActive.size());
      // A missing vocabulary, an unknown category or an index out of range gives an empty list,
      // which the size test below treats like a list that is too short.
      saveWords_ = voc && known ? voc->getVocabulary(Settings::vocabulary, Settings::vocabularyActive[at->second])
                                : std::vector<std::string>{};
    };
    take();
    // With 14 words or fewer the second top category takes over, hence the need for at least two.
    // The change is made in the static settings, so it holds for later puzzles too.
    if (static_cast<int>(saveWords_.size()) < placeWords_ && voc && voc->topCategories().size() > 1) {
      Settings::vocabulary = voc->topCategories()[1];
      Settings::vocabularyActive = nlohmann::json::array();
      Settings::assocVoc.clear();
      for (std::size_t i = 0; i < voc->topCategories().size(); ++i) {
        const auto* subs = voc->getSubcategories(voc->topCategories()[i]);
        // Entry i and the number stored for category i must stay in step: take looks up the number
        // of a category and reads the active list at that index.
        Settings::vocabularyActive.push_back(nlohmann::json::array({subs ? *subs : std::vector<std::string>{}}));
        Settings::assocVoc[voc->topCategories()[i]] = static_cast<int>(i);
      }
      settings_->refreshAddyVocab();
      take();
    }
    prepareWords();
  }
  // Must come before finishCreation, whose overlay sets the next status. Set afterwards, it would
  // leave the game in "calculating", where replay is refused.
  menuStatus = "calculating";
  if (resume) {
    loadSavedGame(true);
    finishCreation(true);
  } else {
    savedGame_->clear();
    showCalcScreen();
    // A one-shot timer that has fired has used up its count, so it needs a reset before it can
    // start again.
    toCalc_->reset();
    toCalc_->start();
  }
  if (firstRun_) onTop(interstitial_);
  firstRun_ = false;
}

void Lexmoor::prepareWords() {
  const PreparedWords prepared =
      WordPreparation::prepare(saveWords_, Settings::uppercase, [](char32_t c) { return rt::toLowerCase(c); });
  saveWords_ = prepared.displayForms;
  saveTableWords_ = prepared.gridForms;
  specialLanguage = prepared.specialLanguage;
  r2LeftConsider = prepared.r2LeftConsider;
  // A resumed puzzle may have brought another value, so a fresh one sets it back.
  direction_ = 1;
}

// Runs on the tick of toCalc_, and does the whole generation before it returns. Unlike a resumed
// puzzle, this one takes its words from prepareWords.
void Lexmoor::calculateTableOld() {
  PuzzleRequest request;
  request.puzzleWidth = static_cast<int>(puzzleWidth_);
  request.puzzleHeight = static_cast<int>(puzzleHeight_);
  request.displayForms = saveWords_;
  request.gridForms = saveTableWords_;
  request.specialLanguage = specialLanguage;
  request.difficulty = Settings::difficulty;
  request.vocabulary = Settings::vocabulary;
  const GeneratedPuzzle puzzle = PuzzleGenerator::generate(request, *memories_, [] { return rt::Random::next(); });
  table_ = puzzle.table;
  wordsPlaced_ = puzzle.wordsPlaced;
  tableWordsPlaced_ = puzzle.tableWordsPlaced;
  wordsPlaceInfo_.clear();
  for (const auto& p : puzzle.wordsPlaceInfo) wordsPlaceInfo_.push_back({p.x, p.y, p.direction});
  closeCalcScreen();
  // Counted here and not in finishCreation, so that resuming a puzzle does not count it again.
  Statistics::addOnePuzzle(Settings::difficulty);
  finishCreation(false);
}

// With cond false this only tells whether a usable puzzle is stored; with cond true it also copies
// it into the fields. Either way the store is read again.
bool Lexmoor::loadSavedGame(bool cond) {
  auto saved = savedGame_->read(puzzleWidth_, puzzleHeight_);
  if (!saved) {
    // A damaged saved game is dropped; a fresh puzzle follows.
    if (savedGame_->holdsArray()) {
      rt::trace("saved game: not sound, cleared");
      savedGame_->clear();
    }
    return false;
  }
  if (!cond) return true;
  table_ = saved->table;
  wordsPlaced_ = saved->wordsPlaced;
  wordsPlaceInfo_ = saved->wordsPlaceInfo;
  tableWordsPlaced_ = saved->tableWordsPlaced;
  specialLanguage = saved->specialLanguage;
  // A save that lacks one of these leaves the present value, which is false and 0 on a first run.
  if (saved->r2LeftConsider) r2LeftConsider = *saved->r2LeftConsider;
  if (saved->direction) direction_ = *saved->direction;
  // Moved last, since the lines above still copy from it. finishCreation takes the status, solved
  // words and time from here.
  resumed_ = std::move(saved);
  return true;
}

void Lexmoor::saveGame() {
  // gameEnd has cleared the saved game, and writing now would bring a finished puzzle back at the
  // next start.
  if (finishedGame) return;
  SavedPuzzle p;
  p.table = table_;
  p.wordsPlaced = wordsPlaced_;
  p.wordsPlaceInfo = wordsPlaceInfo_;
  p.tableWordsPlaced = tableWordsPlaced_;
  p.status = searchTable_->status();
  p.time = myTools_->timer()->time();
  p.solved = menu_->mySolvedWords();
  p.specialLanguage = specialLanguage;
  p.r2LeftConsider = r2LeftConsider;
  p.direction = direction_;
  savedGame_->write(p);
}

void Lexmoor::finishCreation(bool contin) {
  // A selection sort that swaps all three lists together, because index i must describe the same
  // word in each. Writing i + 1 < size() copes with an empty list: 0 + 1 < 0 is false, while
  // size() - 1 would wrap round to a huge number.
  for (std::size_t i = 0; i + 1 < wordsPlaced_.size(); ++i) {
    std::size_t least = i;
    for (std::size_t j = i + 1; j < wordsPlaced_.size(); ++j)
      if (WordPreparation::listedBefore(wordsPlaced_[j], wordsPlaced_[least], direction_)) least = j;
    std::swap(wordsPlaced_[i], wordsPlaced_[least]);
    std::swap(tableWordsPlaced_[i], tableWordsPlaced_[least]);
    std::swap(wordsPlaceInfo_[i], wordsPlaceInfo_[least]);
  }
  menu_->clear();
  for (std::size_t i = 0; i < wordsPlaced_.size(); ++i) menu_->addWord(wordsPlaced_[i], tableWordsPlaced_[i]);
  if (contin && resumed_)
    for (const auto& w : resumed_->solved) menu_->removeWord(w);
  searchTable_->initialize(direction_);
  if (contin && resumed_) {
    // Restored before the word list is laid out, so the list follows the puzzle's own difficulty.
    nlohmann::json status = resumed_->status;
    // Adds the whole list of solved words as one last element, on a copy of the saved status.
    status.push_back(resumed_->solved);
    searchTable_->setStatus(status);
  }
  menu_->refresh();
  searchTable_->setAlpha(1);
  finishedGame = false;
  stackPuzzleLayers();
  myTools_->timer()->startTimer(0, contin && resumed_ ? resumed_->time : 0);
  // Dropped once the time has been read, so nothing of it can reach a later puzzle.
  resumed_.reset();
  coverWithOverlay(contin ? 1 : 0);
  // The dimmer waits unseen at the top of the stack; showContext relies on its place, as it does
  // not raise it.
  fader->setAlpha(0);
  fader->setVisible(false);
  onTop(fader);
  // From the third puzzle on, every puzzle comes with the rating prompt until the player rates.
  if (!RateScreen::isRated() && casee_ >= 2) showRateScreen();
  // Raised after the test above, so casee_ is still 2 while the third puzzle is laid out. Resumed
  // puzzles count as well.
  ++casee_;
  gameStarted_ = true;
  // On a first run with a generated puzzle, createGame put this up before the overlay and the
  // dimmer were added, so it has to be raised again.
  if (interstitial_->parent() == this) onTop(interstitial_);
}

// Adds from bottom to top, in the same order that adaptBackground keeps. keepOnTop_ goes on the
// controller itself, above the whole puzzle view.
void Lexmoor::stackPuzzleLayers() {
  ThemeInstance& theme = *Settings::presentTheme;
  if (auto background = theme.background()) puzzleView_->addChild(background);
  puzzleView_->addChild(searchTable_);
  if (theme.overBackground) puzzleView_->addChild(theme.overBackground);
  puzzleView_->addChild(myTools_);
  puzzleView_->addChild(menu_);
  if (keepOnTop_) onTop(keepOnTop_);
}

void Lexmoor::pauseIt(rt::Event*) { coverWithOverlay(1); }

void Lexmoor::gameEnd(rt::Event*) {
  // A second end event must not stop the stopwatch again.
  if (!finishedGame) myTools_->timer()->stopTimer2();
  finishedGame = true;
  savedGame_->clear();
  fader->setVisible(true);
  fader->setAlpha(0);
  onTop(fader);
  auto tween = fadeDimmer(fader, 0.9, 1.5, false);
  // The results wait for the 1.5 s fade to finish, so they appear on a dark ground.
  tween->addEventListener(rt::Tween::MOTION_FINISH, [this](rt::Event&) { showResults(); });
}

// A new results dialog for each finished puzzle, dropped when it leaves the display. The dimmer
// stands under it already: gameEnd raised it and faded it in.
void Lexmoor::showResults() { centreOnTop(makeForOneShowing(results_, ResultsDialog::RESULTS_DONE), 1.3); }

void Lexmoor::replay() {
  // A puzzle already being built is the one asked for: a second request adds nothing.
  if (menuStatus == "calculating") return;
  // When a puzzle must be generated, this returns with the status still "calculating", and the
  // poll started below waits for that to change.
  createGame();
  checkReplay_->reset();
  checkReplay_->start();
}

void Lexmoor::replayTick() {
  if (menuStatus == "calculating") return;
  checkReplay_->stop();
  closeCalcScreen();
  // Reached when even the fallback gave fewer than placeWords_ words, for instance 12 of 15: the
  // stopwatch is then stopped.
  if (static_cast<int>(saveWords_.size()) < placeWords_) myTools_->timer()->stopTimer2();
}

// A share prompt over its own black layer; one of each kind may be open at once.
void Lexmoor::showStoryPrompt(std::shared_ptr<StoryPrompt>& slot, std::shared_ptr<rt::Sprite>& layerSlot,
                              std::shared_ptr<StoryPrompt> prompt) {
  slot = std::move(prompt);
  if (!layerSlot) layerSlot = makeDimmer();
  auto layer = layerSlot;
  layer->setAlpha(0);
  layer->setVisible(true);
  addChild(layer);
  AlphaFade::to(layer, 0.9, 0.25);
  // A plain pointer serves for comparison only. A shared one held by the prompt's own listener
  // would keep the prompt alive for good.
  StoryPrompt* shown = slot.get();
  shown->addEventListener(StoryPrompt::RESULTS_DONE, [this, &slot, layer, shown](rt::Event&) {
    // Ignores an event that comes after the slot was emptied or given to another prompt.
    if (slot.get() != shown) return;
    auto keep = slot;  // lasts until its own dispatch returns
    slot->dispose();
    slot.reset();
    AlphaFade::to(layer, 0, 0.4, [this, layer] {
      if (layer->parent() == this) removeChild(layer);
    });
  });
  centreOnTop(slot, 1.3);
}

void Lexmoor::showFacebookScoreStory(double place) {
  if (scoreStory_) return;
  showStoryPrompt(scoreStory_, topFader2, std::make_shared<ScoreStory>(*this, place));
  scoreStory_->setName("scoreStory");
}

void Lexmoor::showFacebookTournamentStory(double place) {
  // Only a place of exactly 1, 2 or 3 gets a prompt: 4 or 2.5 returns here, as does a call while
  // one is still open.
  if (tournamentStory_ || !(place == 1 || place == 2 || place == 3)) return;
  showStoryPrompt(tournamentStory_, topFader3, std::make_shared<TournamentStory>(*this, place));
  tournamentStory_->setName("tournamentStory");
}

}  // namespace lexmoor
