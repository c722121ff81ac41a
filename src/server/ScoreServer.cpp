/*
 * Builds the store, the request handling and the HTTP listener into one object and passes start
 * and stop on to the listener.
 */
#include "server/ScoreServer.h"

#include <chrono>

#include "runtime/store/SharedObject.h"

namespace lexmoor::server {

// The members are built in declaration order and read options_, because the parameter has been
// moved from; http_ comes last, as its handler calls service_, which uses store_.
ScoreServer::ScoreServer(Options options, Secrets secrets)
    : options_(std::move(options)),
      store_(options_.databasePath),
      service_(store_, std::move(secrets), options_.clock ? options_.clock : &ScoreServer::systemWallMs),
      http_([this](const HttpRequest& request) { return service_.handle(request); }, options_.limits) {}

ScoreServer::~ScoreServer() { stop(); }

bool ScoreServer::start(std::string& error) { return http_.start(options_.address, options_.port, error); }

void ScoreServer::stop() { http_.stop(); }

std::string ScoreServer::baseAddress() const {
  bool v6 = options_.address.find(':') != std::string::npos;
  std::string host = v6 ? "[" + options_.address + "]" : options_.address;
  return "http://" + host + ":" + std::to_string(port()) + "/";
}

std::int64_t ScoreServer::systemWallMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::string ScoreServer::defaultDatabasePath() {
  return rt::SharedObject::defaultStoreFolder() + "/score-server.sqlite";
}

}  // namespace lexmoor::server
