#pragma once
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

namespace rt {
class HeadlessHost;
}

namespace lexmoor::scenario {

// Runs a scenario script against the headless host, started as the program starts. One command
// per line ('#' at the start or after a blank starts a comment); coordinates are design units,
// times milliseconds:
//   size W H | wait MS | down X Y | move X Y | up X Y | tap X Y | drag X1 Y1 X2 Y2 MS
//   key back|menu | deactivate | activate | shot FILE.png | dump | quit | scene NAME
//   store NAME JSON   (puts a payload into the store, e.g. preferences)
//   social on [logged-out]   (the scripted social network and an in-process score server)
//   settle            (frames until the network has been quiet for a while)
//   press PATH        (a tap at the centre of the object with that name path, e.g.
//                      root.lexmoor.puzzle.toolPanel.menu; `dump` lists the paths of the buttons)
// `size` and `store` may only come before anything has started. Shots go into the output folder and take
// plain file names only.
class ScenarioRunner {
 public:
  ScenarioRunner(std::filesystem::path outFolder, std::ostream& out, std::ostream& err);
  ~ScenarioRunner();
  // Answers the exit code: 0 when every line ran, 2 at the first bad line.
  int run(std::istream& script);

 private:
  bool runLine(const std::string& line, int number);
  rt::HeadlessHost& host();

  std::filesystem::path outFolder_;
  std::ostream& out_;
  std::ostream& err_;
  int width_ = 640, height_ = 1136;
  std::uint64_t seed_ = 1;
  std::unique_ptr<rt::HeadlessHost> host_;
  bool quit_ = false;
  enum class Social { Off, LoggedIn, LoggedOut } social_ = Social::Off;
};

}  // namespace lexmoor::scenario
