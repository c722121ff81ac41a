#pragma once
#include <memory>

#include "common/ui/buttons/PressButton.h"

namespace lexmoor {

// An icon button: `icon_mc` shows one symbol per frame and can carry a cross (`canc_mc`); the
// button's own art has a blue variant on frame 2. Plays tapSound1.
class NewButton : public PressButton {
 public:
  // The icons, by the frame each shows less one.
  enum Symbol { PreviousPage = 0, NextPage, LocalList, GlobalList, SocialNetwork, Users, Cancel, LastScores };

  explicit NewButton(std::shared_ptr<rt::MovieClip> art = nullptr, bool no = false);

  void setConfiguration(bool blue = false, int symbol = 0);
  void canc(bool on);
  const std::shared_ptr<rt::MovieClip>& icon() const { return icon_; }

 protected:
  std::shared_ptr<SoundObject> tapSound() const override;

 private:
  std::shared_ptr<rt::MovieClip> icon_;
  std::shared_ptr<rt::MovieClip> cross_;
};

}  // namespace lexmoor
