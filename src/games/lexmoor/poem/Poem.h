#pragma once
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"

namespace rt {
class Bitmap;
class MovieClip;
class SharedObject;
class Tween;
}  // namespace rt

namespace lexmoor {

class SoundObject;

// A poem that scrolls slowly up over a half-dark layer while its song plays, shown at most once
// per installation. The owner adds it, calls startMe and listens for "done".
class Poem : public rt::Sprite {
 public:
  static constexpr const char* DONE = "done";
  static constexpr const char* STORE_NAME = "poem";
  static constexpr const char* SONG = "music/TheHiddenWords.mp3";
  static constexpr double kScrollSeconds = 130;

  static const std::string& title();
  static const std::string& subtitle();
  // Five stanzas of 6, 5, 5, 5 and 5 lines.
  static const std::vector<std::vector<std::string>>& stanzas();
  // The verses as the text field holds them: line breaks and the marks between stanzas.
  static std::string verseText();

  // The design size of the screen it covers.
  Poem(double designWidth, double designHeight);
  ~Poem() override;

  void startMe();
  bool closed() const { return closed_; }

  const std::shared_ptr<rt::Bitmap>& poemBitmap() const { return poem_; }
  const std::shared_ptr<rt::Bitmap>& blackLayer() const { return black_; }
  const std::shared_ptr<rt::MovieClip>& closeMark() const { return xclip_; }
  const std::shared_ptr<SoundObject>& song() const { return song_; }

 private:
  void close();

  double width_, height_;
  std::shared_ptr<rt::SharedObject> store_;
  std::shared_ptr<rt::Bitmap> black_, poem_;
  std::shared_ptr<rt::MovieClip> xclip_;
  std::shared_ptr<SoundObject> song_;
  std::shared_ptr<rt::Tween> scroll_;
  bool closed_ = false;
};

}  // namespace lexmoor
