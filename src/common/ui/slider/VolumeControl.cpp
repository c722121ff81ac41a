/*
 * Turns knob drags into volumes and volumes into knob positions. press() notes where knob and
 * pointer stood, drag() derives the volume from the distance moved and hands it to AudioDialog,
 * and release() stores the volumes if the last drag step did not. setVolume() only places the knob
 * and changes no volume.
 */
#include "common/ui/slider/VolumeControl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/ui/diverse/AudioDialog.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/time/Scheduler.h"

namespace lexmoor {

VolumeControl::VolumeControl(bool isMusic)
    : isMusic(isMusic),
      track_(rt::Symbols::create("audiodialogslideback")),
      knob_(rt::Symbols::create("audiodialogknob")),
      watch_(
          *this, [this](rt::Event&) { release(); }, [this](rt::Event& e) { drag(e); }) {
  track_->setMouseEnabled(false);
  track_->setMouseChildren(false);
  addChild(track_);
  // The track is added first because its bounds are taken in this object's coordinates.
  knob_->setY(track_->getBounds(this).y - 4);
  knob_->setMouseChildren(false);
  addChild(knob_);
  knob_->addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event& e) { press(e); });
  setVolume(0);
}

VolumeControl::~VolumeControl() = default;

double VolumeControl::knobXFor(double volume) {
  // The inverse of volumeAt: volume 0.5 gives 0.5 ^ (1 / 1.8), about 0.68, so x is about 304.
  return std::pow(std::clamp(volume, 0.0, 1.0), 1 / kCurve) * kRange + kLeft;
}

double VolumeControl::volumeAt(double knobX) {
  double value = std::pow((std::clamp(knobX, kLeft, kLeft + kRange) - kLeft) / kRange, kCurve);
  // At x = 1 the curve gives (11 / 461) ^ 1.8, about 0.0012, which counts as silence.
  return value <= kSilentBelow ? 0 : value;
}

void VolumeControl::setVolume(double n) { knob_->setX(knobXFor(n)); }

void VolumeControl::press(rt::Event& event) {
  auto& e = static_cast<rt::MouseEvent&>(event);
  dragging_ = true;
  pointerAtPress_ = globalToLocal({e.stageX, e.stageY}).x;
  knobAtPress_ = knob_->x();
  // Minus infinity makes the first drag step after a press store at once.
  lastStoreMs_ = -std::numeric_limits<double>::infinity();
  storePending_ = false;
}

void VolumeControl::drag(rt::Event& event) {
  if (!dragging_) return;
  auto& e = static_cast<rt::MouseEvent&>(event);
  double x = std::clamp(knobAtPress_ + globalToLocal({e.stageX, e.stageY}).x - pointerAtPress_, kLeft, kLeft + kRange);
  double now = rt::Scheduler::instance().now();
  bool due = now - lastStoreMs_ >= kStoreEveryMs;
  if (due) lastStoreMs_ = now;
  storePending_ = !due;
  double volume = volumeAt(x);
  apply(volume, due);
  setVolume(volume);  // the silent end snaps the knob home
}

void VolumeControl::release() {
  if (!dragging_) return;
  dragging_ = false;
  if (storePending_) AudioDialog::storeVolumes();
  storePending_ = false;
}

void VolumeControl::apply(double volume, bool store) {
  if (isMusic)
    AudioDialog::setMusicVolume(volume, store);
  else
    AudioDialog::setSoundVolume(volume, store);
}

}  // namespace lexmoor
