#include "driver/ScenarioRunner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "driver/Scenes.h"
#include "games/lexmoor/DirectionTable.h"
#include "games/lexmoor/Lexmoor.h"
#include "driver/SocialScenes.h"
#include "facebookScore/LoadAvatar.h"
#include "launch/StartUp.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/host/HeadlessHost.h"
#include "runtime/net/HttpClient.h"
#include "runtime/net/NavigateToURL.h"
#include "runtime/time/Random.h"
#include "runtime/time/Scheduler.h"
#include "runtime/store/SharedObject.h"
#include "support/WordEnds.h"

namespace lexmoor::scenario {
namespace {
// Reads exactly n numbers and nothing more.
bool numbers(std::istringstream& in, std::vector<double>& out, std::size_t n) {
  out.clear();
  double v;
  while (out.size() < n && in >> v) out.push_back(v);
  std::string rest;
  return out.size() == n && !(in >> rest);
}

// Taps the first and the last letter of every word not yet found, as a player who knows them would.
bool solvePuzzle(rt::HeadlessHost& h) {
  auto game = std::dynamic_pointer_cast<Lexmoor>(h.find("root/lexmoor"));
  if (!game || !game->searchTable()) return false;
  auto root = h.stage().getChildAt(0);
  const auto state = h.dump();
  for (std::size_t k = 0; k < game->wordsPlaceInfo().size(); ++k) {
    if (k < state["words"].size() && state["words"][k].value("found", false)) continue;
    if (!DirectionTable::find(game->wordsPlaceInfo()[k].direction)) return false;
    const auto [a, b] = test::wordEnds(*root, *game, k);
    h.tap(a.x, a.y);
    h.frames(2);
    h.tap(b.x, b.y);
    h.frames(1);
  }
  return true;
}

// Runs frames until, for kQuietFrames in a row, no transfer is under way, no scripted social
// event waits and no picture is loading; it waits on the network between frames, so a slow
// machine only takes longer. False when the guard runs out first.
bool settle(rt::HeadlessHost& h) {
  constexpr int kQuietFrames = 30;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  auto& http = rt::HttpClient::instance();
  for (int quiet = 0; quiet < kQuietFrames;) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    // With no transfer there is nothing to wait for, and curl would sleep the whole time.
    if (http.activeTransfers() > 0) http.waitForActivity(5);
    h.frames(1);
    const bool still = http.activeTransfers() == 0 && socialQuiet() && !LoadAvatar::busy();
    quiet = still ? quiet + 1 : 0;
  }
  return true;
}

// A comment starts with a '#' at the start of the line or after a blank; inside a word it is
// part of it, as in the name paths `dump` prints (root.lexmoor.#4.no_mc).
std::size_t commentStart(const std::string& line) {
  for (std::size_t i = 0; i < line.size(); ++i)
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return i;
  return line.size();
}

bool plainFileName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}
}  // namespace

ScenarioRunner::ScenarioRunner(std::filesystem::path outFolder, std::ostream& out, std::ostream& err)
    : outFolder_(std::move(outFolder)), out_(out), err_(err) {}

ScenarioRunner::~ScenarioRunner() = default;

rt::HeadlessHost& ScenarioRunner::host() {
  if (!host_) {
    host_ = std::make_unique<rt::HeadlessHost>(width_, height_);
    // The stand-in and its score server come before the game, as a device's extension would;
    // their set-up draws no random numbers of the game's.
    if (social_ != Social::Off && !socialOn()) switchSocialOn(social_ == Social::LoggedIn);
    rt::Random::seed(seed_);  // the same script gives the same puzzles
    // A script never opens the real browser; it says what would have been opened.
    rt::setBrowserLauncher([this](const std::vector<std::string>& argv) {
      err_ << "browser:";
      for (const auto& a : argv) err_ << ' ' << a;
      err_ << '\n';
      return true;
    });
    startUp(*host_);
  }
  return *host_;
}

int ScenarioRunner::run(std::istream& script) {
  std::string line;
  int number = 0;
  while (!quit_ && std::getline(script, line)) {
    ++number;
    line.erase(commentStart(line));
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    if (!runLine(line, number)) return 2;
  }
  return 0;
}

bool ScenarioRunner::runLine(const std::string& line, int number) {
  std::istringstream in(line);
  std::string command;
  in >> command;
  std::vector<double> v;
  auto fail = [&](const std::string& why) {
    err_ << "line " << number << ": " << why << ": " << line << "\n";
    return false;
  };
  auto expect = [&](std::size_t n) { return numbers(in, v, n); };

  if (command == "size") {
    if (host_) return fail("size must come before anything else");
    if (!expect(2) || v[0] < 1 || v[1] < 1) return fail("size wants a width and a height");
    width_ = static_cast<int>(v[0]), height_ = static_cast<int>(v[1]);
  } else if (command == "seed") {
    if (host_) return fail("seed must come before anything else");
    if (!expect(1) || v[0] < 0) return fail("seed wants a whole number");
    seed_ = static_cast<std::uint64_t>(v[0]);
  } else if (command == "store") {
    if (host_) return fail("store must come before anything else");
    std::string name, payload;
    in >> name;
    std::getline(in, payload);
    auto state = nlohmann::json::parse(payload, nullptr, false);
    if (name.empty() || state.is_discarded()) return fail("store wants a name and a JSON payload");
    auto so = rt::SharedObject::getLocal(name);
    so->setState(state);
  } else if (command == "social") {
    std::string what, rest;
    in >> what;
    if (host_) return fail("social must come before anything else");
    in >> rest;
    std::string more;
    if (what != "on" || (!rest.empty() && rest != "logged-out") || (in >> more))
      return fail("social wants on or on logged-out");
    social_ = rest.empty() ? Social::LoggedIn : Social::LoggedOut;
  } else if (command == "wait") {
    if (!expect(1) || v[0] < 0) return fail("wait wants milliseconds");
    host().advance(v[0]);
  } else if (command == "down" || command == "move" || command == "up" || command == "tap") {
    if (!expect(2)) return fail(command + " wants x and y");
    auto& h = host();
    if (command == "down") h.down(v[0], v[1]);
    if (command == "move") h.move(v[0], v[1]);
    if (command == "up") h.up(v[0], v[1]);
    if (command == "tap") h.tap(v[0], v[1]);
  } else if (command == "drag") {
    if (!expect(5) || v[4] < 0) return fail("drag wants x1 y1 x2 y2 and milliseconds");
    // As a finger does: each move is seen by the frame after it, the end point too, then it lifts.
    auto& h = host();
    const int steps = std::max(1, static_cast<int>(std::lround(v[4] / rt::Scheduler::kFrameMs)));
    h.down(v[0], v[1]);
    for (int i = 1; i <= steps; ++i) {
      const double t = double(i) / steps;
      h.move(v[0] + (v[2] - v[0]) * t, v[1] + (v[3] - v[1]) * t);
      h.frames(1);
    }
    h.up(v[2], v[3]);
  } else if (command == "press") {
    std::string path, rest;
    in >> path;
    if (path.empty() || (in >> rest)) return fail("press wants a name path");
    auto& h = host();
    auto target = h.find(path);
    if (!target) return fail("nothing on the stage has the path " + path);
    if (!target->stage()) return fail(path + " is not on the display");
    auto root = h.stage().getChildAt(0);
    const auto box = target->getBounds(root.get());
    if (box.width <= 0 || box.height <= 0) return fail(path + " has no size to press");
    h.tap(box.x + box.width / 2, box.y + box.height / 2);
  } else if (command == "key") {
    std::string which, rest;
    in >> which;
    if ((which != "back" && which != "menu") || (in >> rest)) return fail("key wants back or menu");
    host().key(which == "back" ? rt::Keyboard::BACK : rt::Keyboard::MENU);
  } else if (command == "deactivate" || command == "activate" || command == "dump" || command == "quit") {
    if (!expect(0)) return fail(command + " takes nothing more");
    if (command == "deactivate") host().deactivate();
    if (command == "activate") host().activate();
    if (command == "dump") {
      auto state = host().dump();
      state["buttons"] = host().interactivePaths();
      out_ << state.dump() << "\n";
    }
    if (command == "quit") quit_ = true;
  } else if (command == "settle") {
    if (!expect(0)) return fail("settle takes nothing more");
    if (!settle(host())) return fail("the network did not settle");
  } else if (command == "solve") {
    if (!expect(0)) return fail("solve takes nothing more");
    if (!solvePuzzle(host())) return fail("there is no puzzle to solve");
  } else if (command == "scene") {
    std::string name, rest;
    in >> name;
    if (name.empty() || (in >> rest) || !showScene(host(), name)) return fail("unknown scene");
  } else if (command == "shot") {
    std::string name, rest;
    in >> name;
    if (!plainFileName(name) || (in >> rest)) return fail("shot wants a plain file name");
    std::error_code ec;
    std::filesystem::create_directories(outFolder_, ec);
    if (!host().writePng((outFolder_ / name).string())) return fail("cannot write the shot");
  } else {
    return fail("unknown command '" + command + "'");
  }
  return true;
}

}  // namespace lexmoor::scenario
