#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "runtime/display/MovieClip.h"

namespace rt {
class Bitmap;
class BitmapData;
class Sprite;
}  // namespace rt

namespace lexmoor {

class BackButton;
class MP3Player;
class SoundObject;
class VolumeControl;

// The audio dialog: two knob sliders for the music and the effects volume. Its statics are the
// game's whole audio state: both volumes (kept in "soundVol4"), the music player and the shared
// effects. The settings screen builds it once and shows it; taken off the display it says "done".
class AudioDialog : public rt::MovieClip {
 public:
  static constexpr const char* DONE = "done";
  static constexpr const char* STORE_NAME = "soundVol4";

  // What the dialog needs of the game that builds it.
  struct Owner {
    rt::EventDispatcher& controller;  // dispatches languageEvent; must outlive the dialog
    std::string languageEvent;        // the interface language has changed
    std::function<std::string()> language;  // the interface language of the texts
    std::function<void()> shown;            // the dialog has come onto the display
  };

  explicit AudioDialog(Owner owner);
  ~AudioDialog() override;

  static double getMusicVolume() { return musicVolume_; }
  static double getSoundVolume() { return soundVolume_; }
  // Set a volume, move its knob and (unless told not to) store both at once.
  static void setMusicVolume(double n, bool store = true);
  static void setSoundVolume(double n, bool store = true);
  static void storeVolumes();

  static inline std::shared_ptr<MP3Player> mp3Player;
  static std::shared_ptr<SoundObject> tapSound1;
  static std::shared_ptr<SoundObject> tapSound2;
  static std::shared_ptr<SoundObject> tapSound3;
  static std::shared_ptr<SoundObject> tapSoundContext;
  static std::shared_ptr<SoundObject> woosh;
  static std::shared_ptr<SoundObject> blub;
  static std::shared_ptr<SoundObject> donate;
  // Builds the seven shared effects afresh (a new run of the game, a test).
  static void makeSharedEffects();

  static const std::shared_ptr<VolumeControl>& musicSlider() { return musicSlider_; }
  static const std::shared_ptr<VolumeControl>& soundSlider() { return soundSlider_; }

  // Height of the flattened picture; the owner centres the dialog with it.
  double height2() const;
  void close();
  const std::shared_ptr<BackButton>& backButton() const { return back_; }
  // The art the picture is drawn from, with its text fields.
  const std::shared_ptr<rt::Sprite>& artContainer() const { return art_; }

 private:
  void drawTexts();
  void shown();

  static inline double musicVolume_ = 0;
  static inline double soundVolume_ = 0.6;
  static inline std::shared_ptr<VolumeControl> musicSlider_;
  static inline std::shared_ptr<VolumeControl> soundSlider_;

  Owner owner_;
  std::shared_ptr<const bool> spAlive_;
  rt::ListenerId onNewLanguage_ = 0;
  std::map<std::string, std::array<std::string, 3>> dialogTexts_;
  std::shared_ptr<rt::Sprite> art_;
  std::shared_ptr<rt::BitmapData> pictureData_;
  std::shared_ptr<rt::Bitmap> picture_;
  std::shared_ptr<BackButton> back_;
  std::shared_ptr<rt::Sprite> sliders_;
  std::shared_ptr<MP3Player> player_;
};

}  // namespace lexmoor
