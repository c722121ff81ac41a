#pragma once
#include <array>
#include <memory>
#include <string>

#include "runtime/events/EventDispatcher.h"
#include "runtime/sound/SoundTransform.h"

namespace rt {
class Sound;
class SoundChannel;
class Timer;
}  // namespace rt

namespace lexmoor {

// The background music: song 1, song 2, song 2, and round again, at the music volume. Silent
// until the first resume(); a pause keeps the song and its position, a fade-out rewinds it.
class MP3Player : public rt::EventDispatcher {
 public:
  static inline std::string MP3_URL1 = "music/song1.mp3";
  static inline std::string MP3_URL2 = "music/song2.mp3";

  MP3Player();
  ~MP3Player() override;

  void resume();
  void pause();
  void vol(double volume);
  void stopIt();
  void setIngame();

  bool _isPlaying = false;

  // The song of the current play-list entry, and where it stands.
  const std::string& currentSong() const;
  double position() const;
  double volume() const { return transform_.volume; }
  bool isFadingOut() const;

 private:
  void playEntry(double fromMs);
  void entryEnded();
  void fadeStep();

  std::array<std::shared_ptr<rt::Sound>, 2> songs_;
  static constexpr std::array<int, 3> kPlayList{0, 1, 1};
  int index_ = 0;
  std::shared_ptr<rt::SoundChannel> channel_;
  double pausePosition_ = 0;
  rt::SoundTransform transform_;
  std::unique_ptr<rt::Timer> fadeOut_;
};

}  // namespace lexmoor
