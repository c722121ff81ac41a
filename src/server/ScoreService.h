#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "games/lexmoor/RequestEncoding.h"
#include "server/HttpServer.h"
#include "server/ScoreStore.h"

namespace lexmoor::server {

class RequestFields;

// What the server shares with the game (keys, password, handshake word, proof marker) and the
// charity figures it answers, read once from the settings.
struct Secrets {
  RequestEncoding::Key keyCheck{};
  RequestEncoding::Key keyGetScores{};
  RequestEncoding::Key keyWrite{};
  std::string password;
  std::string handshakeWord;
  std::string proofMarker;
  std::string donationHundredths;
  std::string donationTarget;

  static Secrets fromSettings();
};

// Answers every request of the game: deciphers it, checks every field, keeps what it must in
// the store and answers URL variables. A request it will not serve is refused with an HTTP
// error and a log line, and changes nothing.
class ScoreService {
 public:
  using WallClock = std::function<std::int64_t()>;  // milliseconds since 1970

  ScoreService(ScoreStore& store, Secrets secrets, WallClock clock);

  HttpAnswer handle(const HttpRequest& request);

 private:
  HttpAnswer serve(const HttpRequest& request);
  std::string decipher(const HttpRequest& request, bool post, const RequestEncoding::Key& key) const;

  std::string handshake(const RequestFields& fields);
  std::string readList(const RequestFields& fields, const char* nameVariable);
  std::string writeScore(const RequestFields& fields);
  std::string registerStats(const RequestFields& fields);
  std::string getStats(const RequestFields& fields);
  std::string getChallenges(const RequestFields& fields);
  std::string readDonations(const RequestFields& fields);
  std::string writeTournament(const RequestFields& fields);
  std::string readTournament(const RequestFields& fields);
  std::string tournamentTime(const std::string& query);

  void checkPassword(const RequestFields& fields) const;
  // The handshake of the identifier in field ip, or none: the caller answers ipError.
  std::optional<ScoreStore::Handshake> handshakeOf(const RequestFields& fields, std::string& id);

  ScoreStore& store_;
  Secrets secrets_;
  WallClock clock_;
};

}  // namespace lexmoor::server
