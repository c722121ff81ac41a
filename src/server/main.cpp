/*
 * Runs the score server as a foreground process. The arguments are parsed and the settings loaded,
 * then the server starts and the main thread sleeps until SIGINT or SIGTERM arrives, after which
 * it stops the server and returns. The exit status is 2 for a bad command line, 1 when starting or
 * running fails, and 0 otherwise.
 */
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/config/Config.h"
#include "runtime/trace/Trace.h"
#include "server/ScoreServer.h"
#include "server/ServerCommandLine.h"

using lexmoor::server::ScoreServer;
using lexmoor::server::ServerCommandLine;

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = ServerCommandLine::parse(args, error);
  if (!options) {
    std::fprintf(stderr, "lexmoor-score-server: %s\n%s", error.c_str(), ServerCommandLine::usage());
    return 2;
  }
  if (options->help) {
    std::fputs(ServerCommandLine::usage(), stdout);
    return 0;
  }
  rt::Config::instance().loadFile(options->configFile.empty() ? rt::Config::defaultPath() : options->configFile);

  // Wait for the stop signals in this thread; the server's own threads must not take them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // New threads inherit the signal mask, so this must come before the server is built. sigwait
  // also needs the signals blocked, or their default action would end the process.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  ScoreServer::Options serverOptions;
  serverOptions.address = options->address;
  serverOptions.port = options->port;
  serverOptions.databasePath =
      options->databasePath.empty() ? ScoreServer::defaultDatabasePath() : options->databasePath;
  std::error_code ec;
  auto folder = std::filesystem::path(serverOptions.databasePath).parent_path();
  // A bare file name such as "scores.sqlite" has no parent folder to create.
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  try {
    ScoreServer server(serverOptions, lexmoor::server::Secrets::fromSettings());
    if (!server.start(error)) {
      std::fprintf(stderr, "lexmoor-score-server: %s\n", error.c_str());
      return 1;
    }
    // One line on stdout, so a script or a test that asked for port 0 learns the port.
    std::printf("lexmoor-score-server: listening on %s\n", server.baseAddress().c_str());
    // Output to a pipe is buffered in full, so without the flush a waiting script would not see
    // the line while sigwait blocks.
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
    rt::trace("lexmoor-score-server: stopping");
    server.stop();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lexmoor-score-server: %s\n", e.what());
    return 1;
  }
  return 0;
}
