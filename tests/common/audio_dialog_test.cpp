/*
 * Covers the audio dialog from its stored volumes to its sliders on a stage. Volumes live in
 * static state and, as thousandths with music first, in a local shared object: 0 and 0.6 are
 * stored as [0, 600]. Building a dialog reads that store, so a test has to write it before calling
 * build(). The later tests put a dialog on the stage and drive it with pointer events, moving time
 * by hand to see fades and the interval between writes.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "common/ui/EditorArt.h"
#include "common/ui/buttons/BackButton.h"
#include "common/ui/diverse/MP3Player.h"
#include "common/ui/slider/VolumeControl.h"
#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/Settings.h"
#include "runtime/display/Sprite.h"
#include "runtime/store/SharedObject.h"
#include "runtime/text/TextField.h"

namespace lexmoor::test {
namespace {

nlohmann::json stored() { return rt::SharedObject::getLocal(AudioDialog::STORE_NAME)->data["state"]; }

void store(const nlohmann::json& state) {
  auto so = rt::SharedObject::getLocal(AudioDialog::STORE_NAME);
  so->setState(state);
}

class AudioDialogTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    Settings::chosenLanguage = "en";
    Lexmoor::menuStatus = "settingsScreen";
  }
  // Called by the tests and not by this SetUp, so that a test can fill the store first. The owner
  // is tied to controller, through which the language event reaches the dialog.
  std::shared_ptr<AudioDialog> build() { return std::make_shared<AudioDialog>(Settings::audioDialogOwner(controller)); }
  rt::EventDispatcher controller;
};

TEST_F(AudioDialogTest, FirstStartStoresTheDefaults) {
  auto dialog = build();
  EXPECT_DOUBLE_EQ(AudioDialog::getMusicVolume(), 0);
  EXPECT_DOUBLE_EQ(AudioDialog::getSoundVolume(), 0.6);
  EXPECT_EQ(stored(), nlohmann::json::array({0, 600}));
  EXPECT_NEAR(AudioDialog::soundSlider()->knob()->x(), 337.1, 0.05);
}

TEST_F(AudioDialogTest, StoredVolumesAreReadWithinTheirRange) {
  struct Case {
    nlohmann::json state;
    double music, effects;
  } cases[] = {
      {{1000, 0}, 1, 0},
      {{250, 600}, 0.25, 0.6},
      {{5000, -3}, 1, 0},  // a damaged store must not give a volume of 5
      {{"loud", 600}, 0, 0.6},
      {nlohmann::json::array({300}), 0, 0.6},
      {"[1, 2]", 0, 0.6},
  };
  // The third row leaves the volumes at 1 and 0, so the 0 that follows for "loud" is a default put
  // in place and no leftover. A list of one number is refused as a whole: 300 does not become a
  // music volume of 0.3.
  for (const auto& c : cases) {
    store(c.state);
    auto dialog = build();
    EXPECT_DOUBLE_EQ(AudioDialog::getMusicVolume(), c.music) << c.state;
    EXPECT_DOUBLE_EQ(AudioDialog::getSoundVolume(), c.effects) << c.state;
    EXPECT_DOUBLE_EQ(AudioDialog::mp3Player->volume(), c.music) << c.state;
  }
}

TEST_F(AudioDialogTest, SettingAVolumeStoresBothRoundedAndMovesTheKnob) {
  auto dialog = build();
  // 0.0125 is 12.5 thousandths. Both volumes share one array, so a change of the music writes the
  // effects value along with it.
  AudioDialog::setMusicVolume(0.0125);
  EXPECT_EQ(stored(), nlohmann::json::array({13, 600}));  // halves round up
  AudioDialog::setSoundVolume(1);
  EXPECT_EQ(stored(), nlohmann::json::array({13, 1000}));
  EXPECT_DOUBLE_EQ(AudioDialog::soundSlider()->knob()->x(), 451);
}

TEST(VolumeControlCurve, KnobAndVolumeMapOntoEachOther) {
  EXPECT_NEAR(VolumeControl::knobXFor(0.6), 337.1, 0.05);
  EXPECT_DOUBLE_EQ(VolumeControl::knobXFor(0), -10);
  EXPECT_DOUBLE_EQ(VolumeControl::knobXFor(1), 451);
  // The knob travels from -10 to 451, which makes 220.5 the halfway point. The volume there is
  // 0.287 and not 0.5, because the curve rises slowly at first.
  EXPECT_NEAR(VolumeControl::volumeAt(220.5), 0.287, 0.0005);  // the middle of the track
  // Positions beyond either end are clamped. Silence covers the stretch from -10 up to about 2, so
  // 1.9 still gives 0.
  struct Case {
    double x, volume;
  } ends[] = {{-50, 0}, {-10, 0}, {1.9, 0}, {600, 1}, {451, 1}};
  for (const auto& c : ends) EXPECT_DOUBLE_EQ(VolumeControl::volumeAt(c.x), c.volume) << c.x;
  EXPECT_GT(VolumeControl::volumeAt(2.5), 0);  // just past the silent 12 px
}

class AudioDialogOnStageTest : public AudioDialogTest {
 protected:
  void SetUp() override {
    AudioDialogTest::SetUp();
    dialog = build();
    dialog->setX(320);
    dialog->setY(300);
    stage->addChild(dialog);
    dialog->addEventListener(AudioDialog::DONE, [this](rt::Event&) { ++done; });
  }
  // Gives the centre in stage coordinates, which the pointer calls take; the knob's own x is
  // relative to its slider.
  rt::Point knobCentre(const VolumeControl& slider) {
    auto box = slider.knob()->getBounds(stage.get());
    return {box.x + box.width / 2, box.y + box.height / 2};
  }
  void tap(rt::DisplayObject& target) {
    auto box = target.getBounds(stage.get());
    stage->pointerDown(box.x + box.width / 2, box.y + box.height / 2);
    stage->pointerUp(box.x + box.width / 2, box.y + box.height / 2);
  }
  std::shared_ptr<AudioDialog> dialog;
  int done = 0;
};

TEST_F(AudioDialogOnStageTest, ShowingFadesInAndTheBackButtonFadesOutAndSaysDone) {
  EXPECT_EQ(Lexmoor::menuStatus, "audioScreen");
  advance(500);
  EXPECT_DOUBLE_EQ(dialog->alpha(), 1);
  tap(*dialog->backButton());
  // 300 ms into the fade the dialog must still have its parent and be silent; by 450 ms it has
  // left the stage and sent DONE once.
  advance(300);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(dialog->parent());
  advance(150);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(dialog->parent());
}

TEST_F(AudioDialogOnStageTest, DraggingTheKnobSetsTheVolumeAndSnapsHomeAtTheSilentEnd) {
  auto& slider = *AudioDialog::musicSlider();
  // The moves below are offsets from the press point, so the centre is read once, before the knob
  // leaves it.
  auto at = knobCentre(slider);
  stage->pointerDown(at.x, at.y);
  stage->pointerMove(at.x + 230.5, at.y);  // knob from -10 to the middle
  EXPECT_NEAR(AudioDialog::getMusicVolume(), 0.287, 0.0005);
  EXPECT_NEAR(AudioDialog::mp3Player->volume(), AudioDialog::getMusicVolume(), 1e-12);
  // Far past the end the knob stops at 451, yet the drag stays alive and the next move can bring
  // it back.
  stage->pointerMove(at.x + 900, at.y);
  EXPECT_DOUBLE_EQ(AudioDialog::getMusicVolume(), 1);
  EXPECT_DOUBLE_EQ(slider.knob()->x(), 451);
  stage->pointerMove(at.x + 10, at.y);  // 10 px in: inside the silent end
  EXPECT_DOUBLE_EQ(AudioDialog::getMusicVolume(), 0);
  EXPECT_DOUBLE_EQ(slider.knob()->x(), -10);
  stage->pointerUp(at.x + 10, at.y);
}

TEST_F(AudioDialogOnStageTest, ADragStoresAtMostEveryQuarterSecondAndAlwaysAtTheRelease) {
  auto& slider = *AudioDialog::soundSlider();
  auto at = knobCentre(slider);
  stage->pointerDown(at.x, at.y);
  stage->pointerMove(at.x - 100, at.y);
  // The first move of a drag is written at once. This copy then shows whether later moves touch
  // the store.
  auto first = stored();
  EXPECT_EQ(first[1], std::lround(AudioDialog::getSoundVolume() * 1000));
  for (int i = 1; i <= 10; ++i) {
    advance(rt::Scheduler::kFrameMs);
    stage->pointerMove(at.x - 100 - i, at.y);
  }
  EXPECT_EQ(stored(), first);  // a sixth of a second of frames: no write
  // Ten frames of about 16.7 ms plus these 100 ms pass the quarter second, so the next move is
  // written. The move right after it comes too early and has to wait for the release.
  advance(100);
  stage->pointerMove(at.x - 150, at.y);
  EXPECT_NE(stored(), first);
  stage->pointerMove(at.x - 160, at.y);
  auto pending = std::lround(AudioDialog::getSoundVolume() * 1000);
  EXPECT_NE(stored()[1], pending);
  stage->pointerUp(600, 1100);  // released anywhere
  EXPECT_EQ(stored()[1], pending);
  EXPECT_FALSE(slider.isDragging());
}

TEST_F(AudioDialogOnStageTest, ANewLanguageRedrawsTheTextsEvenWhileHidden) {
  // The fixture still owns the dialog once it is off the stage, so its listener on controller
  // stays in place and redraws the texts.
  stage->removeChild(dialog.get());
  Settings::chosenLanguage = "ru";
  controller.dispatchEvent(Settings::NEW_LANGUAGE);
  auto& art = *dialog->artContainer();
  EXPECT_EQ(EditorArt::text(art, "title_txt")->text(), "Аудио");
  EXPECT_EQ(EditorArt::text(art, "sound_txt")->text(), "Звуковые эффекты");
  EXPECT_EQ(EditorArt::text(art, "audio_txt")->text(), "Музыка");
}

TEST_F(AudioDialogOnStageTest, HoveringOverTheKnobDoesNotDragIt) {
  auto at = knobCentre(*AudioDialog::musicSlider());
  stage->pointerMove(at.x, at.y);
  stage->pointerMove(at.x + 200, at.y);
  EXPECT_DOUBLE_EQ(AudioDialog::getMusicVolume(), 0);
  EXPECT_FALSE(AudioDialog::musicSlider()->isDragging());
}

}  // namespace
}  // namespace lexmoor::test
