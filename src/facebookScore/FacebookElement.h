#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "common/ui/scrollers/ScrollRow.h"
#include "runtime/display/Sprite.h"

namespace rt {
class Bitmap;
class BitmapData;
class MovieClip;
class TextField;
}  // namespace rt

namespace lexmoor {

class FacebookScrollScreen;

// One row of the tournament lists: place, picture, name, score and time, last week's medals
// and the challenge mark. One pool of rows serves every list; its content is drawn into one
// bitmap at each binding.
class FacebookElement : public rt::Sprite, public ScrollRow {
 public:
  static constexpr double kScale = 0.769;
  // The list whose entries every row shows.
  static inline FacebookScrollScreen* levelScreen = nullptr;
  // Opens the challenge confirmation: friend's name, friend's id, own name, own id.
  static inline std::function<void(const std::string&, const std::string&, const std::string&, const std::string&)>
      showChallenge;
  // Friend id + "-" + difficulty digit -> day of the month of the challenge. It belongs to the
  // friend, not to the row that happened to show them.
  static inline std::map<std::string, int> challenged;

  FacebookElement();
  ~FacebookElement() override;

  rt::DisplayObject& rowClip() override { return *this; }
  void setNewNumber(int no, bool invalid = false) override;
  void pressed() override;
  void unpressed() override;
  void clicked() override;
  double rowWidth() override { return width_; }
  double rowHeight() override { return height_; }

  // What the row shows, for tests and the driver.
  std::string placeText() const;
  std::string nameText() const;
  std::string scoreText() const;
  int placeholderShown() const;  // 1 to 5, 0 for none
  std::string medalShown() const;  // "gold_mc", "silver_mc", "bronze_mc" or ""
  bool markShown() const;
  bool pictureShown() const { return picture_ != nullptr; }
  bool pressedShown() const;
  int number() const { return no_; }

  // The score column: score / 50 rounded half up, "-" for 0.
  static std::string shownScore(const std::string& rawScore);
  // The name cut to its field with "..." where it overflows.
  static std::string cutName(rt::TextField& field, const std::string& name);

 private:
  void showPicture();
  void draw();
  void setMarks(bool shown);
  static int today();
  std::string challengeKey() const;

  std::shared_ptr<rt::MovieClip> art_;
  std::shared_ptr<rt::MovieClip> back_, pressed_, content_;
  std::shared_ptr<rt::TextField> noTxt_, nameTxt_, scoreTxt_;
  std::shared_ptr<rt::BitmapData> pixels_;
  std::shared_ptr<rt::Bitmap> bitmap_;
  std::shared_ptr<rt::Bitmap> picture_;
  double width_ = 0, height_ = 0;
  int no_ = 0;
  std::string id_;
  rt::ListenerId pictureListener_ = 0;
};

}  // namespace lexmoor
