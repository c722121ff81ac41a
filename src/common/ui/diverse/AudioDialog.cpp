/*
 * Shows the music and sound volume sliders over a picture drawn from the editor art, and keeps the
 * volumes in a shared object. The constructor makes the player and sliders, loads the volumes into
 * them, then builds the picture; a language change redraws it. Being put on the stage fades the
 * dialog in, the back button fades it away, and its removal from the stage sends DONE. The setters
 * pass a volume on to whichever player and slider exist at the time.
 */
#include "common/ui/diverse/AudioDialog.h"

#include <algorithm>
#include <cmath>

#include <optional>

#include "common/ui/AlphaFade.h"
#include "common/ui/EditorArt.h"
#include "common/ui/InLanguage.h"
#include "common/ui/Rounding.h"
#include "common/ui/buttons/BackButton.h"
#include "common/ui/diverse/MP3Player.h"
#include "common/ui/diverse/SoundObject.h"
#include "common/ui/slider/VolumeControl.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/store/SharedObject.h"
#include "runtime/text/TextField.h"

namespace lexmoor {
namespace {
std::shared_ptr<SoundObject> effect(const char* url) { return std::make_shared<SoundObject>(url, 1, 0); }

// Thousandths, halves rounded up.
int thousandths(double volume) { return roundHalfUp(volume * 1000); }
}  // namespace

std::shared_ptr<SoundObject> AudioDialog::tapSound1;
std::shared_ptr<SoundObject> AudioDialog::tapSound2;
std::shared_ptr<SoundObject> AudioDialog::tapSound3;
std::shared_ptr<SoundObject> AudioDialog::tapSoundContext;
std::shared_ptr<SoundObject> AudioDialog::woosh;
std::shared_ptr<SoundObject> AudioDialog::blub;
std::shared_ptr<SoundObject> AudioDialog::donate;
// After the definitions above in this file, so they are there before any screen plays one.
[[maybe_unused]] static const bool effectsMade = (AudioDialog::makeSharedEffects(), true);

void AudioDialog::makeSharedEffects() {
  tapSound1 = effect("sound/Clicking_01.mp3");
  tapSound2 = effect("sound/Buttonclicklevel.mp3");
  tapSound3 = effect("sound/button_click.mp3");
  tapSoundContext = effect("sound/GentleClick.mp3");
  woosh = effect("sound/whoosh.mp3");
  blub = effect("sound/blub.mp3");
  donate = effect("sound/MenuFadee.mp3");
}

void AudioDialog::setMusicVolume(double n, bool store) {
  musicVolume_ = n;
  // Writes both volumes, so musicVolume_ has to be set before this. The null checks below let a
  // volume be set while no player or slider exists.
  if (store) storeVolumes();
  if (mp3Player) mp3Player->vol(n);
  if (musicSlider_) musicSlider_->setVolume(n);
}

void AudioDialog::setSoundVolume(double n, bool store) {
  soundVolume_ = n;
  if (store) storeVolumes();
  if (soundSlider_) soundSlider_->setVolume(n);
}

void AudioDialog::storeVolumes() {
  auto so = rt::SharedObject::getLocal(STORE_NAME);
  // Music first, sound second, the order in which storedVolumes reads them back. A sound volume of
  // 0.6 is kept as 600.
  so->setState(nlohmann::json::array({thousandths(musicVolume_), thousandths(soundVolume_)}));
}

}  // namespace lexmoor

namespace lexmoor {
namespace {
constexpr double kScale = 1.3;
constexpr double kPictureX = -309;   // -10 - 230 x 1.3
constexpr double kArtShift = 240;    // the art is drawn this far right before scaling
constexpr double kSlidersX = -266.5; // -205 x 1.3
constexpr double kMusicSliderY = 199;
constexpr double kSoundSliderY = 345;

// An x in the art lands at (x + 240) x 1.3 in the picture: -240 falls on its left edge and 0 at
// 312, which is x = 3 in the dialog once kPictureX is added.
rt::Matrix pictureTransform() { return rt::Matrix().translate(kArtShift, 0).scale(kScale, kScale); }

// Stored volumes are thousandths; anything out of range or not a number is no volume of ours.
std::optional<std::pair<double, double>> storedVolumes(const nlohmann::json& state) {
  // The result is empty only for a state that is no array, is too short or has something other
  // than a number in its first two places.
  if (!state.is_array() || state.size() < 2 || !state[0].is_number() || !state[1].is_number()) return std::nullopt;
  // Numbers out of range are pulled to the nearest end: [1500, -20] gives 1 and 0, while [250,
  // 600] gives 0.25 and 0.6.
  auto read = [](const nlohmann::json& v) { return std::clamp(v.get<double>(), 0.0, 1000.0) / 1000.0; };
  return std::make_pair(read(state[0]), read(state[1]));
}
}  // namespace

// spAlive_ is read through owner_, so owner_ has to be declared before it in the class.
AudioDialog::AudioDialog(Owner owner) : owner_(std::move(owner)), spAlive_(owner_.controller.aliveToken()) {
  dialogTexts_ = {
      {"de", {"Audio", "Soundeffekte", "Musik"}},
      {"en", {"Audio", "Sound Effects", "Music"}},
      {"it", {"Audio", "Effetti sonori", "Musica"}},
      {"fr", {"Audio", "Effets sonores", "Musique"}},
      {"es", {"Audio", "Efectos de sonido", "Música"}},
      {"pt", {"Áudio", "Efeitos sonoros", "Música"}},
      {"ru", {"Аудио", "Звуковые эффекты", "Музыка"}},
  };
  onNewLanguage_ = owner_.controller.addEventListener(owner_.languageEvent, [this](rt::Event&) { drawTexts(); });

  // Made before the volumes are loaded, so that the two setters below reach the player and both
  // sliders.
  player_ = mp3Player = std::make_shared<MP3Player>();
  musicSlider_ = std::make_shared<VolumeControl>(true);
  soundSlider_ = std::make_shared<VolumeControl>(false);

  auto so = rt::SharedObject::getLocal(STORE_NAME);
  auto stored = storedVolumes(so->state());
  // With nothing usable in the store, music starts silent and sound effects at 0.6.
  setMusicVolume(stored ? stored->first : 0);
  setSoundVolume(stored ? stored->second : 0.6);

  addEventListener("addedToStage", [this](rt::Event&) { shown(); });
  // DONE hangs on leaving the stage, not on close(), so it is also sent when a parent removes the
  // dialog directly.
  addEventListener("removedFromStage", [this](rt::Event&) { dispatchEvent(DONE); });
  // Starts out transparent; shown() fades it in.
  setAlpha(0);

  // Flatten the art into one picture; only the back button and the sliders stay live.
  art_ = std::make_shared<rt::Sprite>();
  auto art = rt::Symbols::create("AudioDialog");
  // Looked up before the loop below empties the symbol. It gives the live back button its place,
  // and is taken out of art_ before the bounds are measured, so it neither shows in the picture
  // nor adds to its size.
  auto backPlace = art->getChildByName("back_mc");
  while (art->numChildren() > 0) art_->addChild(art->getChildAt(0));
  if (backPlace) art_->removeChild(backPlace.get());
  auto box = art_->getBounds(art_.get());
  // The scaled art plus 20 to spare, rounded up to whole pixels: a box 400 wide gives a picture
  // 540 wide.
  pictureData_ = std::make_shared<rt::BitmapData>(static_cast<int>(std::ceil(kScale * box.width + 20)),
                                                  static_cast<int>(std::ceil(kScale * box.height + 20)), true, 0);
  picture_ = std::make_shared<rt::Bitmap>(pictureData_, true);
  picture_->setX(kPictureX);
  addChild(picture_);

  back_ = std::make_shared<BackButton>();
  if (backPlace) {
    // The button sits outside the flattened picture, so the art's scale has to be applied to its
    // position and size by hand.
    back_->setX(backPlace->x() * kScale);
    back_->setY(backPlace->y() * kScale);
  }
  back_->setScaleX(kScale);
  back_->setScaleY(kScale);
  back_->setName("back_mc");
  addChild(back_);
  back_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { close(); });

  // Also the first drawing of the picture, so it has to come after art_ and pictureData_ are made.
  drawTexts();

  sliders_ = std::make_shared<rt::Sprite>();
  sliders_->setX(kSlidersX);
  musicSlider_->setY(kMusicSliderY);
  soundSlider_->setY(kSoundSliderY);
  sliders_->addChild(musicSlider_);
  sliders_->addChild(soundSlider_);
  addChild(sliders_);

  mp3Player->vol(musicVolume_);
}

AudioDialog::~AudioDialog() {
  // The token tells whether the controller still exists; once it is gone, owner_.controller must
  // not be touched.
  if (onNewLanguage_ && *spAlive_) owner_.controller.removeEventListener(onNewLanguage_);
  // The player and the sliders go with the dialog that made them, not at the end of the program.
  if (mp3Player == player_) mp3Player.reset();
  // A slider sitting in another parent belongs to a dialog made since, and stays. The player check
  // above works the same way.
  if (musicSlider_ && musicSlider_->parent() == sliders_.get()) musicSlider_.reset();
  if (soundSlider_ && soundSlider_->parent() == sliders_.get()) soundSlider_.reset();
}

// The height of the picture in the dialog's own units, with the scale and the spare 20 already in
// it.
double AudioDialog::height2() const { return pictureData_ ? pictureData_->height() : 0; }

void AudioDialog::drawTexts() {
  // English is used when the owner gives no language function.
  const auto& [title, effects, music] = inLanguage(dialogTexts_, owner_.language ? owner_.language() : "en");
  if (auto t = EditorArt::text(*art_, "title_txt")) t->setText(title);
  if (auto t = EditorArt::text(*art_, "sound_txt")) t->setText(effects);
  if (auto t = EditorArt::text(*art_, "audio_txt")) t->setText(music);
  // Wipes the picture to full transparency first, since draw() blends onto what is there and the
  // old texts would show through.
  pictureData_->fillRect(pictureData_->rect(), 0);
  pictureData_->draw(*art_, pictureTransform(), nullptr, rt::StageQuality::High);
}

void AudioDialog::shown() {
  if (owner_.shown) owner_.shown();
  // The dialog may have no stage at this point, and then the focus stays where it is.
  if (auto* s = stage()) s->setFocus(shared_from_this());
  AlphaFade::to(shared_from_this(), 1, 0.5);
}

void AudioDialog::close() { AlphaFade::away(shared_from_this(), 0.4); }

}  // namespace lexmoor
