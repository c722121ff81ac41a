/*
 * Runs one tournament panel: it finds out who the player and the friends are, sends scores that
 * were waiting for that, then has its lists read the standings. loadAllData starts a chain of
 * callbacks: friends, the profile if needed, waiting scores, then the lists, which report back
 * through their LOADED event. The identity and the remaining minutes are statics, shared by the
 * panels of a run. init must come before redraw can do anything, since it creates the bitmap into
 * which the texts are rendered. The countdown loses a minute per timer step and is corrected by
 * the score server.
 */
#include "facebookScore/FacebookScreen.h"

#include <cmath>

#include "common/ui/EditorArt.h"
#include "facebookScore/FacebookScrollScreen.h"
#include "facebookScore/FiniteNumber.h"
#include "facebookScore/NewHighScore.h"
#include "facebookScore/TournamentOwner.h"
#include "games/lexmoor/RequestEncoding.h"
#include "games/lexmoor/Settings.h"
#include "runtime/art/Symbols.h"
#include "runtime/device/NativeApplication.h"
#include "runtime/device/SocialNetwork.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Matrix.h"
#include "runtime/text/TextField.h"
#include "runtime/net/URLVariables.h"
#include "runtime/store/SharedObject.h"
#include "runtime/time/Scheduler.h"
#include "runtime/trace/Trace.h"

namespace lexmoor {

namespace {

std::string stringField(const nlohmann::json& record, const char* name) {
  if (!record.is_object() || !record.contains(name)) return {};
  const auto& v = record[name];
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return std::to_string(v.get<std::int64_t>());
  return {};
}

// The records of a graph answer: its "data" array, or the answer itself when it is one.
nlohmann::json recordsOf(const nlohmann::json& answer) {
  // The order of the tests matters: an object with a "data" array is unwrapped, while an object
  // without one counts as a single record and is wrapped. A bare text, number or null gives an
  // empty array, so callers can loop without checking.
  if (answer.is_object() && answer.contains("data") && answer["data"].is_array()) return answer["data"];
  if (answer.is_array()) return answer;
  if (answer.is_object()) return nlohmann::json::array({answer});
  return nlohmann::json::array();
}

constexpr double kDrawScale = 1.5;

}  // namespace

std::string FacebookScreen::myId() {
  return me.is_array() && !me.empty() && me[0].is_string() ? me[0].get<std::string>() : std::string();
}

std::string FacebookScreen::myName() {
  return me.is_array() && me.size() > 1 && me[1].is_string() ? me[1].get<std::string>() : std::string();
}

FacebookScreen::FacebookScreen(bool old) : old_(old), art_(rt::Symbols::create("FacebookScreen")) {
  loadProfile();
  for (int d = 0; d < NewHighScore::difficulties; ++d) {
    lists_[d] = std::make_shared<FacebookScrollScreen>(nullptr, 0, 0, d);
    lists_[d]->addEventListener(FacebookScrollScreen::LOADED, [this](rt::Event&) {
      for (const auto& l : lists_)
        if (!l->loaded()) return;
      dispatchEvent(ALL_SCROLLS_LOADED);
    });
  }
  timeRequest_.addEventListener(rt::URLLoader::COMPLETE, [this](rt::Event&) {
    auto vars = rt::URLVariables::parse(timeRequest_.data());
    auto remaining = vars ? vars->get("remaining") : std::nullopt;
    if (!remaining) return;
    const auto ms = finiteNumberOf(*remaining);
    // The upper bound keeps the cast below in range: 1e12 ms is about 16.7 million minutes, which
    // fits an int. A refused value leaves timeLeft as it was.
    if (!ms || *ms < 0 || *ms > 1e12) return;
    timeLeft = static_cast<int>(std::floor(*ms / 60000));
    redraw();
  });
  for (const char* type : {rt::URLLoader::IO_ERROR, rt::URLLoader::SECURITY_ERROR})
    timeRequest_.addEventListener(type, [this](rt::Event&) { message(text(7, 1)); });
}

void FacebookScreen::stopListeningForActivation() {
  if (activation_) rt::NativeApplication::instance().removeEventListener(activation_);
  activation_ = 0;
}

FacebookScreen::~FacebookScreen() {
  // The application object outlives the panel and its listener holds this, so it must be removed
  // here. Graph callbacks are stopped another way: alive_ is released with the panel, and the weak
  // pointers they hold then expire.
  stopListeningForActivation();
  *alive_ = false;
  timeRequest_.close();
}

void FacebookScreen::init(double width, double height, TournamentOwner* owner) {
  owner_ = owner;
  for (auto& l : lists_) {
    l->setOwner(owner);
    l->setArea(width + 10, height);
    l->setX(-6);
    l->setY(kListTop);
  }
  // The texts are drawn at 1.5 times into one bitmap, shown where the editor placed them.
  const rt::Rectangle r = art_->getBounds(art_.get());
  // The art is drawn 10 units in from the corner, which is 15 pixels at 1.5 times. Art of 300 by
  // 100 units gets 480 by 170 pixels: 15 spare on the left and right, 15 above and 5 below.
  pixels_ = std::make_shared<rt::BitmapData>(static_cast<int>(std::ceil(kDrawScale * r.width + 30)),
                                             static_cast<int>(std::ceil(kDrawScale * r.height + 20)), true, 0);
  bitmap_ = std::make_shared<rt::Bitmap>(pixels_, true);
  bitmap_->setScaleX(1 / kDrawScale);
  bitmap_->setScaleY(1 / kDrawScale);
  bitmap_->setX(r.x - 10);
  bitmap_->setY(r.y - 10);
  addChildAt(bitmap_, 0);
  initialised_ = true;
  if (!old_) {
    countdown_.addEventListener(rt::Timer::TIMER, [this](rt::Event&) { countdownStep(); });
    countdown_.start();
    addEventListener("addedToStage", [this](rt::Event&) {
      refreshTimer();
      shown_ = true;
      // Back from the background the countdown may be far off: ask again.
      if (!activation_)
        activation_ = rt::NativeApplication::instance().addEventListener("activate", [this](rt::Event&) {
          timeLeft = -2;
          refreshTimer();
        });
    });
    addEventListener("removedFromStage", [this](rt::Event&) {
      shown_ = false;
      stopListeningForActivation();
    });
  }
  refreshLanguage();
}

std::string FacebookScreen::text(int entry, int index) {
  const auto& texts = NewHighScore::textsFor(Settings::chosenLanguage);
  const auto& e = texts.at(entry);
  return index < 0 ? e.get<std::string>() : e.at(index).get<std::string>();
}

std::string FacebookScreen::countdownText(int minutesLeft, const std::string& language) {
  if (minutesLeft <= -1) return "-";
  const auto& words = NewHighScore::textsFor(language)[6];
  const int dayMinutes = 24 * 60;
  // Hours are not split off: 1500 minutes give 1 day and 60 minutes, 3000 give 2 days and 120
  // minutes. Word 1 is taken for exactly one day, word 2 for other numbers including 0, and word 3
  // follows the minutes.
  const int days = minutesLeft / dayMinutes;
  const int minutes = minutesLeft - days * dayMinutes;
  return std::to_string(days) + " " + words[days == 1 ? 1 : 2].get<std::string>() + " " + std::to_string(minutes) +
         " " + words[3].get<std::string>();
}

std::string FacebookScreen::countdownLabel() const {
  return old_ ? " " : countdownText(timeLeft, Settings::chosenLanguage);
}

void FacebookScreen::refreshLanguage() {
  if (!initialised_ || !NewHighScore::dialogTexts.contains(Settings::chosenLanguage)) return;
  const auto& texts = NewHighScore::dialogTexts[Settings::chosenLanguage];
  auto set = [this](const char* name, const std::string& value) {
    if (auto field = EditorArt::text(*art_, name)) field->setText(value);
  };
  set("title_txt", texts[0].get<std::string>());
  set("spieler_txt", texts[6][old_ ? 4 : 0].get<std::string>());
  redraw();
}

void FacebookScreen::redraw() {
  if (!initialised_ || !NewHighScore::dialogTexts.contains(Settings::chosenLanguage)) return;
  const auto& texts = NewHighScore::dialogTexts[Settings::chosenLanguage];
  const int d = NewHighScore::indi >= 0 && NewHighScore::indi < NewHighScore::difficulties ? NewHighScore::indi : 0;
  if (auto field = EditorArt::text(*art_, "diffic_txt")) field->setText(texts[5][d].get<std::string>());
  if (auto field = EditorArt::text(*art_, "score_txt")) field->setText(countdownLabel());
  const rt::Rectangle r = art_->getBounds(art_.get());
  rt::Matrix m;
  m.translate(10 - r.x, 10 - r.y).scale(kDrawScale, kDrawScale);
  // Drawing blends over what is there, so the old texts must be cleared or they would show through
  // the new ones.
  pixels_->fillRect(rt::Rectangle(0, 0, pixels_->width(), pixels_->height()), 0);
  pixels_->draw(*art_, m, nullptr, rt::StageQuality::Best);
}

void FacebookScreen::refreshTimer() {
  timeRequest_.load(rt::URLRequest(RequestEncoding::phpPath() + "readtournamenttime?" +
                                   std::to_string(rt::Scheduler::instance().clock().wallMs())));
}

void FacebookScreen::countdownStep() {
  // From 0 the countdown steps to -1, and the step after that asks the server. The value stays at
  // -1 until an answer comes, so a failed request is repeated a minute later.
  if (timeLeft == -1) {
    refreshTimer();
  } else {
    --timeLeft;
  }
  if (shown_) redraw();
}

void FacebookScreen::message(std::optional<std::string> text) {
  if (owner_) owner_->setLoginMessage(std::move(text));
}

void FacebookScreen::loadProfile() {
  auto stored = rt::SharedObject::getLocal("myProfile");
  const auto& state = stored->data["state"];
  if (!state.is_array() || state.size() < 2 || !state[0].is_string() || !state[1].is_string() ||
      state[0].get<std::string>().empty())
    return;
  me = nlohmann::json::array({state[0], state[1]});
  // A profile kept by an older version also held the e-mail address and gender.
  if (state.size() > 2) storeProfile(state[0].get<std::string>(), state[1].get<std::string>());
}

void FacebookScreen::storeProfile(const std::string& id, const std::string& name) {
  auto stored = rt::SharedObject::getLocal("myProfile");
  // The kept array has exactly two elements, so loadProfile does not rewrite it at the next start.
  stored->setState(nlohmann::json::array({id, name}));
}

void FacebookScreen::addScore(int difficulty, double score, const std::string& time) {
  if (difficulty < 0 || difficulty >= NewHighScore::difficulties || !std::isfinite(score)) return;
  lists_[difficulty]->addScore(score, time);
}

void FacebookScreen::loadAllData() {
  refreshTimer();
  auto network = rt::SocialNetwork::instance();
  if (!network) return;
  // The answers may come after the panel is gone; the weak pointer lets the callbacks notice this
  // before they touch any member.
  std::weak_ptr<bool> alive = alive_;
  try {
    network->graphRequest("me/friends", nlohmann::json::object(), "GET", "",
                          [this, alive](bool ok, const nlohmann::json& answer) {
                            if (alive.expired()) return;
                            if (!ok) {
                              failFriends();
                              return;
                            }
                            nlohmann::json list = nlohmann::json::array();
                            for (const auto& record : recordsOf(answer)) {
                              std::string id = stringField(record, "id");
                              if (!id.empty()) list.push_back({id, stringField(record, "name")});
                            }
                            friends = std::move(list);
                            // A stored profile is asked for again at the first friends answer of a
                            // run, so a changed name is picked up. Later calls skip the request
                            // while me is known; without a profile they ask again.
                            if (me.is_null() || firstRun) {
                              firstRun = false;
                              auto net = rt::SocialNetwork::instance();
                              if (!net) return;
                              try {
                                net->graphRequest("me", {{"fields", "id,name"}}, "GET", "",
                                                  [this, alive](bool okProfile, const nlohmann::json& profile) {
                                                    if (!alive.expired() && okProfile) profileArrived(profile);
                                                  });
                              } catch (const std::exception& e) {
                                rt::trace("tournament: the profile request failed at once: ", e.what());
                              }
                            } else {
                              submitPendingThenLoad();
                            }
                          });
  } catch (const std::exception& e) {
    rt::trace("tournament: the friends request failed at once: ", e.what());
  }
}

void FacebookScreen::failFriends() {
  for (auto& l : lists_) l->markNotLoaded();
  message(text(7, 1));
}

void FacebookScreen::profileArrived(const nlohmann::json& answer) {
  auto records = recordsOf(answer);
  if (records.empty()) return;
  std::string id = stringField(records[0], "id");
  if (id.empty()) return;
  std::string name = stringField(records[0], "name");
  me = nlohmann::json::array({id, name});
  storeProfile(id, name);
  submitPendingThenLoad();
}

// Sends the waiting scores and reads the lists once the last of them is answered or has failed, so
// that the standings can include them. With two waiting, remaining goes 1, 2, 3, drops to 2 when
// the hold is released, and reaches 0 with the second outcome. With none waiting, the release
// itself brings it to 0 and the lists load at once.
void FacebookScreen::submitPendingThenLoad() {
  struct Wait {
    int remaining = 0;
    std::vector<std::pair<FacebookScrollScreen*, rt::ListenerId>> listeners;
  };
  auto wait = std::make_shared<Wait>();
  // A newer call raises the number, so an older round that ends late does not read the lists a
  // second time.
  const int generation = ++loadGeneration_;
  auto done = [this, wait, generation] {
    for (auto& [who, listener] : wait->listeners) who->removeEventListener(listener);
    wait->listeners.clear();
    if (generation == loadGeneration_) loadLists();
  };
  ++wait->remaining;  // held until every write is under way, so no answer finishes early
  for (auto& l : lists_) {
    if (!l->pending()) continue;
    FacebookScrollScreen* list = l.get();
    ++wait->remaining;
    auto id = list->addEventListener(FacebookScrollScreen::SCORE_DONE, [wait, done](rt::Event&) {
      if (--wait->remaining == 0) done();
    });
    wait->listeners.emplace_back(list, id);
    // The listener and its id are in place before submitPending, so an outcome during the send is
    // counted too. If nothing was sent, no event will follow and the count is taken back here.
    if (!list->submitPending()) --wait->remaining;
  }
  if (--wait->remaining == 0) done();
}

void FacebookScreen::loadLists() {
  message(std::nullopt);
  for (auto& l : lists_) l->loadScores(old_);
}

bool FacebookScreen::showScoresNew() {
  const int start = NewHighScore::indi;
  int d = start;
  // The search goes round once: from 1 it tries 1, 2 and 0, and gives up on reaching 1 again, with
  // the display unchanged. indi must be a valid list index on entry.
  while (!lists_[d]->loaded()) {
    d = (d + 1) % NewHighScore::difficulties;
    if (d == start) return false;
  }
  NewHighScore::indi = d;
  redraw();
  // One list at a time is a child. While the panel is on the stage, removing and adding makes even
  // the list already shown run its addedToStage handler, which takes over the shared widget and
  // refreshes the rows.
  for (auto& l : lists_)
    if (l->parent() == this) removeChild(l);
  addChild(lists_[d]);
  return true;
}

void FacebookScreen::reset() {
  for (auto& l : lists_)
    if (l->parent() == this) removeChild(l);
  timeLeft = -2;
}

}  // namespace lexmoor
