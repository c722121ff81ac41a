#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/display/Sprite.h"

namespace rt {
class Bitmap;
class BitmapData;
class MovieClip;
class TextField;
}  // namespace rt

namespace lexmoor {

// What a high-score row and the own-entry banner share: their art split into a live background
// and a content layer that is drawn into one bitmap after every change, shown at scale 0.769.
class HiscoreLine : public rt::Sprite {
 public:
  static constexpr double kScale = 0.769;

  // The score as every list shows it: score / 50, halves upward; text scores are read as numbers.
  static std::string shownScore(const nlohmann::json& score);
  // Seconds followed by "s": whole seconds from 1000 on, else the shortest decimal.
  static std::string shownTime(const nlohmann::json& seconds);
  // Puts name into the field, cut with "..." where it would come closer than margin to the
  // field's right edge.
  static void setShortenedName(rt::TextField& field, const std::string& name, double margin);

  double width() const;
  double height() const;
  const std::shared_ptr<rt::MovieClip>& flag() const { return flag_; }
  std::shared_ptr<rt::TextField> field(const char* name) const;

 protected:
  HiscoreLine(const std::string& symbol, const char* backgroundName);
  // Place (shown as is), name, score, time and, when the entry has one, its country code.
  void showEntry(const std::string& place, const std::string& name, const nlohmann::json& score,
                 const nlohmann::json& seconds, const nlohmann::json* country);
  void showEmpty(int place);
  void redraw();

  std::shared_ptr<rt::MovieClip> art_;
  std::shared_ptr<rt::DisplayObject> background_;
  std::shared_ptr<rt::Sprite> content_;
  std::shared_ptr<rt::BitmapData> pixels_;
  std::shared_ptr<rt::Bitmap> bitmap_;
  std::shared_ptr<rt::MovieClip> flag_;
  double bgWidth_ = 0, bgHeight_ = 0, bgX_ = 0, bgY_ = 0;
};

}  // namespace lexmoor
