/*
 * Replaces a container's children with one picture of them and later puts them back. reduce()
 * moves each child except `me` either into a holder, which is drawn into the bitmap, or into an
 * aside field, from which it returns above the picture. restore() frees the picture and brings the
 * holder's children back. A set snapshot_ marks the reduced state.
 */
#include "games/lexmoor/SceneReduction.h"

#include <cmath>

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"

namespace lexmoor {

SceneReduction::SceneReduction() : holder_(std::make_shared<rt::Sprite>()) {}

// Frees the pixels if the object goes away while still reduced.
SceneReduction::~SceneReduction() {
  if (snapshot_) snapshot_->disposePixels();
}

void SceneReduction::reduce(rt::DisplayObjectContainer& owner, const std::shared_ptr<rt::DisplayObject>& me,
                            const Pieces& pieces) {
  if (isReduced()) return;  // one snapshot at a time
  asideMenu_.reset();
  asideDimmer_.reset();
  asideSettingsDimmer_.reset();
  bool settingsMet = false;
  // Ends with one child left, which is `me` provided it belongs to the owner.
  while (owner.numChildren() > 1) {
    // Bottom-most first; `me` stays wherever it stands.
    auto child = owner.getChildAt(0);
    if (child == me) child = owner.getChildAt(1);
    owner.removeChild(child);
    if (pieces.isSettingsScreen && pieces.isSettingsScreen(*child)) {
      settingsMet = true;
      // Under the settings screen the dialog dimmer is part of the picture.
      if (asideDimmer_) holder_->addChild(std::move(asideDimmer_));
      holder_->addChild(child);
    } else if (child == pieces.menu) {
      asideMenu_ = child;
    } else if (child == pieces.dialogDimmer) {
      asideDimmer_ = child;
    } else if (child == pieces.settingsDimmer && settingsMet) {
      // Set aside only when it lies above the settings screen; met earlier, it becomes part of the
      // picture.
      asideSettingsDimmer_ = child;
    } else {
      holder_->addChild(child);
    }
  }
  // Rounded up so that a part pixel at the edge is kept: a width of 320.4 gives 321.
  auto pixels = std::make_shared<rt::BitmapData>(static_cast<int>(std::ceil(pieces.width)),
                                                 static_cast<int>(std::ceil(pieces.height)), false, 0xFF000000);
  pixels->draw(*holder_, {}, nullptr, rt::StageQuality::High);
  snapshot_ = std::make_shared<rt::Bitmap>(pixels, true);
  snapshot_->setName("snapshot");
  int at = 0;
  // The picture goes to the bottom and the pieces follow. With a menu and a dialog dimmer they
  // take 1 and 2, and `me` ends at 3.
  owner.addChildAt(snapshot_, at++);
  for (const auto& piece : {asideMenu_, asideDimmer_, asideSettingsDimmer_})
    if (piece) owner.addChildAt(piece, at++);
  if (asideMenu_ && pieces.closeMenu) pieces.closeMenu();
}

void SceneReduction::restore(rt::DisplayObjectContainer& owner, const std::shared_ptr<rt::DisplayObject>& me) {
  if (!snapshot_ || snapshot_->parent() != &owner) return;
  owner.removeChild(snapshot_);
  snapshot_->disposePixels();
  snapshot_.reset();
  while (holder_->numChildren() > 0) owner.addChild(holder_->removeChildAt(0));
  // These are added after the holder's children so that they stand above them, with `me` last on
  // top.
  for (const auto& piece : {asideDimmer_, asideSettingsDimmer_})
    if (piece) owner.addChild(piece);
  if (me && me->parent() == &owner) owner.addChild(me);
  asideMenu_.reset();
  asideDimmer_.reset();
  asideSettingsDimmer_.reset();
}

}  // namespace lexmoor
