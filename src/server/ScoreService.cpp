/*
 * Turns one HTTP request of the game into one answer of URL variables. handle wraps serve and maps
 * what it throws to a status and a log line; serve finds the path in kRoutes, checks the method,
 * picks the key, deciphers and parses the fields, and calls the handler for that Kind. Handlers
 * check their fields before they change the store, so a field of the wrong form alters nothing
 * there. The score paths depend on an earlier /check: it hands out the handshake code from which
 * their proofs are hashed.
 */
#include "server/ScoreService.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <random>

#include "runtime/config/Config.h"
#include "runtime/crypto/Md5.h"
#include "runtime/net/URLVariables.h"
#include "runtime/net/UrlCoding.h"
#include "runtime/trace/Trace.h"
#include "server/Refusal.h"
#include "server/RequestFields.h"
#include "server/TournamentWeek.h"

namespace lexmoor::server {

namespace {
// A wrong or unknown handshake identifier or proof code: the game answers it with a new
// handshake, so it is refused with the variable ipError and not with an HTTP error.
class IpError : public Refusal {
 public:
  explicit IpError(const std::string& reason) : Refusal(200, reason) {}
};

// The page ids, edition ids and other closed sets the game sends.
const std::initializer_list<std::string_view> kBoards = {"lexmoorVantorEasy",       "lexmoorVantorNormal",
                                                         "lexmoorVantorHard",       "lexmoorVantorIPADEasy",
                                                         "lexmoorVantorIPADNormal", "lexmoorVantorIPADHard"};
constexpr std::string_view kStatisticsEdition = "lexmoorVantor";
constexpr std::string_view kTournamentEdition = "lexmoorVantorMax";
const std::initializer_list<std::string_view> kDifficulties = {"0", "1", "2"};
constexpr std::size_t kNameCharacters = 100;
// Bounds the work of one request, since readTournament makes the store run one select per id.
constexpr std::size_t kIdsPerRequest = 1000;
// What the game puts between the friends' ids of a tournament score (U+02FD).
constexpr std::string_view kFriendSeparator = "\xCB\xBD";
// What "getChallenges" answers for a difficulty without challenges (U+00F6).
constexpr const char* kNoChallenges = "\xC3\xB6";

enum class Kind {
  Handshake,
  ReadListNew,
  ReadList,
  WriteScore,
  RegisterStats,
  GetStats,
  GetChallenges,
  ReadDonations,
  TournamentTime,
  WriteTournament,
  ReadTournament
};
enum class KeyOf { Check, GetScores, Write, None };
struct Route {
  std::string_view path;
  bool post;
  KeyOf key;
  Kind kind;
};
// A new path needs a row here and a case in serve. /readscore and /readscoreNew share readList and
// differ only in the variable that carries a name, "name0" against "altName0".
constexpr Route kRoutes[] = {
    {"/check", false, KeyOf::Check, Kind::Handshake},
    {"/readscoreNew", false, KeyOf::GetScores, Kind::ReadListNew},
    {"/readscore", false, KeyOf::GetScores, Kind::ReadList},
    {"/writeresults", false, KeyOf::Write, Kind::WriteScore},
    {"/registerStats", true, KeyOf::Check, Kind::RegisterStats},
    {"/getStats", true, KeyOf::Check, Kind::GetStats},
    {"/getChallenges", true, KeyOf::Check, Kind::GetChallenges},
    {"/readdonations", true, KeyOf::Check, Kind::ReadDonations},
    {"/readtournamenttime", false, KeyOf::None, Kind::TournamentTime},
    {"/writetournamentscore", true, KeyOf::Check, Kind::WriteTournament},
    {"/readtournamentscores", true, KeyOf::Check, Kind::ReadTournament},
};

const Route* routeOf(std::string_view path) {
  for (const auto& route : kRoutes)
    if (route.path == path) return &route;
  return nullptr;
}

// There is one device per thread, so requests handled at the same time do not share it. alphabet
// must not be empty, or size() - 1 would wrap to the largest number.
std::string randomText(std::size_t length, std::string_view alphabet) {
  thread_local std::random_device device;
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string out;
  for (std::size_t i = 0; i < length; ++i) out += alphabet[pick(device)];
  return out;
}

// Without a precision, to_chars writes the shortest text that reads back as the same double, with
// a point in every locale. That takes at most 24 characters, so the buffer always suffices.
std::string shortest(double value) {
  char text[32];
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

std::string series(const std::vector<std::int64_t>& values) {
  std::string out;
  for (auto v : values) {
    if (!out.empty()) out += '-';
    out += std::to_string(v);
  }
  return out;
}

bool isLanguage(std::string_view text) {
  return !text.empty() && text.size() <= 16 && std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '-';
  });
}

// Empty text passes too; readList then leaves the country variable out for that entry.
bool isCountry(std::string_view text) {
  return text.size() <= 8 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// Social-network ids joined by a separator, each of digits; at most kIdsPerRequest.
std::vector<std::string> idsOf(std::string_view text, std::string_view separator, std::string_view field) {
  // Each round cuts off one id: "12-34" gives "12", then "34", where no separator is left and the
  // loop ends. Empty text gives an empty list, so a caller that needs at least one id must check
  // for that itself.
  std::vector<std::string> ids;
  while (!text.empty()) {
    auto at = text.find(separator);
    std::string_view id = text.substr(0, at);
    if (!isDigits(id, 32)) throw Refusal(400, "field " + std::string(field) + " holds an id that is not a number");
    ids.emplace_back(id);
    if (ids.size() > kIdsPerRequest) throw Refusal(400, "field " + std::string(field) + " holds too many ids");
    if (at == std::string_view::npos) break;
    text = text.substr(at + separator.size());
    // Without this check "12-" would end the loop as if it were "12".
    if (text.empty()) throw Refusal(400, "field " + std::string(field) + " ends in a separator");
  }
  return ids;
}

// oneOf lets only "0", "1" and "2" through, so the first character is the whole value and the
// result is 0 to 2.
int difficultyOf(const RequestFields& fields) { return fields.oneOf("difficulty", kDifficulties)[0] - '0'; }

const std::string& languageOf(const RequestFields& fields) {
  const std::string& language = fields.value("language");
  if (!isLanguage(language)) throw Refusal(400, "field language is not a language code");
  return language;
}
}  // namespace

Secrets Secrets::fromSettings() {
  const auto& config = rt::Config::instance();
  Secrets s;
  s.keyCheck = RequestEncoding::key_check();
  s.keyGetScores = RequestEncoding::key_getScores();
  s.keyWrite = RequestEncoding::key_write();
  s.password = RequestEncoding::requestPassword();
  s.handshakeWord = config.get("handshakeWord");
  s.proofMarker = config.get("proofMarker");
  s.donationHundredths = config.get("donationHundredths");
  s.donationTarget = config.get("donationTarget");
  return s;
}

ScoreService::ScoreService(ScoreStore& store, Secrets secrets, WallClock clock)
    : store_(store), secrets_(std::move(secrets)), clock_(std::move(clock)) {}

// The order of the catch blocks matters: IpError is a Refusal, so it must be caught first, or the
// game would get refused= in place of ipError=1. The exception text is logged in all three cases
// but sent back only for a plain Refusal. An exception of another type leaves this method.
HttpAnswer ScoreService::handle(const HttpRequest& request) {
  // Only a path the server knows is written to the log; anything else could be made to look
  // like a log line of its own.
  const Route* route = routeOf(request.path);
  std::string_view named = route ? request.path : std::string_view("an unknown path");
  try {
    return serve(request);
  } catch (const IpError& e) {
    rt::trace("score server: ipError for ", named, " from ", request.client, ": ", e.what());
    return {200, "ipError=1"};
  } catch (const Refusal& e) {
    rt::trace("score server: refused ", named, " from ", request.client, ": ", e.what());
    return {e.status(), "refused=" + rt::UrlCoding::escape(e.what())};
  } catch (const SqliteError& e) {
    rt::trace("score server: storage failed for ", named, ": ", e.what());
    return {503, "error=storage"};
  }
}

HttpAnswer ScoreService::serve(const HttpRequest& request) {
  const Route* route = routeOf(request.path);
  if (!route) throw Refusal(404, "unknown path");
  if (request.method != "GET" && request.method != "POST") throw Refusal(405, "neither GET nor POST");
  bool post = request.method == "POST";
  if (post != route->post) throw Refusal(405, post ? "POST where GET is expected" : "GET where POST is expected");
  if (request.bodyTooLarge) throw Refusal(413, "the body is larger than the limit");
  // The query of this path is a bare number, so it is answered before decipher, which would refuse
  // it for lacking cip0.
  if (route->kind == Kind::TournamentTime) return {200, tournamentTime(request.query)};

  // A path with neither of the two special keys falls to keyCheck; KeyOf::None does not get here,
  // as its only row has been answered above.
  const RequestEncoding::Key& key = route->key == KeyOf::GetScores ? secrets_.keyGetScores
                                    : route->key == KeyOf::Write   ? secrets_.keyWrite
                                                                   : secrets_.keyCheck;
  std::string plain = decipher(request, post, key);
  // Each list names the fields its handler may read; a new field must be added here too, or parse
  // refuses the request that carries it. The parsed fields live until the handler has returned, so
  // handlers may hold references into them.
  switch (route->kind) {
    case Kind::Handshake:
      return {200, handshake(RequestFields::parse(plain, {"word", "ip"}))};
    case Kind::ReadListNew:
    case Kind::ReadList:
      return {200, readList(RequestFields::parse(
                                plain, {"ip", "theID", "code", "findName", "findScore", "findTime", "findIP"}),
                            route->kind == Kind::ReadListNew ? "altName" : "name")};
    case Kind::WriteScore:
      return {200, writeScore(RequestFields::parse(
                       plain, {"clicks", "code", "name", "timePlayed", "score", "ip", "theID", "myIP"}))};
    case Kind::RegisterStats:
      return {200,
              registerStats(RequestFields::parse(plain, {"pass", "ip", "id", "difficulty", "best", "sumAvg",
                                                         "noFinished", "noStarted", "wordsNoTotal", "wordsNoThis"}))};
    case Kind::GetStats:
      return {200, getStats(RequestFields::parse(plain, {"pass"}))};
    case Kind::GetChallenges:
      return {200, getChallenges(RequestFields::parse(plain, {"pass", "ip", "id", "facebook", "platform"}))};
    case Kind::ReadDonations:
      return {200, readDonations(RequestFields::parse(plain, {"pass"}))};
    case Kind::WriteTournament:
      return {200, writeTournament(RequestFields::parse(
                       plain,
                       {"facebookFriends", "timePlayed", "id", "difficulty", "score", "facebook", "myName", "language"}))};
    case Kind::ReadTournament:
      return {200,
              readTournament(RequestFields::parse(plain, {"id", "language", "difficulty", "lastWeek", "facebook"}))};
    case Kind::TournamentTime:
      break;
  }
  throw Refusal(404, "unknown path");
}

// Takes timestamp and cip0 from the form body of a POST, or from the query of a GET, which reads
// "1700000000&cip0=..." with no name before the number.
std::string ScoreService::decipher(const HttpRequest& request, bool post, const RequestEncoding::Key& key) const {
  std::string timestamp;
  std::string cip0;
  if (post) {
    auto form = rt::URLVariables::parse(request.body);
    if (!form) throw Refusal(400, "the body is not a form");
    for (const auto& [name, value] : form->pairs()) {
      std::string& slot = name == "timestamp" ? timestamp
                          : name == "cip0"    ? cip0
                                              : throw Refusal(400, "unknown form field");
      if (!slot.empty()) throw Refusal(400, "a form field given twice");
      slot = value;
    }
  } else {
    std::string_view query = request.query;
    auto amp = query.find('&');
    timestamp = std::string(query.substr(0, amp));
    std::string_view rest = amp == std::string_view::npos ? std::string_view{} : query.substr(amp);
    // The search starts at 1 to step over the leading "&", so a further parameter after the cipher
    // is refused. Without any "&" in the query, rest is empty and fails here as well.
    if (!rest.starts_with("&cip0=") || rest.find('&', 1) != std::string_view::npos)
      throw Refusal(400, "the address does not end in &cip0= and the cipher");
    // 6 is the length of "&cip0="; a cipher from the address is unescaped here and not again
    // below.
    cip0 = rt::UrlCoding::unescape(rest.substr(6));
  }
  std::uint64_t stamp = 0;
  // The order matters: isDigits leaves from_chars nothing but digits, and ten digits fit 64 bits,
  // so the size can be compared last. 4294967295 passes; 4294967296 has ten digits too and is
  // refused.
  if (!isDigits(timestamp, 10) ||
      std::from_chars(timestamp.data(), timestamp.data() + timestamp.size(), stamp).ec != std::errc() ||
      stamp > std::numeric_limits<std::uint32_t>::max())
    throw Refusal(400, "the timestamp is not a 32-bit number");
  if (cip0.empty()) throw Refusal(400, "cip0 is missing");
  // The sender escapes the Base64 text once more before it goes into the form or the address.
  auto plain = RequestEncoding::decrypt(post ? rt::UrlCoding::unescape(cip0) : cip0, key);
  if (!plain) throw Refusal(400, "cip0 does not decipher under the key of this path");
  return *plain;
}

void ScoreService::checkPassword(const RequestFields& fields) const {
  if (fields.value("pass") != secrets_.password) throw Refusal(403, "wrong password");
}

// id is filled even when no handshake is found. The caller chooses the refusal: readList and
// writeScore throw IpError, while registerStats answers 403.
std::optional<ScoreStore::Handshake> ScoreService::handshakeOf(const RequestFields& fields, std::string& id) {
  id = fields.digits("ip", 20);
  return store_.handshake(id);
}

// Makes up an identifier and a code around it, stores both and sends the code enciphered. The game
// must decipher it, because later proofs are hashed from the code.
std::string ScoreService::handshake(const RequestFields& fields) {
  if (fields.value("word") != secrets_.handshakeWord) throw Refusal(403, "wrong handshake word");
  // The nonce: the clock and random numbers, as decimal text.
  const std::string& nonce = fields.value("ip");
  if (nonce.empty() || nonce.size() > 64 ||
      !std::all_of(nonce.begin(), nonce.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; }))
    throw Refusal(400, "field ip is not decimal text");
  // The game takes the identifier from between the first two letters "o"; neither hex digits
  // nor decimal ones hold an "o".
  for (int attempt = 0; attempt < 5; ++attempt) {
    // The first digit is not 0, so the identifier has 18 digits even when read as a number, within
    // the 20 that handshakeOf accepts.
    std::string id = randomText(1, "123456789") + randomText(17, "0123456789");
    std::string code = randomText(32, "0123456789abcdef") + "o" + id + "o" + randomText(8, "0123456789abcdef");
    // False means that the identifier is already taken; the next round draws a new one.
    if (store_.addHandshake(id, code, clock_()))
      return "code=" + rt::UrlCoding::escape(RequestEncoding::encrypt(code, secrets_.keyCheck));
  }
  throw Refusal(503, "no free handshake identifier");
}

std::string ScoreService::readList(const RequestFields& fields, const char* nameVariable) {
  std::string id;
  std::string board = fields.oneOf("theID", kBoards);
  std::string proof = fields.word("code", 100);
  std::optional<ScoreStore::OwnEntry> own;
  // One find field makes all four required, because the getters below throw on a missing one.
  bool anyFind = fields.has("findName") || fields.has("findScore") || fields.has("findTime") || fields.has("findIP");
  if (anyFind)
    own = ScoreStore::OwnEntry{fields.text("findName", kNameCharacters, true), fields.integer("findScore", 9),
                               fields.decimal("findTime"), fields.digits("findIP", 20)};
  auto handshake = handshakeOf(fields, id);
  if (!handshake) throw IpError("unknown handshake identifier");
  // The proof hashes the handshake code together with the board, so one made for another board
  // does not match.
  if (proof != secrets_.proofMarker + rt::Md5::hex(handshake->code + board)) throw IpError("wrong list proof code");

  std::int64_t now = clock_();
  // Comes after the proof check, so a request with a wrong proof does not prolong the handshake.
  store_.touchHandshake(id, *handshake, now);
  ScoreStore::List list = store_.readList(board, own, now);
  rt::URLVariables answer;
  answer.add("cant", std::to_string(list.entries.size()));
  for (std::size_t i = 0; i < list.entries.size(); ++i) {
    const auto& e = list.entries[i];
    std::string n = std::to_string(i);
    answer.add(nameVariable + n, e.name);
    answer.add("score" + n, std::to_string(e.score));
    answer.add("time" + n, e.time);
    if (!e.country.empty()) answer.add("ip" + n, e.country);
  }
  // When the store finds the player's own entry, this is the number of entries ahead of it, so 0
  // is the top.
  answer.add("position", std::to_string(list.position));
  return answer.toString();
}

std::string ScoreService::writeScore(const RequestFields& fields) {
  std::string id;
  std::int64_t clicks = fields.integer("clicks", 9);
  std::string proof = fields.word("code", 100);
  std::string name = fields.text("name", kNameCharacters, true);
  std::string time = fields.decimal("timePlayed");
  // Stays text because the proof hashes the characters as sent: "007" and "7" give different
  // digests. At most nine digits keep std::stoll below from overflowing.
  std::string score = fields.digits("score", 9);
  std::string board = fields.oneOf("theID", kBoards);
  const std::string& country = fields.value("myIP");
  if (!isCountry(country)) throw Refusal(400, "field myIP is not a country code");
  auto handshake = handshakeOf(fields, id);
  if (!handshake) throw IpError("unknown handshake identifier");
  std::string digest = rt::Md5::hex(handshake->code);
  // The second digest covers score, first digest and board, so a proof fits neither another score
  // nor another board. The two digests take 64 of the 100 characters word allows and the score up
  // to 9, which leaves 27 for proofMarker; the marker can hold only letters and digits, or word
  // would refuse every proof that contains it.
  if (proof != digest + score + secrets_.proofMarker + rt::Md5::hex(score + digest + board))
    throw IpError("wrong write proof code");

  std::int64_t now = clock_();
  store_.touchHandshake(id, *handshake, now);
  store_.addScore(board, {name, std::stoll(score), time, country}, clicks, id, now);
  rt::URLVariables answer;
  answer.add("name", name);
  answer.add("score", score);
  answer.add("time", time);
  return answer.toString();
}

std::string ScoreService::registerStats(const RequestFields& fields) {
  checkPassword(fields);
  // Called for its refusal alone; the value is not needed. Other handlers do the same with id.
  fields.oneOf("id", {kStatisticsEdition});
  ScoreStore::Figures f;
  f.difficulty = difficultyOf(fields);
  // Each pair fills indexes 0 and 1: "83.4#120" puts 83.4 in best[0] and 120 in best[1]. getStats
  // writes its pairs in the same order.
  std::tie(f.best[0], f.best[1]) = fields.decimalPair("best");
  std::tie(f.timeSum[0], f.timeSum[1]) = fields.decimalPair("sumAvg");
  std::tie(f.finished[0], f.finished[1]) = fields.integerPair("noFinished");
  f.started = fields.integer("noStarted", 12);
  f.words = fields.integer("wordsNoTotal", 12);
  // This number is added to the total of the day, while the other figures replace the player's
  // row, so one request adds at most 9999 words to a day.
  f.wordsThisPuzzle = fields.integer("wordsNoThis", 4);
  std::string id;
  auto handshake = handshakeOf(fields, id);
  if (!handshake) throw Refusal(403, "unknown handshake identifier");
  std::int64_t now = clock_();
  store_.touchHandshake(id, *handshake, now);
  store_.recordFigures(id, f, now);
  return "done=1";
}

std::string ScoreService::getStats(const RequestFields& fields) {
  checkPassword(fields);
  rt::URLVariables answer;
  for (int d = 0; d < 3; ++d) {
    // Each call reads in a transaction of its own, so the figures agree with each other within one
    // difficulty.
    ScoreStore::Global g = store_.globalFigures(d, clock_());
    std::string digit = std::to_string(d);
    answer.add("avg" + digit, shortest(g.averageTime[0]) + "#" + shortest(g.averageTime[1]));
    answer.add("best" + digit, shortest(g.averageBest[0]) + "#" + shortest(g.averageBest[1]));
    answer.add("noWords" + digit, std::to_string(g.words));
    answer.add("wordsDaily" + digit, series(g.wordsDaily));
    answer.add("noStarted" + digit, std::to_string(g.started));
    answer.add("noFinished" + digit, std::to_string(g.finished[0]) + "#" + std::to_string(g.finished[1]));
    answer.add("noFinishedDaily" + digit, series(g.finishedDaily));
  }
  return answer.toString();
}

std::string ScoreService::getChallenges(const RequestFields& fields) {
  checkPassword(fields);
  // Without a handshake the game sends the text "null" in place of the identifier.
  if (fields.value("ip") != "null") fields.digits("ip", 20);
  fields.oneOf("id", {kTournamentEdition});
  fields.digits("facebook", 32);
  fields.word("platform", 16);
  // No request tells the server of a challenge, so it knows none.
  rt::URLVariables answer;
  for (const char* name : {"challenges0", "challenges1", "challenges2"}) answer.add(name, kNoChallenges);
  return answer.toString();
}

std::string ScoreService::readDonations(const RequestFields& fields) {
  checkPassword(fields);
  rt::URLVariables answer;
  answer.add("donation", secrets_.donationHundredths);
  answer.add("total", secrets_.donationTarget);
  return answer.toString();
}

std::string ScoreService::writeTournament(const RequestFields& fields) {
  // The friends' ids are only checked, not stored, and an empty list passes.
  idsOf(fields.value("facebookFriends"), kFriendSeparator, "facebookFriends");
  std::string time = fields.decimal("timePlayed");
  fields.oneOf("id", {kTournamentEdition});
  int difficulty = difficultyOf(fields);
  std::int64_t score = fields.integer("score", 9);
  std::string player = fields.digits("facebook", 32);
  // The game escapes the name, so one holding "&" or "=" makes no field of its own.
  std::string name = fields.text("myName", kNameCharacters, true, true);
  const std::string& language = languageOf(fields);
  std::int64_t now = clock_();
  // The store returns false only for a new player on a full list. A score no better than the
  // stored one is also answered done=1, with the old row kept.
  if (!store_.writeTournament(TournamentWeek::startDay(now), difficulty, player, score, time, name, language, now))
    throw Refusal(409, "this week's tournament list is full");
  return "done=1";
}

std::string ScoreService::readTournament(const RequestFields& fields) {
  fields.oneOf("id", {kTournamentEdition});
  languageOf(fields);
  int difficulty = difficultyOf(fields);
  bool lastWeek = fields.oneOf("lastWeek", {"true", "false"}) == "true";
  const std::string& idText = fields.value("facebook");
  // idsOf accepts empty text, but a read without an id has nothing to answer.
  if (idText.empty()) throw Refusal(400, "field facebook is empty");
  std::vector<std::string> ids = idsOf(idText, "-", "facebook");
  // Weeks are named by the day they start on, so the week before is 7 less.
  std::int64_t week = TournamentWeek::startDay(clock_()) - (lastWeek ? 7 : 0);
  auto scores = store_.tournamentScores(week, difficulty, ids);
  rt::URLVariables answer;
  // Walks the ids as asked and not the map, so the answer keeps their order; an id without a score
  // is left out.
  for (const auto& id : ids) {
    auto it = scores.find(id);
    if (it == scores.end()) continue;
    answer.add(id, std::to_string(it->second.score) + "-" + it->second.time);
    scores.erase(it);  // an id asked for twice is answered once
  }
  answer.add("lastweek", lastWeek ? "true" : "false");
  answer.add("addy", TournamentWeek::label(week));
  return answer.toString();
}

// The time in the query is only checked for its form; the remaining time comes from the server's
// clock.
std::string ScoreService::tournamentTime(const std::string& query) {
  if (!isDigits(query, 16)) throw Refusal(400, "the address does not end in the time in milliseconds");
  return "remaining=" + std::to_string(TournamentWeek::remainingMs(clock_()));
}

}  // namespace lexmoor::server
