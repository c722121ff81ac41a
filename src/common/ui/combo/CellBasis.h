#pragma once
#include <memory>
#include <string>

#include "common/ui/combo/SkinSet.h"
#include "runtime/display/Sprite.h"

namespace rt {
class MovieClip;
class TextField;
}  // namespace rt

namespace lexmoor {

// A cell of a classic list: up, over, down and selected skins and a text; a release on it says
// "cellClick" (bubbling).
class CellBasis : public rt::Sprite {
 public:
  static constexpr const char* CELL_CLICK = "cellClick";
  // While true (arrow keys move the selection) the pointer does not light cells up.
  static inline bool arrowAction = false;

  explicit CellBasis(double breite = 200);

  void selectMe();
  void unSelectMe();
  bool iAmSelect() const { return selected_; }
  std::string text() const;
  void setText(const std::string& text);
  void setCellWidth(double width);
  // The pitch of a list of cells: the up skin's height, without the shadow.
  double cellHeight() const;
  const SkinSet& skins() const { return *skins_; }

 private:
  void showRest();

  std::shared_ptr<rt::MovieClip> art_;
  std::unique_ptr<SkinSet> skins_;
  std::shared_ptr<rt::TextField> tex_;
  bool selected_ = false;
  bool over_ = false;
};

}  // namespace lexmoor
