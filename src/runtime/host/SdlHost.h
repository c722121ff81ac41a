#pragma once
#include <SDL.h>

#include <string>

#include "runtime/display/Mouse.h"
#include "runtime/host/Host.h"
#include "runtime/host/StageRenderer.h"

namespace rt {

// The desktop window standing in for the phone's screen. Window pixels are stage pixels. The left
// mouse button is the finger, Esc the back key, F1 the menu key; losing focus or minimising
// deactivates, regaining it activates; closing the window (or SIGTERM) deactivates and then ends
// the loop cleanly. An unchanged stage is neither redrawn nor copied into the window.
class SdlHost : public Host {
 public:
  // Width and height 0 pick the tall phone shape (640 x 1136) scaled to fit the screen.
  SdlHost(int width, int height, const std::string& title);
  ~SdlHost() override;

  static void defaultWindowSize(int& width, int& height);
  // Why a video driver that SDL picked must not be used: one that shows nothing was not asked
  // for (SDL_VIDEODRIVER). Empty when it may be used.
  static std::string refusal(const std::string& driver, bool requested);

  // Runs until the window closes; answers the process exit code.
  int run();
  // One turn of the loop without waiting: handles pending events, runs a frame and shows it if
  // the stage changed. Answers false once the host is quitting.
  bool pump();
  void requestQuit() { quit_ = true; }
  // Frames drawn and uploaded so far (a still stage adds none).
  long uploads() const { return uploads_; }

 private:
  void handle(const SDL_Event& e);
  void present(bool redrawn);
  void quit();
  void showCursor();

  SDL_Window* window_ = nullptr;
  SDL_Cursor* cursor_ = nullptr;
  MouseCursor shownCursor_ = MouseCursor::Auto;
  StageRenderer image_;
  bool quit_ = false;
  long uploads_ = 0;
};

}  // namespace rt
