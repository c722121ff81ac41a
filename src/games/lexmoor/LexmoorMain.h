#pragma once
#include <memory>

#include "runtime/display/Sprite.h"

namespace rt {
class MovieClip;
class Stage;
class Timer;
}  // namespace rt

namespace lexmoor {

class Lexmoor;
class Vocabulary;

// The program's root: waits 1100 ms, decides the screen class, scales the design to the device,
// plays the splash and then builds the controller. Its statics are the start-up state that the
// rest of the game reads.
class LexmoorMain : public rt::Sprite {
 public:
  static inline rt::Stage* astage = nullptr;
  static inline bool isIPHONE5 = false;
  static inline double screenWidthOrig = 640;
  static inline double screenHeightOrig = 960;
  static inline Vocabulary* voc = nullptr;

  // The design height of a device of width x height pixels: 960, 1067 or 1136.
  static double designHeightFor(double width, double height);

  explicit LexmoorMain(rt::Stage& stage);
  ~LexmoorMain() override;

  const std::shared_ptr<Lexmoor>& controller() const { return controller_; }

 private:
  void init();
  void resize();
  void layoutSplash(rt::MovieClip& splash) const;
  void finishTween();
  void releaseSplashes();
  void finalInit();

  std::shared_ptr<rt::MovieClip> splash1_, splash2_;
  std::unique_ptr<rt::Timer> startTimer_;
  double extraScale_ = 0;
  std::shared_ptr<Lexmoor> controller_;
};

}  // namespace lexmoor
