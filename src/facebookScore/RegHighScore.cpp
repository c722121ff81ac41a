/*
 * Keeps the scores of one difficulty: a local list in the store and an online list from the score
 * server, both shown in a scrolling list with a banner for the player's own result. Server traffic
 * rests on a handshake that yields a code and an identifier; an "ipError" answer drops the code,
 * and a delayed retry asks for a new one. Results that cannot be sent wait in pending_ and go out
 * before the next list request. Layouts differ: list entries are name, score, path, time, while
 * the own result is name, score, time, place.
 */
#include "facebookScore/RegHighScore.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <random>

#include "ads/SmaatoProvider.h"
#include "charts/DataSequence.h"
#include "common/ui/EditorArt.h"
#include "common/ui/scrollers/ScrollBox.h"
#include "facebookScore/FacebookScreen.h"
#include "facebookScore/FiniteNumber.h"
#include "facebookScore/HiscoreElement.h"
#include "facebookScore/HiscoreElementMarked.h"
#include "facebookScore/NewHighScore.h"
#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/LexmoorMain.h"
#include "games/lexmoor/ParameterText.h"
#include "games/lexmoor/ScoreServerRequest.h"
#include "games/lexmoor/Settings.h"
#include "runtime/config/Config.h"
#include "runtime/crypto/Md5.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"
#include "runtime/store/SharedObject.h"
#include "runtime/text/NumberText.h"
#include "runtime/text/TextField.h"
#include "runtime/time/Scheduler.h"
#include "runtime/time/Timer.h"
#include "runtime/trace/Trace.h"

namespace lexmoor {

namespace {
using json = nlohmann::json;

// A stored entry the lists can show: a name and a finite score first.
bool usableEntry(const json& e) {
  return e.is_array() && e.size() >= 4 && e[0].is_string() && e[1].is_number() && std::isfinite(e[1].get<double>());
}

double scoreOf(const json& e) { return e.is_array() && e.size() > 1 && e[1].is_number() ? e[1].get<double>() : 0; }

// The order the list's selection sort leaves the entries in, as their old indexes.
std::vector<std::size_t> sortOrder(const json& list) {
  // The sort key is the negated score, so high scores come first: 50, 90, 70 gives 1, 2, 0.
  // sortList and addToList share this order, which keeps a reported rank equal to the final
  // position.
  std::vector<std::size_t> order(list.size());
  std::iota(order.begin(), order.end(), 0);
  selectionSort(order, [&list](std::size_t i) { return -scoreOf(list[i]); });
  return order;
}
}  // namespace

// ---- what the requests and the lists rest on ----

std::string RegHighScore::valueText(const json& v) {
  if (v.is_number()) return rt::shortestDecimal(v.get<double>());
  return v.is_string() ? v.get<std::string>() : std::string();
}

std::string RegHighScore::listText(const std::string& id, const std::string& code, const std::string& objname,
                                   const json& own) {
  ParameterText text;
  text.addEscaped("ip", id).addEscaped("theID", objname).addEscaped("code", listProof(code, objname));
  // own has the layout of the own result, so [2] is the time here and not the path. The find
  // fields go out only when there is a result to look up.
  if (own.is_array() && own.size() >= 3)
    text.addEscaped("findName", valueText(own[0]))
        .addEscaped("findScore", valueText(own[1]))
        .addEscaped("findTime", valueText(own[2]))
        .addEscaped("findIP", id);
  return text.text();
}

std::string RegHighScore::writeText(const std::string& id, const std::string& code, const std::string& objname,
                                    const json& entry) {
  // Formed once, so the score field and the proof carry the same text. The entry must hold a text
  // at [0] and a number at [1]; [2] is the path, sent as "clicks".
  const std::string score = rt::shortestDecimal(entry[1].get<double>());
  ParameterText text;
  text.addEscaped("clicks", valueText(entry[2]))
      .addEscaped("code", writeProof(code, score, objname))
      .addEscaped("name", entry[0].get<std::string>())
      .addEscaped("timePlayed", valueText(entry[3]))
      .addEscaped("score", score)
      .addEscaped("ip", id)
      .addEscaped("theID", objname)
      .addEscaped("myIP", SmaatoProvider::countryCode.value_or("non"));
  return text.text();
}

std::optional<json> RegHighScore::writtenEntry(const rt::URLVariables& answer) {
  auto name = answer.get("name");
  auto score = answer.get("score");
  auto time = answer.get("time");
  if (!name || !score || !time) return std::nullopt;
  // strtod turns unreadable text into 0, and an infinite or NaN value is replaced by 0 as well.
  // The -1 below stands for a place not known yet.
  const double s = std::strtod(score->c_str(), nullptr);
  return json::array({*name, std::isfinite(s) ? s : 0.0, *time, -1, SmaatoProvider::countryCode.value_or("non")});
}

// A refused entry goes back to the waiting ones and own stays as it was. An accepted answer that
// lacks a field also leaves own alone, yet counts as success.
bool RegHighScore::takeWriteAnswer(const rt::URLVariables& answer, const json& entry, std::vector<json>& pending,
                                   json& own) {
  if (answer.has("ipError")) {
    pending.push_back(entry);
    return false;
  }
  if (auto written = writtenEntry(answer)) own = *written;
  return true;
}

// Takes the piece between the first and the second letter "o", or the rest if there is only one:
// "12oabco9" gives "abc", "7oxyz" gives "xyz", while "oo" and a text without "o" give none.
std::optional<std::string> RegHighScore::identifierOf(const std::string& code) {
  const auto first = code.find('o');
  if (first == std::string::npos) return std::nullopt;
  const auto second = code.find('o', first + 1);
  std::string piece = code.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  if (piece.empty()) return std::nullopt;
  return piece;
}

std::string RegHighScore::listProof(const std::string& code, const std::string& objname) {
  return rt::Config::instance().get("proofMarker") + rt::Md5::hex(code + objname);
}

std::string RegHighScore::writeProof(const std::string& code, const std::string& score, const std::string& objname) {
  const std::string digest = rt::Md5::hex(code);
  return digest + score + rt::Config::instance().get("proofMarker") + rt::Md5::hex(score + digest + objname);
}

void RegHighScore::sortList(json& list) {
  if (!list.is_array()) return;
  json sorted = json::array();
  // The order is complete before the first entry is moved out, so the sort does not read an
  // emptied entry.
  for (std::size_t i : sortOrder(list)) sorted.push_back(std::move(list[i]));
  list = std::move(sorted);
}

RegHighScore::ListAnswer RegHighScore::parseList(const rt::URLVariables& vars, const char* namePrefix) {
  ListAnswer answer;
  long long count = 0;
  if (auto cant = vars.get("cant")) count = std::strtoll(cant->c_str(), nullptr, 10);
  // A count beyond what the answer holds stops at the first missing entry.
  for (long long i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    auto name = vars.get(namePrefix + n);
    auto score = vars.get("score" + n);
    auto time = vars.get("time" + n);
    if (!name || !score || !time) break;
    // The 0 fills the path's slot, so the time stays at [3] as in local entries. Score and time
    // are kept as the texts that came; a country, if sent, becomes [4].
    json entry = json::array({*name, *score, 0, *time});
    if (auto country = vars.get("ip" + n)) entry.push_back(*country);
    answer.entries.push_back(std::move(entry));
  }
  // NaN stands for no position: it fails the >= tests in shareGate and myLastHighscore, so neither
  // a prompt nor a banner place comes from it.
  answer.position = std::nan("");
  // "inf" is no place: the rounding of places would never end on it.
  if (auto position = vars.get("position"))
    if (auto p = finiteNumberOf(*position)) answer.position = *p;
  return answer;
}

// Turns a place counted from 0 into a round place counted from 1, always upwards, with a unit that
// grows with the size: 0 gives 10, 37 gives 40, and 1234 has unit 100 and gives 1300. A place that
// is not finite comes back unchanged.
double RegHighScore::roundedPlace(double place) {
  if (!std::isfinite(place)) return place;
  double unit = 10, v = place;
  while (v > 1000) {
    v /= 10;
    unit *= 10;
  }
  return std::ceil((place + 1) / unit) * unit;
}

bool RegHighScore::shareGate(double position, bool addedIt, bool storyRepeated) {
  return position >= 1 && addedIt && !storyRepeated;
}

// An oldplace of -1 means no prompt yet that day. With 50 entries, place 37 rounds to 40 and
// passes, while place 45 rounds to 50 and does not; from 100 entries on the size no longer limits
// the place.
bool RegHighScore::opensSharePrompt(double rounded, double oldplace, bool profileKnown, std::size_t listSize) {
  return (oldplace == -1 || rounded < oldplace) && profileKnown &&
         (rounded < static_cast<double>(listSize) || listSize >= 100);
}

// The delay doubles with each failure: the first waits kFirstRetryMs, the third four times that,
// up to kLongestRetryMs. A count of 0 is treated like 1.
double RegHighScore::retryDelayMs(int failures) {
  return std::min(kLongestRetryMs, kFirstRetryMs * std::pow(2.0, std::max(0, failures - 1)));
}

int RegHighScore::firstScreenRows() { return LexmoorMain::isIPHONE5 ? 13 : 11; }

int RegHighScore::difficultyIndex(const std::string& difficultyName) {
  return difficultyName == "Normal" ? 1 : difficultyName == "Hard" ? 2 : 0;
}

void RegHighScore::resetRun() {
  ip.reset();
  tt.reset();
  lastDD = json();
  reset = false;
  failures_ = 0;
  rows.clear();
  scrollBox.reset();
  HiscoreElement::reghiscore = nullptr;
}

// ---- the page ----

RegHighScore::RegHighScore(Lexmoor& sp, const std::string& difficultyName, NewHighScore& owner)
    : sp_(sp), owner_(owner), name_(difficultyName) {
  if (owner_.content) {
    header_ = headerBitmap(*owner_.content, headerPixels_);
    addChild(header_);
  }
  sp_.addEventListener(Settings::NEW_LANGUAGE, [this](rt::Event&) { refreshLanguage(); });
  // Set before refreshLanguage, which uses it to choose the difficulty's name for the header.
  indi = difficultyIndex(difficultyName);
  objname = std::string(kEdition) + difficultyName;
  list = loadList(objname + "v2");
  refreshLanguage();

  lastStory_ = rt::SharedObject::getLocal("lastStory" + objname);
  lastScore_ = rt::SharedObject::getLocal("lastScore" + objname);
  lastLocalScore_ = rt::SharedObject::getLocal("lastLocalScore" + objname);
  takeOverSaved({tt, ip, lastDD, reset});
  const auto own = [](const json& v) { return v.is_array() && v.size() >= 4 && v[0].is_string() ? v : json(); };
  lastHighscore = own(lastScore_->state());
  lastLocalHighscore = own(lastLocalScore_->state());

  if (!scrollBox) {
    ScrollRenderer::Rows made;
    for (int i = 0; i < kRows; ++i) {
      auto row = std::make_shared<HiscoreElement>();
      rows.push_back(row);
      made.push_back(row);
    }
    scrollBox = std::make_shared<ScrollBox>(made, 1, rows[0]->width(), LexmoorMain::isIPHONE5 ? 565 : 470);
    scrollBox->setName("list");
  }
  banner_ = std::make_shared<HiscoreElementMarked>();
  banner_->setName("banner");
  banner_->setAlpha(0);
  retry_ = std::make_unique<rt::Timer>(kFirstRetryMs, 1);
  retry_->addEventListener(rt::Timer::TIMER, [this](rt::Event&) { loadDayLeaders(); });
  addEventListener("addedToStage", [this](rt::Event& e) {
    if (e.target == this) showing();
  });
  frameListener_ = rt::Scheduler::instance().addFrameListener([this] { followBanner(); });
  generation_ = rt::Scheduler::instance().generation();
}

RegHighScore::~RegHighScore() {
  // The listener id is used only while the scheduler is still in the generation in which the id
  // was handed out.
  if (rt::Scheduler::instance().generation() == generation_) rt::Scheduler::instance().removeFrameListener(frameListener_);
  if (HiscoreElement::reghiscore == this) HiscoreElement::reghiscore = nullptr;
}

void RegHighScore::takeOverSaved(const Handshake& h) {
  auto marker = rt::SharedObject::getLocal("updatesHigh");
  json versions = marker->state();
  if (!versions.is_array()) versions = json::array();
  // A stored marker shorter than kMarkerVersion is filled up and sets reset, which makes this run
  // ignore the saved handshake. The next run finds the marker long enough and may use what was
  // saved since.
  if (versions.size() < static_cast<std::size_t>(kMarkerVersion)) {
    while (versions.size() < static_cast<std::size_t>(kMarkerVersion)) versions.push_back(true);
    h.reset = true;
  }
  marker->setState(versions);
  if (!h.pair.is_null() || h.reset) return;
  h.pair = rt::SharedObject::getLocal("lastSecret")->state();
  // Only a pair of texts whose code yields an identifier is a handshake worth taking over.
  const json& p = h.pair;
  if (p.is_array() && p.size() == 2 && p[0].is_string() && p[1].is_string() && !p[0].get<std::string>().empty() &&
      !p[1].get<std::string>().empty()) {
    h.code = p[0].get<std::string>();
    h.id = p[1].get<std::string>();
  }
}

std::string RegHighScore::handshakeText() {
  // Its own random numbers: the game's seeded source decides the puzzles and stays untouched.
  static std::mt19937_64 engine{std::random_device{}()};
  const std::string nonce = std::to_string(rt::Scheduler::instance().clock().wallMs()) +
                            std::to_string(engine() % 1000000000ULL);
  ParameterText text;
  text.addEscaped("word", rt::Config::instance().get("handshakeWord")).addEscaped("ip", nonce);
  return text.text();
}

bool RegHighScore::takeHandshake(const rt::URLVariables& answer, std::optional<std::string>& code,
                                 std::optional<std::string>& identifier, json& lastDD) {
  // A bad answer changes nothing. A good one is saved as code, then identifier, the order in which
  // takeOverSaved reads the pair.
  const auto got = readHandshake(answer);
  if (!got) return false;
  code = got->first;
  identifier = got->second;
  lastDD = json::array({got->first, got->second});
  rt::SharedObject::getLocal("lastSecret")->setState(lastDD);
  return true;
}

void RegHighScore::scheduleRetry(int& failures, rt::Timer& retry) {
  ++failures;
  // After kMaxRetries failures no timer is started; a later call of loadDayLeaders still tries
  // again, and an accepted list sets the count back to 0.
  if (failures > kMaxRetries) return;
  retry.reset();
  retry.setDelay(retryDelayMs(failures));
  retry.start();
}

// Each step needs the one before: a missing "code" field, a failed decryption or a code without an
// identifier all end in none.
std::optional<std::pair<std::string, std::string>> RegHighScore::readHandshake(const rt::URLVariables& answer) {
  const auto cipher = answer.get("code");
  const auto code = cipher ? RequestEncoding::decrypt(*cipher, RequestEncoding::key_check()) : std::nullopt;
  const auto id = code ? identifierOf(*code) : std::nullopt;
  if (!id) return std::nullopt;
  return std::make_pair(*code, *id);
}

json RegHighScore::loadList(const std::string& name) {
  json list = json::array();
  const json stored = rt::SharedObject::getLocal(name)->state();
  if (stored.is_array())
    for (const auto& e : stored)
      if (usableEntry(e)) list.push_back(e);
  sortList(list);
  return list;
}

// The list is cut before the new entry goes in, so that entry stays even if it is the lowest, and
// the list can reach kKeptLocal + 1. It has the last old index: with 90, 50 and a new 70 the order
// is 0, 2, 1, so its rank is 1.
std::size_t RegHighScore::addToList(json& list, const json& entry) {
  sortList(list);
  while (list.size() > kKeptLocal) list.erase(list.size() - 1);
  list.push_back(entry);
  const std::vector<std::size_t> order = sortOrder(list);
  const auto at = static_cast<std::size_t>(std::find(order.begin(), order.end(), list.size() - 1) - order.begin());
  sortList(list);
  return at;
}

const json& RegHighScore::myList() const { return owner_.online ? onlineList : list; }

json RegHighScore::myLastHighscore() const {
  const json& own = owner_.online ? lastHighscore : lastLocalHighscore;
  if (!own.is_array() || own.size() < 4 || !own[3].is_number()) return json();
  // A place of -1 or NaN fails this test, and the banner is then given null.
  const double p = own[3].get<double>();
  return p >= 0 ? own : json();
}

void RegHighScore::refreshLanguage() {
  auto content = owner_.content;
  if (!content) return;
  const auto& texts = NewHighScore::textsFor(Settings::chosenLanguage);
  // The header clip is shared by the three pages: every text is set before each drawing.
  const std::pair<const char*, json> fields[] = {{"title_txt", texts[0]},     {"spieler_txt", texts[2][0]},
                                                 {"score_txt", texts[2][1]},  {"zeit_txt", texts[2][2]},
                                                 {"diffic_txt", texts[5][indi]}};
  for (const auto& [name, text] : fields)
    if (auto field = EditorArt::text(*content, name)) field->setText(text.get<std::string>());
  drawHeader();
}

std::shared_ptr<rt::Bitmap> RegHighScore::headerBitmap(const rt::DisplayObject& clip,
                                                      std::shared_ptr<rt::BitmapData>& pixels) {
  // The 20 extra pixels are a margin of 10 on each side, which is 10 / 1.5 units on display; a box
  // 300 wide gets 470 pixels. The picture stays blank until drawHeaderInto fills it.
  const rt::Rectangle box = clip.getBounds(&clip);
  pixels = std::make_shared<rt::BitmapData>(static_cast<int>(std::ceil(box.width * 1.5 + 20)),
                                            static_cast<int>(std::ceil(box.height * 1.5 + 20)), true, 0);
  auto bitmap = std::make_shared<rt::Bitmap>(pixels, true);
  bitmap->setScaleX(1 / 1.5);
  bitmap->setScaleY(1 / 1.5);
  bitmap->setX(clip.x() + box.x - 10 / 1.5);
  bitmap->setY(clip.y() + box.y - 10 / 1.5);
  return bitmap;
}

void RegHighScore::drawHeaderInto(rt::BitmapData& pixels, rt::DisplayObject& clip) {
  const rt::Rectangle box = clip.getBounds(&clip);
  pixels.fillRect(pixels.rect(), 0);
  // Moves the corner of the box to pixel 10 on both axes, which headerBitmap's offset relies on;
  // the two must change together. The old picture is cleared first, since drawing would leave the
  // former texts underneath.
  rt::Matrix m(1, 0, 0, 1, -box.x + 10 / 1.5, -box.y + 10 / 1.5);
  m.scale(1.5, 1.5);
  pixels.draw(clip, m, nullptr, rt::StageQuality::Best);
}

void RegHighScore::drawHeader() {
  if (headerPixels_ && owner_.content) drawHeaderInto(*headerPixels_, *owner_.content);
}

// ---- the local list ----

void RegHighScore::add(const std::string& name, double score, double path, double time) {
  const std::size_t at = addToList(list, json::array({name, score, path, time}));
  const std::string timeText = rt::shortestDecimal(time);
  lastLocalHighscore = json::array({name, score, timeText, at});
  lastLocalScore_->setState(lastLocalHighscore);
  const std::string country = SmaatoProvider::countryCode.value_or("non");
  // The online place is unknown until the server answers, hence -1, while the local record above
  // has its rank at once.
  lastHighscore = json::array({name, score, timeText, -1, country});
  lastScore_->setState(lastHighscore);
  rt::SharedObject::getLocal(objname + "v2")->setState(list);
  fill();
  const json entry = json::array({name, score, path, time});
  if (ip && tt && !tt->empty()) {
    sendWrite(entry);
  } else {
    // Written once a handshake holds, not dropped.
    pending_.push_back(entry);
    if (pending_.size() > kMaxPending) pending_.erase(pending_.begin());
  }
}

void RegHighScore::clearData() {
  list = json::array();
  rt::SharedObject::getLocal(objname + "v2")->setState(list);
}

// ---- the score server ----

void RegHighScore::loadDayLeaders() {
  // Stops a waiting retry, so it does not send a second request after this one.
  retry_->stop();
  if (!tt || tt->empty()) {
    sendHandshake();
  } else {
    sendList();
  }
}

void RegHighScore::sendHandshake() {
  auto r = ScoreRequests::make("check?", handshakeText());
  // The listener belongs to the request, so a plain pointer is captured; a shared one would make
  // the request keep itself alive.
  const ScoreServerRequest* raw = r.get();
  r->addEventListener(ScoreServerRequest::COMPLETE, [this, raw](rt::Event&) {
    if (!takeHandshake(raw->answer(), tt, ip, lastDD)) {
      rt::trace("score server: a handshake answer without an identifier");
      handshakeFailed();
      return;
    }
    sendList();
  });
  requests_.send(r);
}

void RegHighScore::handshakeFailed() { scheduleRetry(failures_, *retry_); }

void RegHighScore::loseHandshake() {
  // With the code gone, the retry's loadDayLeaders starts with a handshake instead of a list
  // request.
  tt.reset();
  handshakeFailed();
}

void RegHighScore::sendList() {
  if (!ip || !tt) return;
  std::vector<json> waiting;
  // Swapped out first, because a refused write is pushed onto pending_, which must not be the
  // vector being walked here.
  waiting.swap(pending_);
  for (const auto& entry : waiting) sendWrite(entry);
  auto r = ScoreRequests::make("readscoreNew?", listText(*ip, *tt, objname, lastHighscore));
  const ScoreServerRequest* raw = r.get();
  r->addEventListener(ScoreServerRequest::COMPLETE, [this, raw](rt::Event&) { answeredList(raw->answer()); });
  requests_.send(r);
}

void RegHighScore::answeredList(const rt::URLVariables& vars) {
  onlineList = json::array();
  if (vars.has("ipError")) {
    loseHandshake();
    return;
  }
  failures_ = 0;
  ListAnswer answer = parseList(vars);
  onlineList = std::move(answer.entries);
  if (lastHighscore.is_array() && lastHighscore.size() >= 4) {
    lastHighscore[3] = answer.position;
    shareCheck(answer.position);
  }
  owner_.onlineLoaded(indi);
}

void RegHighScore::sendWrite(const json& entry) {
  if (!ip || !tt) return;
  auto r = ScoreRequests::make("writeresults?", writeText(*ip, *tt, objname, entry));
  const ScoreServerRequest* raw = r.get();
  // The entry is copied into the listener so that a refusal can put it back among the waiting
  // ones. An accepted write fetches the list again, and with it the new place.
  r->addEventListener(ScoreServerRequest::COMPLETE, [this, raw, entry](rt::Event&) {
    if (takeWriteAnswer(raw->answer(), entry, pending_, lastHighscore)) {
      loadDayLeaders();
    } else {
      loseHandshake();
    }
  });
  requests_.send(r);
  addedIt = true;
}

void RegHighScore::shareCheck(double position) {
  if (!lastHighscore.is_array() || lastHighscore.size() < 3) return;
  // The text of name, score, time and place is kept in the store, so the same result at the same
  // place passes the gate only once in a row, even after a restart.
  const std::string story = valueText(lastHighscore[0]) + valueText(lastHighscore[1]) +
                            valueText(lastHighscore[2]) + rt::shortestDecimal(position);
  const json told = lastStory_->state();
  if (!shareGate(position, addedIt, told.is_string() && told.get<std::string>() == story)) return;
  lastStory_->setState(story);
  const int day = rt::localDateOf(rt::Scheduler::instance().clock().wallMs()).weekday;
  if (day != myday) {
    myday = day;
    oldplace = -1;
  }
  const double rounded = roundedPlace(position);
  const bool profile = !FacebookScreen::me.is_null();
  // With oldplace at 40, place 33 rounds to 40 and stays quiet, while place 27 rounds to 30 and
  // prompts. The prompt gets the exact place; only the comparison uses the rounded one.
  if (opensSharePrompt(rounded, oldplace, profile, onlineList.size())) {
    sp_.showFacebookScoreStory(position);
    oldplace = rounded;
  }
  // Cleared once the gate was passed, even if no prompt opened. The early return above leaves it
  // set, so a later list answer can still pass.
  addedIt = false;
}

// ---- showing ----

void RegHighScore::bannerToBottomEdge() {
  const json own = myLastHighscore();
  // A place counts from 0, so with 11 rows on the first screen place 9 is row 10 and the banner is
  // left alone, while place 10 is row 11 and moves it to the lower edge.
  if (own.is_null() || own[3].get<double>() + 1 < firstScreenRows()) return;
  banner_->setY(scrollBox->y() + scrollBox->height() - 41);
}

void RegHighScore::showing() {
  HiscoreElement::reghiscore = this;
  bannerCorr_ = nullptr;
  if (auto content = owner_.content) {
    const rt::Rectangle box = content->getBounds(content.get());
    scrollBox->setX(content->x() + box.x + (box.width - scrollBox->width()) / 2);
    scrollBox->setY(content->y() + box.y + box.height + 4);
  }
  banner_->setX(scrollBox->x());
  addChild(scrollBox);
  scrollBox->overrideScollY(0);
  bannerToBottomEdge();
  banner_->setLastHighscore(myLastHighscore());
  // The row count does not fall below one screenful, so a short or empty list still fills the
  // view.
  scrollBox->setMaxRows(std::max(static_cast<int>(myList().is_array() ? myList().size() : 0), firstScreenRows()));
  scrollBox->refresh();
  addChild(banner_);
}

// Off the stage nothing is done; showing() sets the same things when the page is added.
void RegHighScore::fill() {
  if (!stage()) return;
  scrollBox->setMaxRows(std::max(static_cast<int>(myList().is_array() ? myList().size() : 0), firstScreenRows()));
  scrollBox->overrideScollY(0);
  banner_->setLastHighscore(myLastHighscore());
  scrollBox->refresh();
}

void RegHighScore::showLocal() {
  bannerCorr_ = nullptr;
  bannerToBottomEdge();
  fill();
}

// The steps are the same because myList and myLastHighscore choose by the owner's online flag,
// which the dialog has set before this call.
void RegHighScore::showOnline() { showLocal(); }

void RegHighScore::checkBanner() { banner_->setLastHighscore(myLastHighscore()); }

void RegHighScore::followBanner() {
  if (!stage() || !scrollBox || scrollBox->parent() != this) return;
  const double top = scrollBox->y(), bottom = top + scrollBox->height(), h = banner_->height();
  // Row 20 with a height of 40, in a list at y 100 scrolled by 600, stands at 19 * 40 - 600 + 100
  // = 260.
  if (bannerCorr_) {
    // From the row's place, not its clip: rows out of view are not laid out.
    const double at = (bannerCorr_->number() - 1) * bannerCorr_->height() - scrollBox->getTrueScroll() + top;
    // A row more than 1.8 banner heights outside the list is let go; the banner keeps its last
    // place, subject to the limits below.
    if (at >= top - 1.8 * h && at <= bottom + 1.8 * h) {
      banner_->setY(at);
    } else {
      bannerCorr_ = nullptr;
    }
  }
  // The half of the list the banner is in decides which limit applies: 4 above the top edge, or 41
  // above the bottom edge. With a list from 100 to 570, a banner at 590 is set to 529.
  if (banner_->y() < top + scrollBox->height() / 2) {
    if (banner_->y() < top - 4) banner_->setY(top - 4);
  } else if (banner_->y() > bottom - 41) {
    banner_->setY(bottom - 41);
  }
}

}  // namespace lexmoor
