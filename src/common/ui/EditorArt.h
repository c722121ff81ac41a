#pragma once
#include <memory>
#include <string>

#include "runtime/display/DisplayObjectContainer.h"

namespace rt {
class MovieClip;
class TextField;
}  // namespace rt

namespace lexmoor {

// Finding the named children of editor-made art, and handing a placed clip over to the class
// that drives it (a button, a switch, a check mark).
class EditorArt {
 public:
  // Null when there is no child of that name or it is not of that kind.
  static std::shared_ptr<rt::MovieClip> clip(const rt::DisplayObjectContainer& parent, const std::string& name);
  static std::shared_ptr<rt::TextField> text(const rt::DisplayObjectContainer& parent, const std::string& name);

  // `owner` takes the art's name, place, alpha and visibility; the art leaves its parent and
  // becomes owner's child at the origin. Placing the owner is the caller's business.
  static void adopt(rt::DisplayObjectContainer& owner, const std::shared_ptr<rt::DisplayObject>& art);

  // Puts `replacement` where the named child stands (same index, name and place) and removes
  // the child. False, and nothing changes, when there is no such child.
  static bool replace(rt::DisplayObjectContainer& parent, const std::string& name,
                      const std::shared_ptr<rt::DisplayObject>& replacement);

  // `object` takes the name, place and scale of the named placeholder, which leaves the art.
  // The caller adds `object` where it belongs.
  static void takePlace(rt::DisplayObjectContainer& art, const std::string& name, rt::DisplayObject& object);
  // A new widget of its own kind where the placeholder stood.
  template <typename Widget>
  static std::shared_ptr<Widget> placed(rt::DisplayObjectContainer& art, const std::string& name) {
    auto widget = std::make_shared<Widget>();
    takePlace(art, name, *widget);
    return widget;
  }
  // A new T (a kit button built from its own symbol) in the place the art marks for it, at the
  // place's position and size; null when there is no such place.
  template <typename T>
  static std::shared_ptr<T> place(rt::DisplayObjectContainer& parent, const std::string& name) {
    auto spot = parent.getChildByName(name);
    if (!spot) return nullptr;
    auto made = std::make_shared<T>();
    const double sx = spot->scaleX(), sy = spot->scaleY();
    replace(parent, name, made);
    made->setScaleX(sx);
    made->setScaleY(sy);
    return made;
  }
};

}  // namespace lexmoor
