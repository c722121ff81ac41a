/*
 * Drives a HeadlessHost through its own calls and checks pixels, input, time, life cycle and key
 * results. The fixture puts a half-scale root on a 320 x 568 stage, so tests place and touch
 * things in design units while pixels are read in stage units. Input goes through the host to
 * listeners on the sprites, which write to a log that is compared in order. Frames pass when the
 * host is told to advance or drag, so the expected counts are exact.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/device/NativeApplication.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/host/HeadlessHost.h"
#include "support/TestSupport.h"

namespace {

// The rectangle starts at the sprite's own origin and the position goes on the sprite, so a hit's
// local coordinates count from the box's top left corner.
std::shared_ptr<rt::Sprite> box(const std::string& name, double x, double y, double w, double h, std::uint32_t rgb) {
  auto s = std::make_shared<rt::Sprite>();
  s->setName(name);
  s->graphics().beginFill(rgb);
  s->graphics().drawRect(0, 0, w, h);
  s->setX(x);
  s->setY(y);
  return s;
}

// The stride is in bytes, so the row offset is added before the cast to 32-bit pixels. The mask
// drops the top byte and leaves 0xRRGGBB. The caller must keep x and y inside the image.
std::uint32_t pixelAt(cairo_surface_t* s, int x, int y) {
  auto* data = cairo_image_surface_get_data(s);
  return reinterpret_cast<std::uint32_t*>(data + y * cairo_image_surface_get_stride(s))[x] & 0xFFFFFF;
}

class HeadlessHostTest : public lexmoor::test::RuntimeFixture {
 protected:
  void SetUp() override {
    // The base fixture must be set up before the host is created, as the host and its stage are
    // built on top of it.
    RuntimeFixture::SetUp();
    host = std::make_unique<rt::HeadlessHost>(320, 568);
    root = host->stage().addChild(std::make_shared<rt::Sprite>());
    root->setName("root");
    root->setScaleX(0.5);  // design 640 x 1136 on a half-size stage
    root->setScaleY(0.5);
  }
  std::unique_ptr<rt::HeadlessHost> host;
  std::shared_ptr<rt::Sprite> root;
};

TEST_F(HeadlessHostTest, PngShowsWhatWasDrawn) {
  host->stage().setColor(0x000000);
  auto panel = root->addChild(box("panel", 100, 200, 200, 100, 0xFF0000));
  panel->addChild(box("inner", 20, 20, 40, 40, 0x00FF00));
  const std::string path = storeFolder() + "/stage.png";
  ASSERT_TRUE(host->writePng(path));
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), 320);
  EXPECT_EQ(pixelAt(png, 10, 10), 0x000000u);   // stage colour
  // The panel covers stage x 50 to 150 and y 100 to 150. The inner box starts at design (120, 220)
  // and covers stage 60 to 80 by 110 to 130, so this point shows the panel and the next one the
  // inner box.
  EXPECT_EQ(pixelAt(png, 100, 140), 0xFF0000u);  // design (200, 280)
  EXPECT_EQ(pixelAt(png, 65, 115), 0x00FF00u);   // design (130, 230)
  cairo_surface_destroy(png);
  // A path in a folder that does not exist gives false; writePng is not expected to create
  // folders.
  EXPECT_FALSE(host->writePng(storeFolder() + "/missing/folder/x.png"));
}

TEST_F(HeadlessHostTest, InputUsesDesignCoordinatesAndFindsByPath) {
  auto panel = root->addChild(box("panel", 100, 200, 200, 100, 0xFF0000));
  auto cell = panel->addChild(box("cell_3", 0, 0, 50, 50, 0x00FF00));
  EXPECT_EQ(host->find("root/panel/cell_3"), cell);
  EXPECT_EQ(host->find("root/nothing"), nullptr);
  std::vector<std::string> log;
  for (const char* type : {"mouseDown", "mouseMove", "mouseUp", "click"})
    cell->addEventListener(type, [&log](rt::Event& e) {
      auto& m = static_cast<rt::MouseEvent&>(e);
      log.push_back(e.type + " " + std::to_string(int(m.localX)));
    });
  // Design (110, 210) less the panel's (100, 200) is local (10, 10). A tap has no move between
  // press and release.
  host->tap(110, 210);
  EXPECT_EQ(log, (std::vector<std::string>{"mouseDown 10", "mouseUp 10", "click 10"}));
  log.clear();
  // The 40 units are split over four frames, 10 each, so local x runs 15, 25, 35, 45 after the
  // press at 5. The release at 45 is still inside the 50-unit cell, so a click follows.
  host->drag(105, 205, 145, 205, 4 * 1000.0 / 60);  // four frames, one move each
  EXPECT_EQ(log, (std::vector<std::string>{"mouseDown 5", "mouseMove 15", "mouseMove 25", "mouseMove 35",
                                           "mouseMove 45", "mouseUp 45", "click 45"}));
}

TEST_F(HeadlessHostTest, NamePathsReachWhatTheFingerCanReach) {
  auto noop = [](rt::Event&) {};
  auto panel = root->addChild(box("panel", 0, 0, 100, 100, 0xFF0000));
  panel->setMouseEnabled(false);  // the panel itself takes nothing, its children still do
  auto ok = panel->addChild(box("ok", 0, 0, 10, 10, 0));
  ok->addEventListener("click", noop);
  auto unnamed = panel->addChild(box("", 20, 0, 10, 10, 0));
  unnamed->addEventListener("mouseDown", noop);
  auto hidden = panel->addChild(box("hidden", 40, 0, 10, 10, 0));
  hidden->addEventListener("click", noop);
  hidden->setVisible(false);
  auto sealed = root->addChild(box("sealed", 0, 200, 100, 100, 0));
  sealed->setMouseChildren(false);
  sealed->addChild(box("inside", 0, 0, 10, 10, 0))->addEventListener("click", noop);
  root->addChild(box("silent", 0, 400, 10, 10, 0));  // listens for nothing

  EXPECT_EQ(host->find("root.panel.ok"), ok);
  EXPECT_EQ(host->find("root/panel/ok"), ok);
  // A child without a name is addressed by its index: ok is 0, so this one is 1. An index past the
  // end, or one too long for an integer, must give null rather than throw.
  EXPECT_EQ(host->find("root.panel.#1"), unnamed);
  EXPECT_EQ(host->find("root.panel.#9"), nullptr);
  EXPECT_EQ(host->find("root.panel.#99999999999999999999999"), nullptr);
  EXPECT_EQ(host->find("root.panel.ok.deeper"), nullptr);
  // Left out are the hidden box, the one inside the sealed parent and the box without listeners. A
  // parent that is itself mouse-disabled does not block its children.
  EXPECT_EQ(host->interactivePaths(), (std::vector<std::string>{"root.panel.ok", "root.panel.#1"}));
}

TEST_F(HeadlessHostTest, TimeMovesOnlyInFrames) {
  int frames = 0;
  root->addEventListener("enterFrame", [&](rt::Event&) { ++frames; });
  host->advance(1100);
  // At 60 frames a second, 1100 ms is 1100 * 60 / 1000 = 66 whole frames, so the clock lands on
  // the requested time with nothing left over.
  EXPECT_EQ(frames, 66);
  EXPECT_DOUBLE_EQ(host->clock()->monotonicMs(), 1100);
}

TEST_F(HeadlessHostTest, LifeCycleEventsAreSentOncePerChange) {
  std::vector<std::string> log;
  auto& app = rt::NativeApplication::instance();
  for (const char* type : {"activate", "deactivate", "exiting"})
    app.addEventListener(type, [&log](rt::Event& e) { log.push_back(e.type); });
  host->activate();  // already active
  host->deactivate();
  host->deactivate();
  host->activate();
  app.exit();  // leaving deactivates first, so the game saves
  // Activating after the exit must add nothing to the log: exiting is final.
  app.activate();
  EXPECT_EQ(log, (std::vector<std::string>{"deactivate", "activate", "deactivate", "exiting"}));
}

TEST_F(HeadlessHostTest, KeyAnswersWhetherTheGameTookIt) {
  host->stage().addEventListener("keyDown", [](rt::Event& e) {
    auto& k = static_cast<rt::KeyboardEvent&>(e);
    if (k.keyCode == rt::Keyboard::BACK) k.preventDefault();
  });
  // The result is true when a listener called preventDefault, which this one does for BACK but not
  // for MENU.
  EXPECT_TRUE(host->key(rt::Keyboard::BACK));
  EXPECT_FALSE(host->key(rt::Keyboard::MENU));
}

}  // namespace
