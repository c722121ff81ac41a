#pragma once
#include <memory>

#include "common/ui/ReleaseWatch.h"
#include "runtime/display/MovieClip.h"

namespace lexmoor {

// A knob on a track for one of the two volumes. The knob's x runs from -10 (silent) to 451
// (full) on a curve, volume = ((x + 10) / 461) ^ 1.8, which gives fine steps at low volumes.
class VolumeControl : public rt::MovieClip {
 public:
  static constexpr double kLeft = -10;
  static constexpr double kRange = 461;
  static constexpr double kCurve = 1.8;
  static constexpr double kSilentBelow = 0.0014;
  // While dragging, the store is written at most this often, and always at the release.
  static constexpr double kStoreEveryMs = 250;

  explicit VolumeControl(bool isMusic = false);
  ~VolumeControl() override;

  void setVolume(double n);
  static double knobXFor(double volume);
  static double volumeAt(double knobX);

  bool isMusic;
  const std::shared_ptr<rt::MovieClip>& knob() const { return knob_; }
  bool isDragging() const { return dragging_; }

 private:
  void press(rt::Event& event);
  void drag(rt::Event& event);
  void release();
  void apply(double volume, bool store);

  std::shared_ptr<rt::MovieClip> track_;
  std::shared_ptr<rt::MovieClip> knob_;
  bool dragging_ = false;
  double pointerAtPress_ = 0;
  double knobAtPress_ = 0;
  double lastStoreMs_ = 0;
  bool storePending_ = false;
  ReleaseWatch watch_;
};

}  // namespace lexmoor
