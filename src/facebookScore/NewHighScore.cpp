/*
 * Runs a dialog with two modes over one set of buttons and one difficulty index: the regular score
 * pages, and two tournament panels of which one is visible. The constructor builds buttons,
 * flattened background, pages and panels; coming on stage refreshes the lists and enters the
 * current mode, and leaving the stage ends the pause and the key and activation listeners. Pages
 * read the online flag back from the dialog, so it is set before a page is told to draw. In social
 * mode the panels report by event, and showFacebookScores decides from login, error and loading
 * state what appears.
 */
#include "facebookScore/NewHighScore.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/ui/AlphaFade.h"
#include "common/ui/EditorArt.h"
#include "common/ui/InLanguage.h"
#include "common/ui/buttons/AltButton.h"
#include "common/ui/buttons/BackButton.h"
#include "common/ui/buttons/NewButton.h"
#include "common/ui/buttons/TapButton.h"
#include "facebookScore/FacebookScreen.h"
#include "facebookScore/RegHighScore.h"
#include "facebookScore/SocialLogin.h"
#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/LexmoorMain.h"
#include "games/lexmoor/SearchTable.h"
#include "games/lexmoor/Settings.h"
#include "games/lexmoor/over/StopwatchAccess.h"
#include "runtime/art/Symbols.h"
#include "runtime/device/NativeApplication.h"
#include "runtime/device/SocialNetwork.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace lexmoor {

// The outer braces form a JSON object, because each element is a pair that starts with a text; a
// language's value mixes texts and lists, so it stays an array. Readers index by position, for
// example [5][2] is "Schwer" for "de", so all languages must keep the same order and counts.
const nlohmann::json NewHighScore::dialogTexts = {
    {"de",
     {"High Scores", {"Lokal", "Online"}, {"Spieler", "Score", "Zeit"}, "Lokal", "Online 24Std",
      {"Einfach", "Normal", "Schwer"},
      {"Wettbewerb", "Tag", "Tage", "Min", "Gewinner der letzten Woche"},
      {"Nicht genügend Facebookrechte erlaubt.", "Facebook nicht verfügbar", "Lade Daten..."}}},
    {"en",
     {"High Scores", {"Local", "Online"}, {"Player", "Score", "Time"}, "Local", "Online 24hrs",
      {"Easy", "Normal", "Hard"},
      {"Tournament", "day", "days", "min", "Winners of last week"},
      {"The required permissions are not granted.", "No connection to Facebook", "Loading..."}}},
    {"es",
     {"Puntuaciones", {"Local", "Online"}, {"Jugador", "Score", "Tiempo"}, "Local", "Online 24hrs",
      {"Fácil", "Normal", "Difícil"},
      {"Torneo", "día", "días", "min", "Ganadores de la semana pasada"},
      {"No se conceden los permisos necesarios.", "No hay conexión a Facebook", "Cargando..."}}},
    {"it",
     {"Punteggi", {"Locale", "Online"}, {"Giocatore", "Score", "Tempo"}, "Locale", "Online 24 ore",
      {"Semplice", "Normale", "Difficile"},
      {"Torneo", "giorno", "giorni", "min", "Vincitori della scorsa settimana"},
      {"Le autorizzazioni richieste non sono concesse", "Nessuna connessione Facebook", "Caricamento dati"}}},
    {"fr",
     {"High Scores", {"Local", "Online"}, {"Joueurs", "Score", "Temps"}, "Local", "Online 24h",
      {"Facile", "Normal", "Difficile"},
      {"Tournoi", "jour", "jours", "min", "Gagnants de la semaine dernière"},
      {"Les autorisations requises ne sont pas accordées.", "Aucune connexion Facebook", "Chargement des données"}}},
    {"pt",
     {"Pontuações", {"Local", "On-line"}, {"Jogador", "Escore", "Tempo"}, "Local", "24 horas on-line",
      {"Fácil", "Normal", "Difícil"},
      {"Torneio", "dia", "dias", "min", "Vencedores da semana passada"},
      {"As permissões necessárias não foram concedidas", "O Facebook não está conectado", "Carregamento de dados"}}},
    {"ru",
     {"Результаты", {"Местные", "Онлайн"}, {"Игрок", "Счёт", "Время"}, "Местные", "Онлайн 24 часа",
      {"Простой", "Нормальный", "Сложный"},
      {"Турнир", "день", "дни", "мин", "Победители на прошлой неделе"},
      {"Необходимые разрешения не предоставлены", "Facebook не подключен", "Загрузка данных"}}},
};

const nlohmann::json& NewHighScore::textsFor(const std::string& language) {
  return inLanguage(dialogTexts, language);
}

std::string NewHighScore::difficultyName(const std::string& language, int difficulty) {
  return difficulty >= 0 && difficulty < difficulties ? textsFor(language)[5][difficulty].get<std::string>()
                                                      : std::string();
}

NewHighScore::NewHighScore(Lexmoor& controller) : controller_(controller) {
  setName("highScore");
  _sp2 = &controller;
  auto art = rt::Symbols::create("NewHighScore");
  const bool tall = LexmoorMain::isIPHONE5;
  const std::string s = tall ? "2" : "";
  // Tall screens use frame 2 of the art and part names that end in "2". Adding a child to the
  // dialog takes it out of the art, so the loop reads index 0 until nothing is left.
  art->gotoAndStop(tall ? 2 : 1);
  while (art->numChildren() > 0) addChild(art->getChildAt(0));

  localButton = EditorArt::place<NewButton>(*this, "local_mc" + s);
  onlineButton = EditorArt::place<NewButton>(*this, "online_mc" + s);
  prevButton = EditorArt::place<NewButton>(*this, "prev_mc" + s);
  nextButton = EditorArt::place<NewButton>(*this, "next_mc" + s);
  socialButton = EditorArt::place<NewButton>(*this, "facebook_mc" + s);
  usersButton = EditorArt::place<NewButton>(*this, "users_mc" + s);
  cancelButton = EditorArt::place<NewButton>(*this, "cancel_mc" + s);
  lastScoresButton = EditorArt::place<NewButton>(*this, "lastScores_mc" + s);
  backButton = EditorArt::place<BackButton>(*this, "back_mc" + s);
  facebookLog = EditorArt::place<AltButton>(*this, "facebookLogin" + s);
  content = EditorArt::clip(*this, "mycontent" + s);
  for (const auto& b : {usersButton, cancelButton, lastScoresButton})
    if (b) b->setVisible(false);
  if (auto network = rt::SocialNetwork::instance(); (!network || !network->isSupported()) && socialButton)
    socialButton->deactivate();
  facebookScr = std::make_shared<FacebookScreen>(false);
  facebookScrOld = std::make_shared<FacebookScreen>(true);
  facebookScr->setName("facebookScreen");
  facebookScrOld->setName("facebookScreenOld");
  // The panels' place in the art is the area their header and lists take, so the lists end
  // inside the list frame, above the bottom buttons.
  double areaWidth = 0, areaHeight = 0;
  // The placeholder gives the panels their position and size and is then removed; the height loses
  // the header's share but does not go below 0. Without a placeholder both sizes stay 0.
  if (auto panelPlace = getChildByName("facebookScreen" + s)) {
    for (const auto& panel : {facebookScr, facebookScrOld}) panel->setX(panelPlace->x()), panel->setY(panelPlace->y());
    const rt::Rectangle area = panelPlace->getBounds(panelPlace.get());
    areaWidth = area.width;
    areaHeight = std::max(0.0, area.height - FacebookScreen::kListTop);
    removeChild(panelPlace.get());
  }
  // Held by its pointer alone until gotoFacebook puts it back, and taken off before flattenArt so
  // that it is not drawn into the background.
  if (facebookLog) {
    removeChild(facebookLog.get());
    facebookLog->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { showFacebookScores(); });
  }
  if (onlineButton) onlineButton->deactivate();
  const std::pair<std::shared_ptr<NewButton>, std::pair<bool, int>> icons[] = {
      {socialButton, {true, NewButton::SocialNetwork}}, {prevButton, {false, NewButton::PreviousPage}},
      {nextButton, {false, NewButton::NextPage}},        {onlineButton, {false, NewButton::GlobalList}},
      {localButton, {false, NewButton::LocalList}},      {lastScoresButton, {true, NewButton::LastScores}},
      {usersButton, {true, NewButton::Users}},           {cancelButton, {true, NewButton::Cancel}}};
  for (const auto& [button, look] : icons)
    if (button) button->setConfiguration(look.first, look.second);
  const auto on = [](const std::shared_ptr<NewButton>& b, std::function<void()> f) {
    if (b) b->addEventListener(TapButton::INTERACTION, [f = std::move(f)](rt::Event&) { f(); });
  };
  on(socialButton, [this] { gotoFacebook(); });
  on(cancelButton, [this] { gotoRegular(); });
  on(lastScoresButton, [this] { showOldScore(); });
  // Must run before the pages are added: what is on the dialog at this point, except the buttons
  // and the header clip, becomes background pixels.
  flattenArt();
  if (backButton) backButton->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { done(); });

  indi = Settings::difficultyIndex();
  addEventListener("addedToStage", [this](rt::Event& e) {
    if (e.target == this) showme();
  });
  addEventListener("removedFromStage", [this](rt::Event& e) {
    if (e.target == this) hideme();
  });
  setAlpha(0);
  on(localButton, [this] { showLocal(); });
  on(onlineButton, [this] { showOnline(); });
  on(prevButton, [this] { showPrev(); });
  on(nextButton, [this] { showNext(); });

  const char* names[] = {"Easy", "Normal", "Hard"};
  for (int i = 0; i < difficulties; ++i) {
    // The order fixes each page's index, so it must match RegHighScore::difficultyIndex: Easy 0,
    // Normal 1, Hard 2.
    regScores[static_cast<std::size_t>(i)] = std::make_shared<RegHighScore>(controller_, names[i], *this);
    regScores[static_cast<std::size_t>(i)]->setName(std::string("page") + names[i]);
  }
  for (auto& p : regScores) p->loadDayLeaders();
  showLocal();
  on(usersButton, [this] { social->inviteFriends(); });
  if (usersButton) usersButton->deactivate();
  social = std::make_unique<SocialLogin>(
      *facebookScr, *facebookScrOld,
      SocialLogin::Hooks{[this](std::optional<std::string> text) {
                           if (facebookLog) facebookLog->setErrorMessage(text);
                         },
                         [this](bool on) {
                           if (usersButton) usersButton->setActive(on);
                         },
                         [this](int place) { controller_.showFacebookTournamentStory(place); }});
  for (const auto& panel : {facebookScr, facebookScrOld}) {
    panel->init(areaWidth, areaHeight, social.get());
    // The destructor leaves this listener on the controller, so it holds the panel weakly and does
    // nothing once the panel is gone.
    controller_.addEventListener(Settings::NEW_LANGUAGE, [weak = std::weak_ptr(panel)](rt::Event&) {
      if (auto p = weak.lock()) p->refreshLanguage();
    });
  }
}

// These listeners capture this, so they are removed before the dialog goes; an id of 0 means that
// nothing is registered.
NewHighScore::~NewHighScore() {
  if (activation_) rt::NativeApplication::instance().removeEventListener(activation_);
  if (scrLoaded_) facebookScr->removeEventListener(scrLoaded_);
  if (oldLoaded_) facebookScrOld->removeEventListener(oldLoaded_);
}

// Replaces the static art by one bitmap. All children move into a holder, the live buttons move
// back out, and what remains is drawn and placed at the bottom.
void NewHighScore::flattenArt() {
  // A part that must still react to taps has to be in this list, otherwise it is only painted.
  std::vector<std::shared_ptr<rt::DisplayObject>> live;
  for (const auto& b : std::initializer_list<std::shared_ptr<rt::DisplayObject>>{
           localButton, onlineButton, backButton, nextButton, prevButton, socialButton, usersButton,
           lastScoresButton, cancelButton})
    if (b) live.push_back(b);
  auto holder = std::make_shared<rt::Sprite>();
  double mx = 0, my = 0;
  bool first = true;
  while (numChildren() > 0) {
    auto child = getChildAt(0);
    if (first || child->x() < mx) mx = first ? child->x() : std::min(mx, child->x());
    if (first || child->y() < my) my = first ? child->y() : std::min(my, child->y());
    first = false;
    holder->addChild(child);
  }
  mx = std::abs(mx), my = std::abs(my);
  for (const auto& b : live) addChild(b);
  if (backButton) addChild(backButton);
  // The header clip stays out of the picture, because each page draws it with its own texts.
  if (content && content->parent() == holder.get()) holder->removeChild(content.get());
  const rt::Rectangle box = holder->getBounds(holder.get());
  // The picture has 1.5 times the display size plus a margin: with mx 20 and a box 320 wide it
  // gets 1.5 * 340 + 40 = 550 pixels.
  backgroundPixels_ = std::make_shared<rt::BitmapData>(static_cast<int>(std::ceil(1.5 * (box.width + mx) + 40)),
                                                       static_cast<int>(std::ceil(1.5 * (box.height + my) + 40)),
                                                       true, 0);
  rt::Matrix m;
  // Shifts first, then scales; the bitmap's own offset and its scale of 1 / 1.5 undo both. With mx
  // 20, a point at x -20 lands on pixel 15, and 15 / 1.5 - 30 is -20 again.
  m.translate(10 + mx, 10 + my).scale(1.5, 1.5);
  backgroundPixels_->draw(*holder, m, nullptr, rt::StageQuality::Best);
  background_ = std::make_shared<rt::Bitmap>(backgroundPixels_, true);
  background_->setX(-10 - mx);
  background_->setY(-10 - my);
  background_->setScaleX(1 / 1.5);
  background_->setScaleY(1 / 1.5);
  addChildAt(background_, 0);
}

void NewHighScore::loadOldIfPossible() { social->loadOldIfPossible(); }

void NewHighScore::postScoreStory(std::optional<std::string> topPlace) { social->postScoreStory(std::move(topPlace)); }

void NewHighScore::postTournamentStory(std::optional<std::string> topPlace) {
  social->postTournamentStory(std::move(topPlace));
}

// The result goes to the page of the played table, which need not be the page shown; without a
// table it goes to page 0.
void NewHighScore::add(const std::string& name, double score, double path, double time) {
  const auto table = controller_.searchTable();
  page(table ? Settings::difficultyIndex(table->diff()) : 0).add(name, score, path, time);
}

// Called by a page when its list has arrived. Online wakes only for the page in view, in regular
// mode and with the local list showing; for another page the check is made when the player steps
// to it.
void NewHighScore::onlineLoaded(int ind) {
  if (ind == indi && !isFacebook && onlineButton && !online) onlineButton->activate();
}

void NewHighScore::putOnTop(const std::shared_ptr<rt::DisplayObject>& child) {
  if (child) addChild(child);
}

// The flag changes first because the page picks its list by it. Online stays inactive while the
// page's onlineList is not an array, as it is before an answer. The back button goes up last so
// that the page does not cover it.
void NewHighScore::showLocal() {
  online = false;
  if (localButton) localButton->deactivate();
  if (onlineButton) onlineButton->setActive(page(indi).onlineList.is_array());
  page(indi).showLocal();
  putOnTop(regScores[static_cast<std::size_t>(indi)]);
  putOnTop(backButton);
}

void NewHighScore::showOnline() {
  if (onlineButton) onlineButton->deactivate();
  if (localButton) localButton->activate();
  online = true;
  page(indi).showOnline();
  putOnTop(regScores[static_cast<std::size_t>(indi)]);
  putOnTop(backButton);
  page(indi).checkBanner();
}

// Keeps the chosen list across a change of difficulty, but falls back to the local one when the
// new page has no online list yet.
void NewHighScore::afterDifficultyChange() {
  if (!page(indi).onlineList.is_array()) {
    if (onlineButton) onlineButton->deactivate();
    online = false;
    showLocal();
    return;
  }
  if (onlineButton) onlineButton->activate();
  if (online) {
    showOnline();
  } else {
    showLocal();
  }
  page(indi).checkBanner();
}

void NewHighScore::showNext() { step(1); }

// A step back is written as two steps forward: from 0, (0 + 2) % 3 gives 2, with no negative
// remainder.
void NewHighScore::showPrev() { step(difficulties - 1); }

// Social mode has no score page on display, so only the panel is shown anew. In regular mode the
// old page is taken off while indi still names it.
void NewHighScore::step(int by) {
  if (isFacebook) {
    indi = (indi + by) % difficulties;
    showFacebookScores();
    return;
  }
  takeOff(regScores[static_cast<std::size_t>(indi)]);
  indi = (indi + by) % difficulties;
  afterDifficultyChange();
}

// With isFacebook cleared, a panel event that arrives later drops its listener instead of bringing
// the panel up.
void NewHighScore::gotoRegular() {
  isFacebook = false;
  for (const auto& b : {prevButton, nextButton})
    if (b) b->activate();
  for (const auto& b : {usersButton, cancelButton, lastScoresButton})
    if (b) b->setVisible(false);
  for (const auto& b : {socialButton, onlineButton, localButton})
    if (b) b->setVisible(true);
  for (const auto& child : std::initializer_list<std::shared_ptr<rt::DisplayObject>>{facebookLog, facebookScr, facebookScrOld})
    takeOff(child);
  afterDifficultyChange();
}

void NewHighScore::takeOff(const std::shared_ptr<rt::DisplayObject>& child) {
  if (child && child->parent() == this) removeChild(child.get());
}

// Drops the earlier registrations first, so entering social mode repeatedly leaves one listener
// per panel.
void NewHighScore::listenForPanels() {
  if (scrLoaded_) facebookScr->removeEventListener(scrLoaded_);
  if (oldLoaded_) facebookScrOld->removeEventListener(oldLoaded_);
  scrLoaded_ = facebookScr->addEventListener(FacebookScreen::ALL_SCROLLS_LOADED,
                                             [this](rt::Event&) { showFacebookScores("allScrollsLoaded"); });
  oldLoaded_ = facebookScrOld->addEventListener(FacebookScreen::ALL_SCROLLS_LOADED,
                                                [this](rt::Event&) { showFacebookScoresOld(); });
}

// Sets up social mode and starts loading; it also serves as the reload after an error and when the
// application becomes active again. Previous and Next stay inactive until there is something to
// page through.
void NewHighScore::gotoFacebook() {
  isFacebook = true;
  for (const auto& b : {usersButton, cancelButton, lastScoresButton})
    if (b) b->setVisible(true);
  for (const auto& b : {socialButton, onlineButton, localButton})
    if (b) b->setVisible(false);
  for (const auto& b : {prevButton, nextButton})
    if (b) b->deactivate();
  takeOff(regScores[static_cast<std::size_t>(indi)]);
  if (facebookLog) {
    facebookLog->setVisible(true);
    putOnTop(facebookLog);
  }
  putOnTop(facebookScr);
  putOnTop(facebookScrOld);
  facebookScr->setVisible(!isFacebookOld);
  facebookScrOld->setVisible(isFacebookOld);
  if (lastScoresButton) lastScoresButton->canc(isFacebookOld);
  // The list's last row reaches under the bottom buttons; they stay reachable above it.
  for (const auto& b : {prevButton, nextButton, usersButton, cancelButton, lastScoresButton}) putOnTop(b);
  putOnTop(backButton);
  for (const auto& panel : {facebookScr, facebookScrOld}) {
    panel->refreshLanguage();
    panel->reset();
  }
  if (lastScoresButton) lastScoresButton->deactivate();
  // The listeners go on before checkandLoad, so an event sent during that call is not missed.
  listenForPanels();
  if (rt::SocialNetwork::instance()) {
    social->checkandLoad();
  } else {
    facebookScr->reset();
    facebookScrOld->reset();
    if (usersButton) usersButton->deactivate();
  }
}

void NewHighScore::showFacebookScoresOld() {
  if (lastScoresButton) lastScoresButton->activate();
  showFacebookScores("allScrollsLoadedOld");
}

// An empty kind means a tap or a step; a given kind means that a panel has loaded. The tests run
// in order: outside social mode the listener is dropped, without a network the login panel goes,
// without a login the login starts, and only after these is a panel shown.
void NewHighScore::showFacebookScores(const std::string& kind) {
  if (kind == "allScrollsLoaded") errorReload = false;
  if (!kind.empty()) {
    if (!isFacebook) {
      auto& id = kind == "allScrollsLoaded" ? scrLoaded_ : oldLoaded_;
      (kind == "allScrollsLoaded" ? facebookScr : facebookScrOld)->removeEventListener(id);
      id = 0;
      return;
    }
    for (const auto& b : {prevButton, nextButton})
      if (b) b->activate();
  }
  auto network = rt::SocialNetwork::instance();
  if (!network) {
    // No preview with made-up entries: without a social network the list stays empty.
    takeOff(facebookLog);
    return;
  }
  if (!network->isLoggedIn()) {
    social->startLogin();
    return;
  }
  // A call while an error is on display restarts the loading once; errorReload then blocks another
  // restart until facebookScr has reported its lists.
  if (!errorReload && facebookLog && facebookLog->isError()) {
    errorReload = true;
    gotoFacebook();
    return;
  }
  auto& shown = isFacebookOld ? facebookScrOld : facebookScr;
  auto& hidden = isFacebookOld ? facebookScr : facebookScrOld;
  // A false result leaves the login panel and the listener in place, so a later loaded event tries
  // again.
  if (!shown->showScoresNew()) return;
  for (const auto& b : {prevButton, nextButton, lastScoresButton})
    if (b) b->activate();
  shown->setVisible(true);
  hidden->setVisible(false);
  if (facebookLog) facebookLog->setErrorMessage(std::nullopt);
  auto& id = isFacebookOld ? oldLoaded_ : scrLoaded_;
  if (id) shown->removeEventListener(id);
  id = 0;
  takeOff(facebookLog);
}

void NewHighScore::showOldScore() {
  isFacebookOld = !isFacebookOld;
  if (lastScoresButton) lastScoresButton->canc(isFacebookOld);
  showFacebookScores();
}

void NewHighScore::takeAllPagesOff() {
  for (const auto& p : regScores) takeOff(p);
}

// Runs each time the dialog comes on stage, so the difficulty, the lists and the mode are set up
// afresh. The stopwatch paused here is resumed in hideme.
void NewHighScore::showme() {
  StopwatchAccess::pause(controller_);
  astage = stage();
  indi = Settings::difficultyIndex();
  if (auto* st = stage()) st->setFocus(shared_from_this());
  online = false;
  controller_.reduceAllExceptMeOnTop(shared_from_this());
  if (!activation_)
    activation_ = rt::NativeApplication::instance().addEventListener("activate", [this](rt::Event&) { focusIn(); });
  for (auto& p : regScores) {
    // Null marks the list as not yet answered, so Online stays inactive until new data comes.
    p->onlineList = nullptr;
    p->loadDayLeaders();
  }
  // With the pages off, gotoRegular adds the current one again, which makes the page lay itself
  // out through its own addedToStage handler.
  takeAllPagesOff();
  if (isFacebook) {
    gotoFacebook();
  } else {
    gotoRegular();
  }
  if (!FacebookScreen::me.is_null()) {
    facebookScr->loadAllData();
    facebookScrOld->loadAllData();
    social->bestOldTournament = SocialLogin::kNoPlace;
  }
  Lexmoor::menuStatus = "highScore";
  if (auto* st = stage()) keys_.listen(*st, [this](rt::Event& e, bool) { if (takeBackKey(e)) done(); });
  AlphaFade::to(shared_from_this(), 1, 0.1);
}

// Undoes what showme set up. The event goes out last, when the stopwatch runs again and the key
// and activation listeners are gone.
void NewHighScore::hideme() {
  keys_.clear();
  StopwatchAccess::resume(controller_);
  if (activation_) rt::NativeApplication::instance().removeEventListener(activation_);
  activation_ = 0;
  dispatchEvent(HISCORE_DONE);
}

void NewHighScore::focusIn() {
  facebookScr->reset();
  facebookScrOld->reset();
  if (isFacebook) gotoFacebook();
}

// The cast is unchecked, so callers must pass a keyboard event. After an accepted key the state is
// "inGame", so the key-up of the same press is refused by the state test.
bool NewHighScore::takeBackKey(rt::Event& event) {
  auto& key = static_cast<rt::KeyboardEvent&>(event);
  if (key.keyCode != rt::Keyboard::BACK && key.keyCode != rt::TextEditKeys::LEFT) return false;
  if (Lexmoor::menuStatus != "highScore") return false;
  key.preventDefault();
  key.stopImmediatePropagation();
  // Either edge closes, once: a lone key-up must not leave the dialog deaf to the next back key.
  Lexmoor::menuStatus = "inGame";
  return true;
}

// closing_ makes a second call during the fade do nothing, and is cleared afterwards so that the
// same dialog can be closed again later. The main screen follows only when the fade ends.
void NewHighScore::done() {
  if (closing_) return;
  closing_ = true;
  controller_.restoreReduceMeOnTop(shared_from_this());
  AlphaFade::away(shared_from_this(), 0.1, [this] {
    closing_ = false;
    controller_.mainScreen();
  });
}

}  // namespace lexmoor
