#pragma once
#include <memory>

#include "common/ui/ReleaseWatch.h"
#include "runtime/display/MovieClip.h"

namespace lexmoor {

class SoundObject;

// What the text, default, icon and status buttons share: editor art held as the only child,
// the finger's press and release, the "interaction" event and the fades of deactivate,
// activate and hide. The families decide how the pressed look shows and which sound plays.
class TapButton : public rt::MovieClip {
 public:
  static constexpr const char* INTERACTION = "interaction";

  ~TapButton() override;

  virtual void out(rt::Event* event = nullptr) = 0;
  void deactivate();
  void activate();
  void setActive(bool active) { active ? activate() : deactivate(); }
  void hide();

  virtual bool showsPressedLook() const = 0;
  bool isDeactivated() const { return deactivated_; }
  bool isOver() const { return isOver_; }
  // The editor art the button was built from (null once a text button has flattened it).
  const std::shared_ptr<rt::MovieClip>& art() const { return art_; }

 protected:
  // Takes the art's place and makes it the button's child.
  explicit TapButton(std::shared_ptr<rt::MovieClip> art);
  // Pointer down (and, for text buttons, over) calls `over`, out calls `out`, click `clicked`,
  // and the finger lifted anywhere calls `out`.
  void installHandlers(bool onPointerOver);
  void removeHandlers();
  virtual void over(rt::Event* event) = 0;
  virtual void clicked(rt::Event* event) = 0;
  virtual void afterActivate() {}
  void interaction();
  static void play(const std::shared_ptr<SoundObject>& sound);

  std::shared_ptr<rt::MovieClip> art_;
  bool deactivated_ = false;
  bool isOver_ = false;

 private:
  std::unique_ptr<ReleaseWatch> release_;
  std::vector<rt::ListenerId> handlers_;
};

}  // namespace lexmoor
