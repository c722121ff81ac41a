/*
 * Looks up named children in a display tree and swaps placeholders for objects driven by code.
 * adopt wraps the art in an owner, replace puts a new object into the same slot, and takePlace
 * only passes on name, position and scale before removing the placeholder.
 */
#include "common/ui/EditorArt.h"

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"

namespace lexmoor {
namespace {
void copyPlacement(rt::DisplayObject& to, const rt::DisplayObject& from) {
  to.setName(from.name());
  to.setTransformMatrix(from.transformMatrix());
  to.setAlpha(from.alpha());
  to.setVisible(from.visible());
}
}  // namespace

std::shared_ptr<rt::MovieClip> EditorArt::clip(const rt::DisplayObjectContainer& parent, const std::string& name) {
  return std::dynamic_pointer_cast<rt::MovieClip>(parent.getChildByName(name));
}

std::shared_ptr<rt::TextField> EditorArt::text(const rt::DisplayObjectContainer& parent, const std::string& name) {
  return std::dynamic_pointer_cast<rt::TextField>(parent.getChildByName(name));
}

void EditorArt::adopt(rt::DisplayObjectContainer& owner, const std::shared_ptr<rt::DisplayObject>& art) {
  // The owner has to copy the placement before the art is reset. Left on both, it would apply
  // twice: an offset of 40 would show the art at 80.
  copyPlacement(owner, *art);
  if (auto* parent = art->parent()) parent->removeChild(art.get());
  art->setTransformMatrix(rt::Matrix());
  art->setAlpha(1);
  art->setVisible(true);
  owner.addChild(art);
}

bool EditorArt::replace(rt::DisplayObjectContainer& parent, const std::string& name,
                        const std::shared_ptr<rt::DisplayObject>& replacement) {
  auto old = parent.getChildByName(name);
  if (!old) return false;
  // Read while the old child is still in the list; inserting at the same index keeps the stacking
  // order.
  int index = parent.getChildIndex(old.get());
  copyPlacement(*replacement, *old);
  parent.removeChild(old.get());
  parent.addChildAt(replacement, index);
  return true;
}

void EditorArt::takePlace(rt::DisplayObjectContainer& art, const std::string& name, rt::DisplayObject& object) {
  // The name is set even when no placeholder exists. Rotation, alpha and visibility are not taken
  // over, unlike in copyPlacement.
  object.setName(name);
  auto place = art.getChildByName(name);
  if (!place) return;
  object.setX(place->x());
  object.setY(place->y());
  object.setScaleX(place->scaleX());
  object.setScaleY(place->scaleY());
  art.removeChild(place.get());
}

}  // namespace lexmoor
