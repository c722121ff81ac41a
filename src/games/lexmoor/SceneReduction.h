#pragma once
#include <functional>
#include <memory>

namespace rt {
class Bitmap;
class DisplayObject;
class DisplayObjectContainer;
class Sprite;
}  // namespace rt

namespace lexmoor {

// While a large scrolling dialog is open, everything under it is drawn once into one opaque
// picture, so that each frame draws that picture and the dialog instead of the whole scene. The
// live dimmers and the sliding menu stay above the picture.
class SceneReduction {
 public:
  struct Pieces {
    std::shared_ptr<rt::DisplayObject> menu, dialogDimmer, settingsDimmer;
    std::function<bool(const rt::DisplayObject&)> isSettingsScreen;
    std::function<void()> closeMenu;
    double width = 0, height = 0;
  };

  SceneReduction();
  ~SceneReduction();

  // `me` is the owner's top-most child.
  void reduce(rt::DisplayObjectContainer& owner, const std::shared_ptr<rt::DisplayObject>& me, const Pieces& pieces);
  // Puts the scene back in its earlier order; without a standing snapshot it does nothing.
  void restore(rt::DisplayObjectContainer& owner, const std::shared_ptr<rt::DisplayObject>& me);
  bool isReduced() const { return snapshot_ != nullptr; }

 private:
  std::shared_ptr<rt::Sprite> holder_;
  std::shared_ptr<rt::Bitmap> snapshot_;
  std::shared_ptr<rt::DisplayObject> asideMenu_, asideDimmer_, asideSettingsDimmer_;
};

}  // namespace lexmoor
