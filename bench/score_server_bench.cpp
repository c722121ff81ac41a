/*
 * Measures throughput and tail latency of HTTP answers under many parallel clients. Served starts
 * a score server on a temporary database and does the handshake whose code and id go into every
 * target it builds. The benchmarks build their targets first, hand them to drive, which runs the
 * client threads and merges their timings into a Load, and pass that to report as counters. The
 * list benchmark sends writes before its reads, so that there are scores to list. The static
 * benchmark needs no Served and sends a single fixed path through the same drive.
 */
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "facebookScore/RegHighScore.h"
#include "games/lexmoor/ParameterText.h"
#include "games/lexmoor/RequestEncoding.h"
#include "runtime/config/Config.h"
#include "runtime/net/URLVariables.h"
#include "runtime/trace/Trace.h"
#include "server/ScoreServer.h"

// The score server under 64 loopback clients, each on one kept-alive connection, for two
// seconds (and never more than 200,000 requests a client): list reads, score writes, and a
// constant answer of the same HTTP library as the ceiling.
namespace {
using lexmoor::ParameterText;
using lexmoor::RegHighScore;
using lexmoor::RequestEncoding;
using lexmoor::server::HttpServer;
using lexmoor::server::ScoreServer;

constexpr int kClients = 64;
constexpr auto kDuration = std::chrono::seconds(2);
constexpr int kMaxPerClient = 200000;
constexpr const char* kBoard = "lexmoorVantorEasy";

// The path brings its own question mark: "check?" gives "/check?5&cip0=" followed by the
// enciphered parameters. The key has to be the one belonging to that path, as in the three
// callers.
std::string getTarget(const std::string& path, const std::string& plain, const RequestEncoding::Key& key) {
  return "/" + path + "5&cip0=" + RequestEncoding::cip0(plain, key);
}

// A failure is a request without an answer or with a status other than 200. Failed requests also
// have their time recorded, so they count in perSecond and p99Ms too.
struct Load {
  double perSecond = 0;
  double p99Ms = 0;
  long failures = 0;
};

// Every client sends the targets in turn until the time is up.
Load drive(int port, const std::vector<std::string>& targets) {
  // Each thread appends to its own vector, so no lock is needed. The outer vector gets its full
  // size before the threads start and must not be resized while they hold references into it.
  std::vector<std::vector<double>> latencies(kClients);
  std::atomic<long> failures{0};
  auto start = std::chrono::steady_clock::now();
  auto deadline = start + kDuration;
  std::vector<std::thread> clients;
  for (int c = 0; c < kClients; ++c)
    clients.emplace_back([&, c] {
      httplib::Client client("127.0.0.1", port);
      client.set_keep_alive(true);
      auto& mine = latencies[c];
      mine.reserve(65536);
      for (int i = 0; i < kMaxPerClient; ++i) {
        auto sent = std::chrono::steady_clock::now();
        if (sent >= deadline) break;
        // Starting at offset c makes the clients send different targets at any moment: with 200
        // targets, client 63 begins at 63 and is back at 0 when i = 137. The list must not be
        // empty, because its size is the divisor.
        auto result = client.Get(targets[(c + i) % targets.size()].c_str());
        if (!result || result->status != 200) ++failures;
        mine.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent).count());
      }
    });
  for (auto& t : clients) t.join();
  // The deadline is checked only before sending, so requests under way at that point still finish
  // and are recorded. The rate therefore divides by the time measured after the joins, not by
  // kDuration.
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::vector<double> all;
  for (auto& v : latencies) all.insert(all.end(), v.begin(), v.end());
  Load load;
  load.failures = failures;
  // Without samples there is no element for p99 to point at, so the rates stay at zero.
  if (all.empty()) return load;
  // 1000 samples give index 990. For a non-empty list the index is below the size, so the iterator
  // can be dereferenced. nth_element then puts the right value at that place without sorting the
  // rest.
  auto p99 = all.begin() + static_cast<std::ptrdiff_t>(all.size() * 99 / 100);
  std::nth_element(all.begin(), p99, all.end());
  load.p99Ms = *p99;
  load.perSecond = static_cast<double>(all.size()) / seconds;
  return load;
}

// The counters are assigned, not summed, so a second call would replace the first. The benchmarks
// using it run a single iteration.
void report(benchmark::State& state, const Load& load) {
  state.counters["per_second"] = load.perSecond;
  state.counters["p99_ms"] = load.p99Ms;
  state.counters["failures"] = static_cast<double>(load.failures);
}

// A server over a fresh database, with one handshake done.
struct Served {
  Served() {
    rt::setTraceQuiet(true);
    // The process id keeps two runs at the same time from sharing a database.
    folder = std::filesystem::temp_directory_path() / ("lexmoor-bench-server-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    ScoreServer::Options options;
    options.databasePath = (folder / "scores.sqlite").string();
    server = std::make_unique<ScoreServer>(options, lexmoor::server::Secrets::fromSettings());
    std::string error;
    server->start(error);
    httplib::Client client("127.0.0.1", server->port());
    auto& config = rt::Config::instance();
    auto answer =
        client.Get(getTarget("check?", ParameterText().add("word", config.get("handshakeWord")).add("ip", "1").text(),
                             RequestEncoding::key_check())
                       .c_str());
    auto vars = rt::URLVariables::parse(answer ? answer->body : "");
    // The answer's code field is decrypted with the key that enciphered the request, and id is
    // derived from the result. A missing answer, field or identifier becomes an empty string here
    // rather than an error.
    code =
        RequestEncoding::decrypt(vars ? vars->get("code").value_or("") : "", RequestEncoding::key_check()).value_or("");
    id = RegHighScore::identifierOf(code).value_or("");
  }
  ~Served() {
    // The server goes first, since its database file lies in the folder being removed.
    server.reset();
    std::filesystem::remove_all(folder);
  }
  // n picks both name and score, so n = 7 is always "Player 7" with 500007. The proof is made from
  // the same score text and board that are sent, so these must change together.
  std::string writeTarget(int n) const {
    std::string score = std::to_string(500000 + n);
    return getTarget("writeresults?",
                     ParameterText()
                         .add("clicks", "40")
                         .add("code", RegHighScore::writeProof(code, score, kBoard))
                         .addEscaped("name", "Player " + std::to_string(n))
                         .add("timePlayed", "83.4")
                         .add("score", score)
                         .add("ip", id)
                         .add("theID", kBoard)
                         .add("myIP", "de")
                         .text(),
                     RequestEncoding::key_write());
  }
  // The find fields repeat the name, score, time and id that writeTarget(n) sent, so the lookup
  // asks for an entry written before.
  std::string readTarget(int n) const {
    return getTarget("readscoreNew?",
                     ParameterText()
                         .add("ip", id)
                         .add("theID", kBoard)
                         .add("code", RegHighScore::listProof(code, kBoard))
                         .addEscaped("findName", "Player " + std::to_string(n))
                         .add("findScore", std::to_string(500000 + n))
                         .add("findTime", "83.4")
                         .add("findIP", id)
                         .text(),
                     RequestEncoding::key_getScores());
  }

  std::filesystem::path folder;
  std::unique_ptr<ScoreServer> server;
  std::string code;
  std::string id;
};

// Reads of a full list (100 entries answered, the own entry's position looked up).
void BM_ServerListReads(benchmark::State& state) {
  Served served;
  std::vector<std::string> writes, reads;
  for (int n = 0; n < 200; ++n) writes.push_back(served.writeTarget(n));
  // This fills the list before the timed loop; its Load is dropped.
  drive(served.server->port(), writes);
  for (int n = 0; n < 200; ++n) reads.push_back(served.readTarget(n));
  for (auto _ : state) report(state, drive(served.server->port(), reads));
}
// One iteration is already a whole timed run of drive, so the library must not add more. Real time
// is used because the main thread mostly waits in join while other threads do the work.
BENCHMARK(BM_ServerListReads)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ServerWrites(benchmark::State& state) {
  Served served;
  std::vector<std::string> writes;
  for (int n = 0; n < 200; ++n) writes.push_back(served.writeTarget(n));
  for (auto _ : state) report(state, drive(served.server->port(), writes));
}
BENCHMARK(BM_ServerWrites)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same library and threads answering a constant text: what the HTTP side alone allows.
void BM_ServerStaticAnswer(benchmark::State& state) {
  HttpServer http([](const lexmoor::server::HttpRequest&) { return lexmoor::server::HttpAnswer{200, "ok=1"}; }, {});
  std::string error;
  // Port 0 lets the system choose a free port, which port() then reports to the clients.
  http.start("127.0.0.1", 0, error);
  for (auto _ : state) report(state, drive(http.port(), {"/static"}));
}
BENCHMARK(BM_ServerStaticAnswer)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}  // namespace
