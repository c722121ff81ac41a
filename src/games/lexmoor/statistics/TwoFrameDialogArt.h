#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"

namespace lexmoor {

class ScrollBox;
class ScrollRow;

// The art of the statistics and information screens: frame 2 in the tall screen class, frame 1
// otherwise, each with a header clip and button places (named with a "2" in frame 2). The art
// is drawn once into a background bitmap at 1.5 times its size and the header into its own
// bitmap, both shown scaled back in the dialog; the buttons are the dialog's to make.
class TwoFrameDialogArt {
 public:
  static constexpr double kScale = 1.5;
  static constexpr double kRowWidth = 700;  // the list's one row, in list units

  TwoFrameDialogArt(rt::DisplayObjectContainer& dialog, const std::string& symbol,
                    const std::vector<std::string>& buttons);

  // The header clip, off the display: its texts are changed here, then redrawContent().
  const std::shared_ptr<rt::MovieClip>& content() const { return content_; }
  void redrawContent();
  // The header's title and difficulty line, in the dialogs' face, then redrawn.
  void setHeader(const std::string& title, const std::string& difficulty);
  const std::shared_ptr<rt::Bitmap>& background() const { return background_; }
  // The dialog's touch list of one row 700 wide, under the header, shown at 1 / 1.5.
  std::shared_ptr<ScrollBox> list(rt::DisplayObjectContainer& dialog, std::shared_ptr<ScrollRow> row) const;

  // A button of the dialog standing where the art's place for it stands, at its scale and name.
  template <typename Button>
  std::shared_ptr<Button> button(rt::DisplayObjectContainer& dialog, const std::string& name) const {
    auto made = std::make_shared<Button>();
    if (auto it = places_.find(name); it != places_.end()) {
      made->setX(it->second->x());
      made->setY(it->second->y());
      made->setScaleX(it->second->scaleX());
      made->setScaleY(it->second->scaleY());
      made->setName(it->second->name());
    }
    dialog.addChild(made);
    return made;
  }

 private:
  std::shared_ptr<rt::MovieClip> content_;
  std::map<std::string, std::shared_ptr<rt::DisplayObject>> places_;
  std::shared_ptr<rt::BitmapData> contentPixels_;
  std::shared_ptr<rt::Bitmap> contentBitmap_, background_;
};

}  // namespace lexmoor
