/*
 * Keeps the standings of one difficulty and handles their traffic with the score server. A new
 * score is sent at once, or stored while the network, the player or the friends are missing, and
 * submitPending sends the stored one later. loadScores requests the standings of the player and
 * the friends; applyAnswer turns the answer into sorted entries, dispatches LOADED and may report
 * a podium place to the owner. The lists share one scroll widget with its pool of rows, which
 * moves to whichever list is added to the stage.
 */
#include "facebookScore/FacebookScrollScreen.h"

#include <cctype>
#include <cmath>

#include "charts/DataSequence.h"
#include "common/ui/scrollers/ScrollBox.h"
#include "facebookScore/FacebookElement.h"
#include "facebookScore/FacebookScreen.h"
#include "facebookScore/FiniteNumber.h"
#include "facebookScore/HiscoreLine.h"
#include "facebookScore/LoadAvatar.h"
#include "facebookScore/NewHighScore.h"
#include "facebookScore/TournamentOwner.h"
#include "games/lexmoor/ParameterText.h"
#include "games/lexmoor/ScoreServerRequest.h"
#include "nativeExtensions/myAD/MyAD.h"
#include "runtime/device/SocialNetwork.h"
#include "runtime/display/BitmapData.h"
#include "runtime/store/SharedObject.h"
#include "runtime/text/NumberText.h"
#include "runtime/trace/Trace.h"

namespace lexmoor {

namespace {

// What a last-week answer without addy is remembered by.
constexpr const char* kNoAddy = "null";

std::string textAt(const nlohmann::json& array, std::size_t i) {
  if (!array.is_array() || array.size() <= i || !array[i].is_string()) return {};
  return array[i].get<std::string>();
}

// [id, name] of the player, then of each friend, as they stand now.
std::vector<std::pair<std::string, std::string>> players() {
  std::vector<std::pair<std::string, std::string>> ids;
  if (!FacebookScreen::myId().empty()) ids.emplace_back(FacebookScreen::myId(), FacebookScreen::myName());
  if (FacebookScreen::friends.is_array())
    for (const auto& f : FacebookScreen::friends) ids.emplace_back(textAt(f, 0), textAt(f, 1));
  return ids;
}

// A number text of our own making passes as it is; anything else is escaped.
std::string plainOrEscaped(const std::string& text) {
  for (char c : text)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '+')
      return RequestEncoding::escape(text);
  return text;
}

std::string language() { return MyAD::languageCode().value_or("none"); }

struct SharedList {
  std::shared_ptr<ScrollBox> widget;
  std::vector<std::shared_ptr<FacebookElement>> rows;
};
SharedList& shared() {
  static SharedList list;
  return list;
}

}  // namespace

// Keeps a copy of the stored state it was made from, null for a score sent directly, so that the
// outcome can tell whether the store still holds the same score.
struct FacebookScrollScreen::Write {
  ScoreServerRequest request;
  nlohmann::json sent;
  bool finished = false;
  Write(std::string text, nlohmann::json payload)
      : request("writetournamentscore", std::move(text), RequestEncoding::key_check()), sent(std::move(payload)) {}
};

FacebookScrollScreen::FacebookScrollScreen(TournamentOwner* owner, double width, double height, int difficulty)
    : owner_(owner), diffi_(difficulty), width_(width), height_(height) {
  const std::string digit = std::to_string(difficulty);
  facebookscorewaiting_ = rt::SharedObject::getLocal("facebookwaiting-" + digit);
  lastTournaments_ = rt::SharedObject::getLocal("lastTournaments" + digit);
  FacebookElement::levelScreen = this;
  addEventListener("addedToStage", [this](rt::Event&) { attach(); });
}

std::shared_ptr<ScrollBox> FacebookScrollScreen::widget() { return shared().widget; }

const std::vector<std::shared_ptr<FacebookElement>>& FacebookScrollScreen::rows() { return shared().rows; }

void FacebookScrollScreen::forgetShared() {
  shared() = {};
  for (auto& [id, picture] : icons)
    if (picture) picture->dispose();
  icons.clear();
  LoadAvatar::forgetAll();
  FacebookElement::challenged.clear();
  FacebookElement::levelScreen = nullptr;
}

void FacebookScrollScreen::attach() {
  // Rows read their entries through levelScreen, so it must point here before refresh binds them.
  FacebookElement::levelScreen = this;
  auto& s = shared();
  if (!s.widget) {
    // Three windows of rows recycle through every list.
    auto first = std::make_shared<FacebookElement>();
    // A list 400 high with rows of 60 gives 7 rows per window and 21 in the pool. The two lower
    // bounds prevent a division by zero and an empty pool. The widget keeps the width and height
    // of the first list shown.
    const int perWindow = std::max(1, static_cast<int>(std::lround(height_ / std::max(1.0, first->rowHeight()))));
    s.rows.push_back(first);
    while (static_cast<int>(s.rows.size()) < 3 * perWindow) s.rows.push_back(std::make_shared<FacebookElement>());
    ScrollRenderer::Rows rows(s.rows.begin(), s.rows.end());
    s.widget = std::make_shared<ScrollBox>(rows, 1, width_, height_, true, 0);
  }
  addChild(s.widget);
  // The widget may come from another list, and the offset left there could lie beyond the end of a
  // shorter one.
  s.widget->overrideScollY(0);
  s.widget->setMaxRows(maxPuzzles());
  s.widget->refresh();
}

FacebookScrollScreen::~FacebookScrollScreen() {
  // Another list may have taken levelScreen over by now, and that pointer must stay.
  if (FacebookElement::levelScreen == this) FacebookElement::levelScreen = nullptr;
  for (auto& w : writes_) w->request.close();
  if (read_) read_->close();
}

std::optional<FacebookScrollScreen::Pending> FacebookScrollScreen::pending() const {
  const auto& state = facebookscorewaiting_->data["state"];
  if (!state.is_array() || state.size() < 2 || !state[0].is_number() || !state[1].is_string()) return std::nullopt;
  return Pending{state[0].get<double>(), state[1].get<std::string>()};
}

std::string FacebookScrollScreen::writeText(int difficulty, double score, const std::string& time) {
  // Every value from outside is escaped, so a name or id holding "&" or "=" makes no field.
  std::string friendIds;
  if (FacebookScreen::friends.is_array()) {
    for (const auto& f : FacebookScreen::friends) {
      if (!friendIds.empty()) friendIds += kFriendSeparator;
      friendIds += RequestEncoding::escape(textAt(f, 0));
    }
  }
  // friendIds goes through the plain add because its parts are already escaped; a second escaping
  // would change them and the separators.
  return ParameterText()
      .add("facebookFriends", friendIds)
      .add("timePlayed", plainOrEscaped(time))
      .add("id", objname)
      .add("difficulty", std::to_string(difficulty))
      .add("score", rt::shortestDecimal(score))
      .addEscaped("facebook", FacebookScreen::myId())
      .addEscaped("myName", FacebookScreen::myName())
      .addEscaped("language", language())
      .text();
}

std::string FacebookScrollScreen::readText(int difficulty, bool lastWeek) {
  std::string ids;
  for (const auto& [id, name] : players()) {
    if (!ids.empty()) ids += '-';
    ids += RequestEncoding::escape(id);
  }
  return ParameterText()
      .add("id", objname)
      .addEscaped("language", language())
      .add("difficulty", std::to_string(difficulty))
      .add("lastWeek", lastWeek ? "true" : "false")
      .add("facebook", ids)
      .text();
}

void FacebookScrollScreen::addScore(double score, const std::string& time) {
  // Without the player and the friends the write could name neither; the score waits.
  if (!rt::SocialNetwork::instance() || FacebookScreen::myId().empty() ||
      !FacebookScreen::friends.is_array()) {
    facebookscorewaiting_->setState(nlohmann::json::array({score, time}));
    return;
  }
  send(score, time, false);
}

bool FacebookScrollScreen::submitPending() {
  auto p = pending();
  if (!p || !rt::SocialNetwork::instance() || FacebookScreen::myId().empty()) return false;
  send(p->score, p->time, true);
  return true;
}

void FacebookScrollScreen::send(double score, const std::string& time, bool fromPending) {
  // Finished writes are removed here and not in finish, because finish runs inside a callback of
  // the very request that would be destroyed.
  std::erase_if(writes_, [](const auto& w) { return w->finished; });
  auto write = std::make_shared<Write>(writeText(diffi_, score, time),
                                       fromPending ? facebookscorewaiting_->data["state"] : nlohmann::json());
  Write* w = write.get();
  auto finish = [this, w](bool answered) {
    w->finished = true;
    // Only the score this write carried leaves the store: a newer waiting one stays.
    if (answered && !w->sent.is_null() && facebookscorewaiting_->data["state"] == w->sent) {
      facebookscorewaiting_->clear();
    }
    dispatchEvent(SCORE_DONE);
  };
  // The first two outcomes count as answered and let the stored score go; the third leaves it for
  // a later submitPending. SCORE_DONE follows all three, since FacebookScreen waits for it before
  // reading the lists.
  w->request.onOutcome([finish] { finish(true); }, [finish] { finish(true); },
                       [this, finish] {
                         rt::trace("tournament: the score of difficulty ", diffi_, " was not written");
                         finish(false);
                       });
  // The list owns the write before it is sent, and w stays valid because the move hands over the
  // pointer and not the object.
  writes_.push_back(std::move(write));
  w->request.send();
}

void FacebookScrollScreen::loadScores(bool lastWeek) {
  loaded_ = false;
  if (read_) {
    // The older read is closed so that its answer cannot replace that of the newer one.
    read_->close();
    retiredRead_ = std::move(read_);
  }
  read_ = std::make_shared<ScoreServerRequest>("readtournamentscores", readText(diffi_, lastWeek),
                                               RequestEncoding::key_check());
  ScoreServerRequest* r = read_.get();
  r->onOutcome([this, r] { applyAnswer(r->answer()); }, [this] { loaded_ = false; }, [this] { failRead(); });
  r->send();
}

void FacebookScrollScreen::failRead() {
  loaded_ = false;
  if (owner_) owner_->setLoginMessage(FacebookScreen::text(7, 1));
}

std::string FacebookScrollScreen::timeText(const std::string& seconds) {
  return finiteNumberOf(seconds) ? HiscoreLine::shownTime(seconds) : "-";
}

void FacebookScrollScreen::sortEntries(std::vector<Entry>& entries) {
  // The key is negated to put the highest first, and a score that is no number counts as 0. Scores
  // 50, 300 and x have the keys -50, -300 and 0 and end up as 300, 50, x.
  selectionSort(entries, [](const Entry& e) { return -finiteNumberOf(e.score).value_or(0); });
}

std::optional<int> FacebookScrollScreen::podiumPlace(const std::vector<Entry>& sorted, const std::string& ownId) {
  for (std::size_t i = 0; i < sorted.size() && i < 2; ++i) {
    if (sorted[i].facebook != ownId || sorted[i].score == "0") continue;
    // An own 300 ahead of a rival's 0 gives no place, ahead of a rival's 120 it gives 1. An own
    // 120 behind 300 skips this test and gives 2.
    if (i == 0 && (sorted.size() < 2 || sorted[1].score == "0")) return std::nullopt;
    return static_cast<int>(i) + 1;
  }
  return std::nullopt;
}

void FacebookScrollScreen::applyAnswer(const rt::URLVariables& answer) {
  std::vector<Entry> entries;
  for (const auto& [id, name] : players()) {
    Entry e{"0", id, name, "-"};
    auto value = answer.get(id);
    if (value && !value->empty()) {
      // The first dash parts score from time: "4150-83.4" gives the score 4150 and the time 83.4s.
      // Without a dash the whole value is the score and the time is "-". A player the answer does
      // not name keeps "0" and "-".
      auto dash = value->find('-');
      e.score = value->substr(0, dash);
      e.time = dash == std::string::npos ? "-" : timeText(value->substr(dash + 1));
    }
    entries.push_back(std::move(e));
  }
  sortEntries(entries);
  list_ = std::move(entries);

  if (answer.get("lastweek") == "true" && !list_.empty()) {
    const std::string addy = answer.get("addy").value_or(kNoAddy);
    const auto& stored = lastTournaments_->data["state"];
    // Compared before setState replaces the stored value. addy is remembered even when the player
    // has no place, and a repeated answer with the same addy does not prompt again.
    const bool seen = stored.is_string() && stored.get<std::string>() == addy;
    lastTournaments_->setState(addy);
    auto place = podiumPlace(list_, FacebookScreen::myId());
    if (place && !seen && owner_) owner_->showTournamentScreen(*place);
  }
  // Set before the event, because FacebookScreen's listener asks the lists for loaded().
  loaded_ = true;
  dispatchEvent(LOADED);
}

}  // namespace lexmoor
