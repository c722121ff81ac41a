/*
 * Checks that a scene under a dialog can be swapped for a single picture and put back in its old
 * order. Each test stacks named sprites in an owner, calls reduce() with the dialog and a set of
 * pieces, and compares the children's names from bottom to top. The pieces say which sprites may
 * have to stay live above the picture, how to recognise the settings screen, how to close the menu
 * and how large the picture is. restore() is then expected to bring back the hidden sprites around
 * the dialog.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "games/lexmoor/SceneReduction.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "support/TestSupport.h"

namespace lexmoor::test {
namespace {

// Index 0 is the bottom of the display list, so names run from back to front.
std::vector<std::string> order(const rt::DisplayObjectContainer& owner) {
  std::vector<std::string> names;
  for (int i = 0; i < owner.numChildren(); ++i) names.push_back(owner.getChildAt(i)->name());
  return names;
}

// Plain sprites stand in for the puzzle, the dialogs and the dimmers.
class SceneReductionTest : public RuntimeFixture {
 protected:
  std::shared_ptr<rt::Sprite> add(const std::string& name) {
    auto piece = std::make_shared<rt::Sprite>();
    piece->setName(name);
    // The map shares ownership, so a sprite can still be looked up by name after reduce() has
    // taken it out of the owner.
    pieces_[name] = piece;
    owner_.addChild(piece);
    return piece;
  }
  // Call this after the scene is built. Looking up an absent name in the map yields a null
  // pointer, so a scene without a menu passes a null menu, and without "settings" the test for the
  // settings screen matches no object.
  SceneReduction::Pieces pieces() {
    SceneReduction::Pieces p;
    p.menu = pieces_["menu"];
    p.dialogDimmer = pieces_["dimmer"];
    p.settingsDimmer = pieces_["settingsDimmer"];
    p.isSettingsScreen = [this](const rt::DisplayObject& o) { return &o == pieces_["settings"].get(); };
    p.closeMenu = [this] { ++menuClosed_; };
    p.width = 64;
    p.height = 96;
    return p;
  }

  rt::Sprite owner_;
  std::map<std::string, std::shared_ptr<rt::Sprite>> pieces_;
  SceneReduction reduction_;
  int menuClosed_ = 0;
};

struct Case {
  const char* name;
  std::vector<std::string> scene;  // from the bottom; the last one is the dialog
  std::vector<std::string> reduced;
  bool menuCloses;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ReductionOrders : public SceneReductionTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ReductionOrders, KeepsTheLivePiecesAboveThePictureAndRestoresTheOrder) {
  const Case& c = GetParam();
  for (const auto& name : c.scene) add(name);
  // The list runs from the bottom up, so its last name is the dialog on top.
  const auto me = pieces_[c.scene.back()];
  reduction_.reduce(owner_, me, pieces());
  EXPECT_TRUE(reduction_.isReduced());
  EXPECT_EQ(order(owner_), c.reduced);
  EXPECT_EQ(menuClosed_, c.menuCloses ? 1 : 0);

  // The menu has slid out and gone by the time the dialog closes.
  if (auto menu = pieces_["menu"]; menu && menu->parent()) owner_.removeChild(menu);
  // The menu was removed above, so it must not come back: the expected order is the scene without
  // it.
  reduction_.restore(owner_, me);
  EXPECT_FALSE(reduction_.isReduced());
  std::vector<std::string> before = c.scene;
  std::erase(before, "menu");
  EXPECT_EQ(order(owner_), before);
}

// In the first case the settings dimmer stays live because a settings screen lies beneath it, and
// the plain dimmer joins the picture. In the second the menu, though above the dimmer at first,
// ends up below it, so that it slides out behind the dimmer.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, ReductionOrders,
    ::testing::Values(
        Case{"ChooserOverTheSettingsScreen",
             {"puzzle", "overlay", "dimmer", "settings", "settingsDimmer", "chooser"},
             {"snapshot", "settingsDimmer", "chooser"},
             false},
        Case{"HighScoresWithTheMenuSlidingOut",
             {"puzzle", "keepOnTop", "dimmer", "menu", "highScore"},
             {"snapshot", "menu", "dimmer", "highScore"},
             true},
        // Without a settings screen under it the settings dimmer is just part of the picture.
        Case{"SettingsDimmerAlone", {"puzzle", "settingsDimmer", "dimmer", "dialog"}, {"snapshot", "dimmer", "dialog"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneReductionTest, ThePictureShowsTheSceneOnBlack) {
  auto puzzle = add("puzzle");
  auto square = std::make_shared<rt::Shape>();
  square->graphics().beginFill(0xFF0000, 1);
  square->graphics().drawRect(0, 0, 20, 20);
  puzzle->addChild(square);
  // Moves the red square to x 10 to 30 and y 0 to 20. Pixel (15, 5) lies inside it, (5, 5) just
  // left of it and (50, 80) far away; the last two must be opaque black, not transparent.
  puzzle->setX(10);
  const auto me = add("dialog");
  reduction_.reduce(owner_, me, pieces());
  auto snapshot = std::dynamic_pointer_cast<rt::Bitmap>(owner_.getChildAt(0));
  ASSERT_TRUE(snapshot);
  EXPECT_EQ(snapshot->bitmapData()->width(), 64);
  EXPECT_EQ(snapshot->bitmapData()->height(), 96);
  EXPECT_EQ(snapshot->bitmapData()->getPixel32(15, 5), 0xFFFF0000u);
  EXPECT_EQ(snapshot->bitmapData()->getPixel32(5, 5), 0xFF000000u);
  EXPECT_EQ(snapshot->bitmapData()->getPixel32(50, 80), 0xFF000000u);
  EXPECT_FALSE(puzzle->parent() == &owner_) << "the scene waits off the display";
}

TEST_F(SceneReductionTest, RestoringWithoutASnapshotAndReducingTwiceChangeNothing) {
  for (const char* name : {"puzzle", "dimmer", "dialog"}) add(name);
  const auto me = pieces_["dialog"];
  reduction_.restore(owner_, me);
  EXPECT_EQ(order(owner_), (std::vector<std::string>{"puzzle", "dimmer", "dialog"}));
  reduction_.reduce(owner_, me, pieces());
  const auto once = order(owner_);
  // A second picture would have the first one in it, so the order must stay exactly as after the
  // first call.
  reduction_.reduce(owner_, me, pieces());
  EXPECT_EQ(order(owner_), once);
  reduction_.restore(owner_, me);
  // The snapshot is already gone, so this call must neither add nor move a child.
  reduction_.restore(owner_, me);
  EXPECT_EQ(order(owner_), (std::vector<std::string>{"puzzle", "dimmer", "dialog"}));
}

}  // namespace
}  // namespace lexmoor::test
