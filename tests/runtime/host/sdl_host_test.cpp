/*
 * Feeds made-up SDL events into the queue and checks what SdlHost turns them into. Events wait in
 * SDL's queue until pump() is called, which handles them in order and returns false once the
 * application is to quit. The fixture logs mouse events from one box and life cycle events from
 * the application into a single list, so their relative order is checked too. The last tests deal
 * with the choice of video driver and need no fixture.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include <string>
#include <vector>

#include "runtime/device/NativeApplication.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Sprite.h"
#include "runtime/host/SdlHost.h"
#include "runtime/text/TextField.h"
#include "support/TestSupport.h"

// Runs under SDL's dummy video driver (set for every test by ctest).
namespace {

// SDL_Event is a union, so just the member that belongs to the type is filled in. Moves carry the
// left-button mask and so count as a finger held down. SDL copies the event into its queue, so the
// local may go out of scope.
void push(Uint32 type, int x = 0, int y = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x, e.motion.y = y, e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.button.x = x, e.button.y = y, e.button.button = button;
  }
  SDL_PushEvent(&e);
}

void pushWindow(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  SDL_PushEvent(&e);
}

// Queues a press and its release, as a real key stroke would; both are handled by the same pump().
void pushKey(SDL_Keycode key) {
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
  }
}

class SdlHostTest : public lexmoor::test::RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    // The final 0 keeps a driver that is already set. This has to come before the host is created,
    // because SDL reads the variable when video starts.
    setenv("SDL_VIDEODRIVER", "dummy", 0);  // also when run outside ctest
    rt::NativeApplication::instance().reset();
    host = std::make_unique<rt::SdlHost>(200, 300, "test");
    box = host->stage().addChild(std::make_shared<rt::Sprite>());
    box->setName("box");
    box->graphics().beginFill(0xFF0000);
    box->graphics().drawRect(0, 0, 50, 50);
    for (const char* type : {"mouseDown", "mouseMove", "mouseUp", "click"})
      box->addEventListener(type, [this](rt::Event& e) { log.push_back(e.type); });
    auto& app = rt::NativeApplication::instance();
    for (const char* type : {"activate", "deactivate", "exiting"})
      app.addEventListener(type, [this](rt::Event& e) { log.push_back(e.type); });
  }
  void TearDown() override {
    // The host goes first, while the runtime it uses is still set up. The application is shared by
    // the whole process and its listeners hold this fixture's pointer, so it is reset before the
    // fixture dies.
    host.reset();
    rt::NativeApplication::instance().reset();
    RuntimeFixture::TearDown();
  }
  std::unique_ptr<rt::SdlHost> host;
  std::shared_ptr<rt::Sprite> box;
  std::vector<std::string> log;
};

TEST_F(SdlHostTest, LeftButtonIsTheFingerAndOtherButtonsAndHoverDoNothing) {
  push(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);
  SDL_Event hover{};
  hover.type = SDL_MOUSEMOTION;
  hover.motion.x = 20, hover.motion.y = 20;  // no button held
  SDL_PushEvent(&hover);
  push(SDL_MOUSEBUTTONDOWN, 10, 10);
  push(SDL_MOUSEMOTION, 20, 20);
  push(SDL_MOUSEBUTTONUP, 20, 20);
  ASSERT_TRUE(host->pump());
  // One press, move, release and click remain, so the right button and the move without a button
  // left no trace. The release at (20, 20) is still on the 50 x 50 box, hence the click.
  EXPECT_EQ(log, (std::vector<std::string>{"mouseDown", "mouseMove", "mouseUp", "click"}));
}

TEST_F(SdlHostTest, AWheelNotchIsThreeLinesAwayFromThePlayer) {
  std::vector<int> deltas;
  box->addEventListener("mouseWheel", [&](rt::Event& e) { deltas.push_back(static_cast<rt::MouseEvent&>(e).delta); });
  // Each notch counts as three lines: 1 gives 3 and -2 gives -6. SDL's flipped direction means the
  // sign is reversed, so 1 becomes -3.
  for (auto [notches, direction] : {std::pair{1, SDL_MOUSEWHEEL_NORMAL}, std::pair{-2, SDL_MOUSEWHEEL_NORMAL},
                                    std::pair{1, SDL_MOUSEWHEEL_FLIPPED}}) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = notches;
    e.wheel.direction = direction;
    SDL_PushEvent(&e);
  }
  ASSERT_TRUE(host->pump());
  EXPECT_EQ(deltas, (std::vector<int>{3, -6, -3}));
}

TEST_F(SdlHostTest, FocusAndCloseDriveTheLifeCycle) {
  // Losing focus already deactivates, so the minimize that follows adds no second event. Restoring
  // activates again, and closing then sends deactivate before exiting.
  pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  pushWindow(SDL_WINDOWEVENT_MINIMIZED);
  pushWindow(SDL_WINDOWEVENT_RESTORED);
  ASSERT_TRUE(host->pump());
  push(SDL_QUIT);
  EXPECT_FALSE(host->pump());
  EXPECT_EQ(log, (std::vector<std::string>{"deactivate", "activate", "deactivate", "exiting"}));
}

TEST_F(SdlHostTest, BackKeyQuitsOnlyWhenTheGameDoesNotTakeIt) {
  // While this listener is there, Escape is taken by the game and pump() goes on returning true.
  // The id is kept so that the same key can be tried again without the listener.
  rt::ListenerId taking = host->stage().addEventListener("keyDown", [](rt::Event& e) {
    static_cast<rt::KeyboardEvent&>(e).preventDefault();
  });
  pushKey(SDLK_ESCAPE);
  pushKey(SDLK_F1);
  EXPECT_TRUE(host->pump());
  host->stage().removeEventListener(taking);
  pushKey(SDLK_ESCAPE);
  EXPECT_FALSE(host->pump());
  EXPECT_EQ(log, (std::vector<std::string>{"deactivate", "exiting"}));
}

TEST_F(SdlHostTest, AStillStageIsUploadedOnce) {
  for (int i = 0; i < 5; ++i) host->pump();
  // Five pumps of an unchanged stage cost one upload. Moving the box adds one more on the next
  // pump, and the pump after that adds none.
  EXPECT_EQ(host->uploads(), 1);
  box->setX(5);
  host->pump();
  host->pump();
  EXPECT_EQ(host->uploads(), 2);
}

}  // namespace

namespace {
TEST_F(SdlHostTest, TypingReachesTheFocusedInputField) {
  auto field = host->stage().addChild(std::make_shared<rt::TextField>());
  field->setType(rt::TextFieldType::Input);
  host->stage().setFocus(field);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::snprintf(text.text.text, sizeof(text.text.text), "%s", "Moor");
  SDL_PushEvent(&text);
  // Queued behind the text, so it deletes the last letter of "Moor" and leaves "Moo".
  pushKey(SDLK_BACKSPACE);
  EXPECT_TRUE(host->pump());
  EXPECT_EQ(field->text(), "Moo");
}
}  // namespace

namespace {
// refusal() returns an empty string when the driver may be used and a message otherwise. The two
// drivers without a visible window are refused unless requested; real ones pass without a request.
TEST(SdlHostDriver, ADriverThatShowsNothingIsUsedOnlyWhenAskedFor) {
  struct Case {
    const char* driver;
    bool requested, refused;
  } cases[] = {
      {"offscreen", false, true}, {"dummy", false, true}, {"offscreen", true, false},
      {"dummy", true, false},     {"x11", false, false},  {"wayland", false, false},
  };
  for (const auto& c : cases) {
    const std::string why = rt::SdlHost::refusal(c.driver, c.requested);
    EXPECT_EQ(!why.empty(), c.refused) << c.driver << (c.requested ? " asked for" : "");
    if (c.refused) {
      EXPECT_NE(why.find("SDL_VIDEODRIVER"), std::string::npos) << "the message says how to ask for it";
    }
  }
}

// Without a display and without asking, SDL falls back on its offscreen driver: the host says so
// instead of running a window nobody sees.
TEST(SdlHostDriver, WithoutADisplayTheHostRefusesToStart) {
  const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
  std::vector<std::pair<std::string, std::string>> saved;
  // The values are copied because pointers from getenv may not survive the unsetenv calls below.
  // Variables that were not set are not saved, so restoring leaves them unset.
  for (const char* name : names)
    if (const char* v = std::getenv(name)) saved.emplace_back(name, v);
  for (const char* name : names) unsetenv(name);
  std::string driver;
  // Starts video once just to learn which driver SDL picks here. The name is copied before the
  // subsystem is shut down, and it stays empty if video cannot start at all.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  std::string message;
  if (driver == "offscreen") {
    try {
      rt::SdlHost host(200, 300, "test");
    } catch (const std::exception& e) {
      message = e.what();
    }
  }
  // Must run before the skip and the check below: GTEST_SKIP returns from the test, and later
  // tests need the old environment. The catch above makes sure a throwing host gets here too.
  for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);
  if (driver != "offscreen") GTEST_SKIP() << "this machine starts '" << driver << "' without a display";
  EXPECT_NE(message.find("no display"), std::string::npos) << message;
}
}  // namespace
