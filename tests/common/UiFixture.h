#pragma once
#include <memory>

#include "common/ui/diverse/AudioDialog.h"
#include "common/ui/diverse/SoundObject.h"
#include "runtime/display/Stage.h"
#include "runtime/sound/SoundMixer.h"
#include "runtime/time/Scheduler.h"
#include "support/TestSupport.h"

namespace lexmoor::test {

// An effect that only counts how often it was asked to play.
class CountingSound : public SoundObject {
 public:
  CountingSound() : SoundObject("sound/button_click.mp3") {}
  void playSound(bool) override { ++plays; }
  int plays = 0;
};

// A stage to press on, silent sound, the shared tap sounds replaced by counters and the volumes
// at their first-start values.
class UiFixture : public RuntimeFixture {
 protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    rt::SoundMixer::instance().setSilent(true);
    AudioDialog::setMusicVolume(0, false);
    AudioDialog::setSoundVolume(0.6, false);
    AudioDialog::tapSound1 = tap1;
    AudioDialog::tapSound2 = tap2;
    AudioDialog::tapSound3 = tap3;
    AudioDialog::tapSoundContext = tapContext;
    stage = std::make_shared<rt::Stage>(640, 1136);
  }
  void TearDown() override {
    stage.reset();
    AudioDialog::makeSharedEffects();
    AudioDialog::mp3Player.reset();
    rt::SoundMixer::instance().setSilent(false);
    RuntimeFixture::TearDown();
  }
  static void advance(double ms) { rt::Scheduler::instance().advance(ms); }
  int allPlays() const { return tap1->plays + tap2->plays + tap3->plays + tapContext->plays; }

 public:  // tables of cases name the counter they expect
  std::shared_ptr<CountingSound> tap1 = std::make_shared<CountingSound>();
  std::shared_ptr<CountingSound> tap2 = std::make_shared<CountingSound>();
  std::shared_ptr<CountingSound> tap3 = std::make_shared<CountingSound>();
  std::shared_ptr<CountingSound> tapContext = std::make_shared<CountingSound>();
  std::shared_ptr<rt::Stage> stage;
};

}  // namespace lexmoor::test
