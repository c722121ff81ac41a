/*
 * Builds the dialog from editor art, keeps one difficulty's local list and reads its 24-hour list
 * from the score server. Showing the dialog leads to loadDayLeaders, which starts with a handshake
 * while tt is missing and with the list read otherwise. The list read first sends the results that
 * waited for a handshake, and an accepted write starts another read. The handshake state is static
 * and so shared by all these dialogs, while the lists, waiting results and requests belong to one
 * dialog. Texts are set in a clip that is off the display, so a change shows only once drawContent
 * has copied it into a bitmap.
 */
#include "facebookScore/HighScore.h"

#include <algorithm>
#include <cmath>

#include "ads/SmaatoProvider.h"
#include "common/ui/AlphaFade.h"
#include "common/ui/EditorArt.h"
#include "common/ui/InLanguage.h"
#include "common/ui/buttons/BackButton.h"
#include "common/ui/buttons/SubmitButton.h"
#include "common/ui/buttons/TapButton.h"
#include "facebookScore/HiscoreLine.h"
#include "facebookScore/Ip2Flag.h"
#include "facebookScore/NewHighScore.h"
#include "facebookScore/RegHighScore.h"
#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/LexmoorMain.h"
#include "games/lexmoor/RateScreen.h"
#include "games/lexmoor/ScoreServerRequest.h"
#include "games/lexmoor/Settings.h"
#include "games/lexmoor/context/PlacedLook.h"
#include "games/lexmoor/over/StopwatchAccess.h"
#include "games/lexmoor/results/ResultsDialog.h"
#include "games/lexmoor/themes/ThemeInstance.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/store/SharedObject.h"
#include "runtime/text/NumberText.h"
#include "runtime/text/TextField.h"
#include "runtime/time/Timer.h"

namespace lexmoor {

namespace {
using json = nlohmann::json;
const auto& textOf = RegHighScore::valueText;
}  // namespace

// Title, column heads, Local, Online, difficulty names; "pt" and "ru" as the high-score dialog.
const json HighScore::texts = {
    {"de", {"High Scores", {"Spieler", "Score", "Zeit"}, "Lokal", "Online 24Std", {"Einfach", "Normal", "Schwer"}}},
    {"en", {"High Scores", {"Player", "Score", "Time"}, "Local", "Online 24hrs", {"Easy", "Normal", "Hard"}}},
    {"fr", {"High Scores", {"Joueurs", "Score", "Temps"}, "Local", "Online 24h", {"Facile", "Normal", "Difficile"}}},
    {"es", {"Puntuaciones", {"Jugador", "Score", "Tiempo"}, "Local", "Online 24hrs", {"Fácil", "Normal", "Difícil"}}},
    {"it", {"Punteggi", {"Giocatore", "Score", "Tempo"}, "Locale", "Online 24 ore", {"Semplice", "Normale", "Difficile"}}},
    {"pt", {"Pontuações", {"Jogador", "Escore", "Tempo"}, "Local", "24 horas on-line", {"Fácil", "Normal", "Difícil"}}},
    {"ru", {"Результаты", {"Игрок", "Счёт", "Время"}, "Местные", "Онлайн 24 часа", {"Простой", "Нормальный", "Сложный"}}},
};

// Clears the class-wide state only; dialogs that already exist keep their lists, waiting results
// and running requests.
void HighScore::resetRun() {
  tt.reset();
  ip.reset();
  lastDD = json();
  reset = false;
  // With this false, the next dialog built contacts the server from its constructor again.
  inited = false;
  failures_ = 0;
}

HighScore::HighScore(Lexmoor& sp, const std::string& difficultyName) : sp_(sp) {
  setName("singleHighScore");
  auto art = rt::Symbols::create("HighScore");
  // The tall layout is frame 2, where the named parts carry a "2" at the end, as in "mycontent2".
  art->gotoAndStop(LexmoorMain::isIPHONE5 ? 2 : 1);
  suffix_ = LexmoorMain::isIPHONE5 ? "2" : "";
  while (art->numChildren() > 0) addChild(art->getChildAt(0));
  content_ = EditorArt::clip(*this, "mycontent" + suffix_);
  if (auto place = EditorArt::clip(*this, "localButton" + suffix_))
    localButton = PlacedLook::become<SubmitButton>(place, "SubmitButton");
  if (auto place = EditorArt::clip(*this, "onlineButton" + suffix_))
    onlineButton = PlacedLook::become<SubmitButton>(place, "SubmitButton");
  backButton = EditorArt::place<BackButton>(*this, "back_mc" + suffix_);
  banner = getChildByName("banner_mc");
  // flags_ gets 13 entries in any case, with null where the art has no such place, so entry i - 1
  // belongs to line i.
  for (int i = 1; i <= 13; ++i) {
    const std::string name = "flag" + std::to_string(i);
    std::shared_ptr<rt::MovieClip> flag;
    if (getChildByName(name)) {
      flag = rt::Symbols::create("Flag");
      // The scale is read before the replacement, while the placeholder still has its name; its x
      // scale then serves both directions.
      const double s = getChildByName(name)->scaleX();
      EditorArt::replace(*this, name, flag);
      flag->setScaleX(s);
      flag->setScaleY(s);
      flag->setVisible(false);
    }
    flags_.push_back(flag);
  }
  // Everything but the content, buttons, banner and flags becomes one background picture.
  auto holder = std::make_shared<rt::Sprite>();
  // Going from the top child down keeps the remaining indices valid while children move out, and
  // inserting at 0 keeps the stacking: of A, B, C, first C goes in, then B below it, then A.
  for (int i = numChildren() - 1; i >= 0; --i) {
    auto child = getChildAt(i);
    const bool keep = child == content_ || child == localButton || child == onlineButton || child == backButton ||
                      child == banner || std::find(flags_.begin(), flags_.end(), child) != flags_.end();
    if (!keep) holder->addChildAt(child, 0);
  }
  // The picture is drawn at 1.5 times the size with 40 pixels of margin on each side: a box 200
  // wide gives 200 * 1.5 + 80 = 380 pixels.
  const rt::Rectangle box = holder->getBounds(holder.get());
  backgroundPixels_ = std::make_shared<rt::BitmapData>(static_cast<int>(std::ceil(box.width * 1.5 + 80)),
                                                       static_cast<int>(std::ceil(box.height * 1.5 + 80)), true, 0);
  // Moves the box's corner to 40 / 1.5 before scaling, so that it lands on pixel 40. The bitmap's
  // offset and its 1 / 1.5 scale below undo both, and the picture lies exactly where the art was.
  rt::Matrix m(1, 0, 0, 1, -box.x + 40 / 1.5, -box.y + 40 / 1.5);
  m.scale(1.5, 1.5);
  backgroundPixels_->draw(*holder, m, nullptr, rt::StageQuality::Best);
  background_ = std::make_shared<rt::Bitmap>(backgroundPixels_, true);
  background_->setX(box.x - 40 / 1.5);
  background_->setY(box.y - 40 / 1.5);
  background_->setScaleX(1 / 1.5);
  background_->setScaleY(1 / 1.5);
  addChildAt(background_, 0);
  if (content_) {
    // The bitmap takes the clip's place in the stacking order. content_ leaves the display but
    // stays in use: fillLines sets its fields and takes the line positions from it.
    contentBitmap_ = RegHighScore::headerBitmap(*content_, contentPixels_);
    const int at = getChildIndex(content_.get());
    removeChild(content_.get());
    addChildAt(contentBitmap_, at);
  }

  const auto& t = inLanguage(texts, Settings::chosenLanguage);
  indi = RegHighScore::difficultyIndex(difficultyName);
  if (content_) {
    const std::pair<const char*, json> fields[] = {{"title_txt", t[0]},    {"spieler_txt", t[1][0]},
                                                   {"score_txt", t[1][1]}, {"zeit_txt", t[1][2]},
                                                   {"diffic_txt", "(" + t[4][indi].get<std::string>() + ")"}};
    for (const auto& [name, text] : fields)
      if (auto field = EditorArt::text(*content_, name)) field->setText(text.get<std::string>());
  }
  if (localButton) localButton->mytext(t[2].get<std::string>());
  if (onlineButton) onlineButton->mytext(t[3].get<std::string>());
  // Starts invisible; shown() fades it in.
  setAlpha(0);
  // This key names the stored list, the stored last result and the list on the server, so it has
  // to be set before the loads below.
  objname = std::string(ThemeInstance::oldScreen ? "lexmoorVantor" : "lexmoorVantorIPAD") + difficultyName;
  list = RegHighScore::loadList(objname);
  for (const auto& b : {localButton, onlineButton})
    if (b) b->deactivate();
  lastScore_ = rt::SharedObject::getLocal("lastScore" + objname);
  RegHighScore::takeOverSaved({tt, ip, lastDD, reset});
  const json own = lastScore_->state();
  // A stored value of another shape is ignored and lastHighscore stays null, which the code below
  // takes as no own entry.
  if (own.is_array() && own.size() >= 4 && own[0].is_string()) lastHighscore = own;
  if (banner) banner->setVisible(false);
  showLocal();
  // A one-shot timer that leads back to loadDayLeaders. It must exist before the first call of
  // loadDayLeaders, which stops it without a null check.
  retry_ = std::make_unique<rt::Timer>(RegHighScore::kFirstRetryMs, 1);
  retry_->addEventListener(rt::Timer::TIMER, [this](rt::Event&) { loadDayLeaders(); });
  if (localButton) localButton->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { showLocal(); });
  if (onlineButton) onlineButton->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { showOnline(); });
  if (backButton) backButton->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { close(); });
  addEventListener("addedToStage", [this](rt::Event& e) {
    if (e.target == this) shown();
  });
  // The keys go first, so the back key can't close a dialog that has left the stage; listeners of
  // HISCORE_DONE run after the stopwatch was told to resume.
  addEventListener("removedFromStage", [this](rt::Event& e) {
    if (e.target != this) return;
    keys_.clear();
    StopwatchAccess::resume(sp_);
    dispatchEvent(HISCORE_DONE);
  });
  // Only the first dialog of a run loads here, before it is on the display; each one loads when it
  // is shown.
  if (!inited) {
    inited = true;
    loadDayLeaders();
  }
}

HighScore::~HighScore() = default;

// Each appearance starts on the Local page with the former online list dropped, so the Online
// button stays off until a new answer has come.
void HighScore::shown() {
  // This dialog only asks the stopwatch to stop the way that leaves it running.
  if (auto* st = stage()) {
    // shared_from_this needs a dialog that is already held by a shared_ptr, so this can't move
    // into the constructor.
    st->setFocus(shared_from_this());
    keys_.listen(*st, [this](rt::Event& e, bool) {
      if (NewHighScore::takeBackKey(e)) close();
    });
  }
  onlineList = nullptr;
  showLocal();
  loadDayLeaders();
  Lexmoor::menuStatus = "highScore";
  AlphaFade::to(shared_from_this(), 1, 0.5);
  if (RateScreen::isRated()) ResultsDialog::stampShownInterstitial();
}

// A second tap or back key during the 0.4 s fade is ignored. The token is copied now because the
// game object may be gone when the fade ends, and mainScreen is called only if it still exists.
// The flag is cleared again so that a dialog shown once more can be closed.
void HighScore::close() {
  if (closing_) return;
  closing_ = true;
  AlphaFade::away(shared_from_this(), 0.4, [this, alive = sp_.aliveToken()] {
    closing_ = false;
    if (*alive) sp_.mainScreen();
  });
}

// The button of the page on display is off; the other one works only if there is something to
// show, here an online list that is an array.
void HighScore::showLocal() {
  online = false;
  if (localButton) localButton->deactivate();
  if (onlineButton) onlineButton->setActive(onlineList.is_array());
  fillLines();
}

void HighScore::showOnline() {
  online = true;
  if (onlineButton) onlineButton->deactivate();
  if (localButton) localButton->activate();
  fillLines();
}

// Blanks all 13 lines, flags and the banner first, so nothing of the other page or of a longer
// list remains. Rows that are skipped below, for a wrong shape or an empty name, therefore stay
// blank.
void HighScore::fillLines() {
  for (auto& f : flags_)
    if (f) f->setVisible(false);
  if (banner) banner->setVisible(false);
  if (!content_) return;
  for (int i = 1; i <= 13; ++i)
    for (const char* prefix : {"p", "s", "sp"})
      if (auto f = EditorArt::text(*content_, prefix + std::to_string(i) + "_txt")) f->setText("");
  // Not const, because the own entry is written into the list further down.
  json& shown = online ? onlineList : list;
  if (!shown.is_array()) {
    drawContent();
    return;
  }
  const int m = RegHighScore::firstScreenRows();
  if (auto last = EditorArt::text(*content_, "last_txt")) last->setText(std::to_string(m));
  // The own place counted from 0, or -1 on the Local page and while the server has given none; at
  // -1 no line is marked.
  const double p = online && lastHighscore.is_array() && lastHighscore.size() >= 4 && lastHighscore[3].is_number()
                       ? lastHighscore[3].get<double>()
                       : -1;
  for (int i = 1; i <= m && i <= static_cast<int>(shown.size()); ++i) {
    json& e = shown[static_cast<std::size_t>(i - 1)];
    if (!e.is_array() || e.size() < 4 || !e[0].is_string() || e[0].get<std::string>().empty()) continue;
    auto nameField = EditorArt::text(*content_, "p" + std::to_string(i) + "_txt");
    if (!nameField) continue;
    const bool ownLine = p >= 0 && (i == p + 1 || (p >= m && i == m));
    // The two layouts differ: the last result is [name, score, time, place, country], a row is
    // [name, score, path, time, country]. The time thus moves from index 2 to 3, and the path is
    // filled with 0.
    if (ownLine) {
      // The own entry takes the line over, in the list itself until it is read again.
      e = json::array({lastHighscore[0], lastHighscore[1], 0, lastHighscore[2]});
      if (lastHighscore.size() > 4) e.push_back(lastHighscore[4]);
      if (p >= m)
        if (auto last = EditorArt::text(*content_, "last_txt")) last->setText(rt::shortestDecimal(p + 1));
      if (banner) {
        // The field's y counts within content_, the banner's within the dialog, so content_'s own
        // y is added.
        banner->setY(nameField->y() + content_->y() - 28);
        banner->setVisible(true);
      }
    }
    // flags_ holds 13 entries, so m must not exceed 13.
    if (auto& flag = flags_[static_cast<std::size_t>(i - 1)]) {
      flag->setY(nameField->y() + content_->y() - 22);
      // A row without a country code keeps its flag hidden, as set at the top.
      if (e.size() > 4 && e[4].is_string()) Ip2Flag::adjustFlag(e[4].get<std::string>(), *flag);
    }
    HiscoreLine::setShortenedName(*nameField, e[0].get<std::string>(), 9);
    if (auto f = EditorArt::text(*content_, "s" + std::to_string(i) + "_txt")) f->setText(HiscoreLine::shownScore(e[1]));
    if (auto f = EditorArt::text(*content_, "sp" + std::to_string(i) + "_txt")) f->setText(textOf(e[3]) + "s");
  }
  drawContent();
}

// content_ is off the display, so this copy into the bitmap's pixels is what makes changed fields
// visible.
void HighScore::drawContent() {
  if (contentPixels_ && content_) RegHighScore::drawHeaderInto(*contentPixels_, *content_);
}

// Updates the local list and the last result, stores both, then sends the result or keeps it for
// sendList when no handshake is there yet.
void HighScore::add(const std::string& name, double score, double path, double time) {
  // Kept like the pages' lists: the best 100 and the new result.
  RegHighScore::addToList(list, json::array({name, score, path, time}));
  fillLines();
  // The place starts at -1, so no line is marked online until a list answer has filled it in;
  // "non" stands in when there is no country code.
  lastHighscore = json::array({name, score, rt::shortestDecimal(time), -1, SmaatoProvider::countryCode.value_or("non")});
  lastScore_->setState(lastHighscore);
  rt::SharedObject::getLocal(objname)->setState(list);
  const json entry = json::array({name, score, path, time});
  if (ip && tt) {
    sendWrite(entry);
  } else {
    // The queue is bounded: one entry above kMaxPending pushes out the oldest.
    pending_.push_back(entry);
    if (pending_.size() > RegHighScore::kMaxPending) pending_.erase(pending_.begin());
  }
}

// Empties the list in memory and in the store. The last result stays, and the lines change with
// the next fillLines.
void HighScore::clearData() {
  list = json::array();
  rt::SharedObject::getLocal(objname)->setState(list);
}

// For the end of the dialog's life: with its listeners gone, leaving the stage no longer resumes
// the stopwatch or sends HISCORE_DONE. The pixels go last, after the bitmaps that show them have
// left the display.
void HighScore::dispose() {
  for (const auto& b : {localButton, onlineButton}) {
    if (!b) continue;
    b->removeEventListeners(TapButton::INTERACTION);
    b->dispose();
  }
  if (backButton) backButton->dispose();
  removeAllEventListeners();
  removeChildren();
  for (const auto& p : {backgroundPixels_, contentPixels_})
    if (p) p->dispose();
}

// ---- the score server, as the pages speak to it ----

std::shared_ptr<ScoreServerRequest> HighScore::request(const char* path, const std::string& text) {
  auto r = ScoreRequests::make(path, text);
  const auto failed = [this] {
    if (onlineButton) onlineButton->deactivate();
  };
  // Either failure just switches the Online button off and sets no retry. Answers are handled by
  // the COMPLETE listener that each caller adds.
  r->onOutcome([] {}, failed, failed);
  return r;
}

// Stops a waiting retry first, so that it can't start a second load beside this one. An empty tt
// counts as none and leads to a new handshake.
void HighScore::loadDayLeaders() {
  retry_->stop();
  if (onlineButton) onlineButton->deactivate();
  if (!tt || tt->empty()) {
    sendHandshake();
  } else {
    sendList();
  }
}

// Without tt, the loadDayLeaders that the timer runs goes through the handshake again instead of
// straight to the list.
void HighScore::loseHandshake() {
  tt.reset();
  RegHighScore::scheduleRetry(failures_, *retry_);
}

void HighScore::sendHandshake() {
  auto r = request("check?", RegHighScore::handshakeText());
  // The listener holds a plain pointer, since a shared one kept inside the request's own listener
  // would be a cycle that never frees it. The other two requests do the same.
  const ScoreServerRequest* raw = r.get();
  r->addEventListener(ScoreServerRequest::COMPLETE, [this, raw](rt::Event&) {
    if (!RegHighScore::takeHandshake(raw->answer(), tt, ip, lastDD)) {
      loseHandshake();
      return;
    }
    sendList();
  });
  requests_.send(r);
}

void HighScore::sendList() {
  if (!ip || !tt) return;
  std::vector<json> waiting;
  // Swapped out before sending, because the answer to a write works on pending_ too; the loop runs
  // over a list that nothing else touches.
  waiting.swap(pending_);
  for (const auto& entry : waiting) sendWrite(entry);
  auto r = request("readscore?", RegHighScore::listText(*ip, *tt, objname, lastHighscore));
  const ScoreServerRequest* raw = r.get();
  r->addEventListener(ScoreServerRequest::COMPLETE, [this, raw](rt::Event&) {
    const auto& vars = raw->answer();
    onlineList = json::array();
    // The server refused the handshake values, so they are dropped and a new handshake is
    // scheduled.
    if (vars.has("ipError")) {
      loseHandshake();
      return;
    }
    // A usable list ends the run of failures that scheduleRetry is given.
    failures_ = 0;
    auto answer = RegHighScore::parseList(vars, "name");
    onlineList = std::move(answer.entries);
    // The server's place for the own entry goes where fillLines looks for it when the Online page
    // is opened.
    if (lastHighscore.is_array() && lastHighscore.size() >= 4) lastHighscore[3] = answer.position;
    // On the Online page its own button stays off, so it is only switched on while Local is shown.
    if (onlineButton && !online) onlineButton->activate();
  });
  requests_.send(r);
}

// The entry is captured by value: the answer comes after the caller's list is gone, and
// takeWriteAnswer needs the entry then. An accepted write reloads the list so that it can include
// the new result; otherwise the handshake is renewed.
void HighScore::sendWrite(const json& entry) {
  if (!ip || !tt) return;
  auto r = request("writeresults?", RegHighScore::writeText(*ip, *tt, objname, entry));
  const ScoreServerRequest* raw = r.get();
  r->addEventListener(ScoreServerRequest::COMPLETE, [this, raw, entry](rt::Event&) {
    if (RegHighScore::takeWriteAnswer(raw->answer(), entry, pending_, lastHighscore)) {
      loadDayLeaders();
    } else {
      loseHandshake();
    }
  });
  requests_.send(r);
}

}  // namespace lexmoor
