#pragma once
#include <memory>

#include "runtime/display/Sprite.h"

namespace rt {
class MovieClip;
class SharedObject;
}  // namespace rt

namespace lexmoor {

// The full-screen picture for the maker's other game. Only the tall screen class has the art;
// elsewhere it stays an empty object that shows nothing.
class Interstitial : public rt::Sprite {
 public:
  Interstitial();
  ~Interstitial() override;

  // True until the picture has been tapped on this installation.
  bool noclick() const { return nocl_; }

  const std::shared_ptr<rt::MovieClip>& picture() const { return picture_; }
  const std::shared_ptr<rt::MovieClip>& closeControl() const { return closeControl_; }

 private:
  void close();
  void followLink();

  std::shared_ptr<rt::SharedObject> tapped_;
  std::shared_ptr<rt::MovieClip> picture_;
  std::shared_ptr<rt::MovieClip> closeControl_;
  bool nocl_ = true;
};

}  // namespace lexmoor
