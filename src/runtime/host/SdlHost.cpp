#include "runtime/host/SdlHost.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "runtime/device/NativeApplication.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/text/TextEvent.h"
#include "runtime/text/TextField.h"
#include "runtime/time/Scheduler.h"
#include "runtime/trace/Trace.h"

namespace rt {
namespace {
// Esc and F1 stand for the phone's back and menu keys; the editing keys reach input fields.
std::uint32_t keyCodeOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE: return Keyboard::BACK;
    case SDLK_F1: return Keyboard::MENU;
    case SDLK_BACKSPACE: return TextEditKeys::BACKSPACE;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return TextEditKeys::ENTER;
    case SDLK_END: return TextEditKeys::END;
    case SDLK_HOME: return TextEditKeys::HOME;
    case SDLK_LEFT: return TextEditKeys::LEFT;
    case SDLK_RIGHT: return TextEditKeys::RIGHT;
    case SDLK_DELETE: return TextEditKeys::DELETE;
    default: return 0;
  }
}
}  // namespace

namespace {
constexpr int kDesignWidth = 640, kDesignHeight = 1136;

int initVideo() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("cannot start the window system: ") + SDL_GetError());
  // Without a display SDL falls back on a driver that shows nothing, and the game would seem to hang.
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string why = SdlHost::refusal(driver ? driver : "", SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr);
  if (!why.empty()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error(why);
  }
  return 0;
}
}  // namespace

std::string SdlHost::refusal(const std::string& driver, bool requested) {
  if (requested || (driver != "offscreen" && driver != "dummy")) return {};
  return "no display to open the window on (SDL could only start its '" + driver +
         "' video driver, which shows nothing); run it in a desktop session, or set SDL_VIDEODRIVER to ask for '" +
         driver + "' on purpose";
}

void SdlHost::defaultWindowSize(int& width, int& height) {
  width = kDesignWidth, height = kDesignHeight;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  // Leave room for the window's frame.
  const double fit = std::min({1.0, usable.h * 0.92 / kDesignHeight, usable.w * 0.92 / kDesignWidth});
  width = static_cast<int>(std::lround(kDesignWidth * fit));
  height = static_cast<int>(std::lround(kDesignHeight * fit));
}

SdlHost::SdlHost(int width, int height, const std::string& title)
    : Host((initVideo(), width > 0 ? width : 1), height > 0 ? height : 1) {
  if (width <= 0 || height <= 0) {
    defaultWindowSize(width, height);
    stage_->setSize(width, height);
  }
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
  if (!window_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
  // The stage is drawn by Cairo already: copying it into the window's own pixels needs no GL
  // stack, which SDL would otherwise load for its texture-backed window surface.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!SDL_GetWindowSurface(window_)) throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
  trace("window ", width, "x", height);
}

SdlHost::~SdlHost() {
  if (cursor_) SDL_FreeCursor(cursor_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlHost::quit() {
  if (quit_) return;
  NativeApplication::instance().exit();  // deactivates first, so the game saves
  quit_ = true;
}

void SdlHost::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: quit(); break;  // window closed, or SIGINT / SIGTERM
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) {
        SDL_CaptureMouse(SDL_TRUE);  // the release counts even outside the window
        stage_->pointerDown(e.button.x, e.button.y);
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.state & SDL_BUTTON_LMASK) stage_->pointerMove(e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) {
        SDL_CaptureMouse(SDL_FALSE);
        stage_->pointerUp(e.button.x, e.button.y);
      }
      break;
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      // A notch counts three lines, as desktop wheel events do; natural scrolling comes flipped.
      const int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      stage_->pointerWheel(x, y, 3 * notches);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      std::uint32_t code = keyCodeOf(e.key.keysym.sym);
      bool editKey = code != Keyboard::BACK && code != Keyboard::MENU;
      if (!code || (e.key.repeat && !editKey)) break;
      if (e.type == SDL_KEYUP) {
        stage_->keyUp(code);
      } else if (!stage_->keyDown(code) && code == Keyboard::BACK) {
        quit();  // an unhandled back key leaves the app, as on the phone
      }
      break;
    }
    case SDL_TEXTINPUT: sendTextInput(*stage_, e.text.text); break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: NativeApplication::instance().deactivate(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: NativeApplication::instance().activate(); break;
        case SDL_WINDOWEVENT_EXPOSED: present(false); break;
        default: break;
      }
      break;
    default: break;
  }
}

void SdlHost::present(bool redrawn) {
  if (!image_.surface()) return;
  SDL_Surface* window = SDL_GetWindowSurface(window_);
  if (!window) return;
  if (redrawn) {
    cairo_surface_t* s = image_.surface();
    // Cairo's RGB24 is one native-endian 32-bit word per pixel, as SDL's RGB888; the blit
    // converts where the window wants another layout.
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(s), cairo_image_surface_get_width(s), cairo_image_surface_get_height(s), 32,
        cairo_image_surface_get_stride(s), SDL_PIXELFORMAT_RGB888);
    if (!frame) return;
    SDL_BlitSurface(frame, nullptr, window, nullptr);
    SDL_FreeSurface(frame);
    ++uploads_;
  }
  SDL_UpdateWindowSurface(window_);
}

bool SdlHost::pump() {
  SDL_Event e;
  while (!quit_ && SDL_PollEvent(&e)) handle(e);
  if (quit_) return false;
  Scheduler::instance().step();
  if (image_.update(*stage_)) present(true);
  showCursor();
  return true;
}

// The pointer takes the look the game asks for (a hand over a link), once per change.
void SdlHost::showCursor() {
  const MouseCursor wanted = Mouse::cursor();
  if (wanted == shownCursor_) return;
  shownCursor_ = wanted;
  if (cursor_) SDL_FreeCursor(cursor_);
  cursor_ = SDL_CreateSystemCursor(wanted == MouseCursor::Auto ? SDL_SYSTEM_CURSOR_ARROW : SDL_SYSTEM_CURSOR_HAND);
  if (cursor_) SDL_SetCursor(cursor_);
}

int SdlHost::run() {
  Scheduler& scheduler = Scheduler::instance();
  double nextFrame = scheduler.now();
  while (!quit_) {
    SDL_Event e;
    const int waitMs = std::max(0, static_cast<int>(std::ceil(nextFrame - scheduler.now())));
    if (SDL_WaitEventTimeout(&e, waitMs)) handle(e);  // sleeps until input or the next frame
    if (quit_) break;
    const double now = scheduler.now();
    if (now + 0.5 < nextFrame) continue;
    // Catch up after a stall by skipping frames rather than running a burst of them.
    nextFrame = std::max(nextFrame + Scheduler::kFrameMs, now);
    if (!pump()) break;
  }
  return 0;
}

}  // namespace rt
