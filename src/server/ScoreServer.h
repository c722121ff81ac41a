#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "server/HttpServer.h"
#include "server/ScoreService.h"
#include "server/ScoreStore.h"

namespace lexmoor::server {

// The whole server in one object: store, request handling and HTTP. Tests and the benchmark
// start it in-process on port 0, with a clock of their own.
class ScoreServer {
 public:
  struct Options {
    std::string address = "127.0.0.1";
    int port = 0;
    std::string databasePath;
    ScoreService::WallClock clock;  // empty: the system's wall clock
    HttpServer::Limits limits;
  };

  // Opens (or creates) the database and the settings-derived secrets; throws SqliteError when
  // the database cannot be opened.
  ScoreServer(Options options, Secrets secrets);
  ~ScoreServer();

  bool start(std::string& error);
  void stop();
  int port() const { return http_.port(); }
  // "http://127.0.0.1:PORT/": what the game's phpPath names.
  std::string baseAddress() const;

  static std::int64_t systemWallMs();
  // $XDG_DATA_HOME/lexmoor/score-server.sqlite, beside the game's own store.
  static std::string defaultDatabasePath();

 private:
  Options options_;
  ScoreStore store_;
  ScoreService service_;
  HttpServer http_;
};

}  // namespace lexmoor::server
