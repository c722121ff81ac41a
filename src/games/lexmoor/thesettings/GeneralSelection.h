#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/ui/buttons/SettingsText.h"
#include "runtime/display/MovieClip.h"

namespace rt {
class Bitmap;
class BitmapData;
}  // namespace rt

namespace lexmoor {

class BackButton;
class Lexmoor;
class ScrollBox;
class TimeOverPlayAgain;

// The modal list chooser of the settings screen: a title, a touch list of entries with a check
// mark each, an OK button and a back button. Single choice closes on a tap; multiple choice
// ticks and unticks until OK. All choosers share one pool of rows.
class GeneralSelection : public rt::MovieClip, public SettingsTextOwner {
 public:
  static constexpr const char* DONE = "done";
  static constexpr const char* NONE = "none";
  static constexpr double kScale = 1.3;
  static constexpr double kListX = -223;

  struct Heights {
    double frame, list;
  };
  // Frame and list height for `entries` rows of `rowHeight` under a controller `controllerHeight` high.
  static Heights heights(double rowHeight, int entries, double controllerHeight, bool okButton);

  GeneralSelection(Lexmoor& sp, std::string menuStatus, std::vector<std::string> labels, int activeIndex,
                   std::string title, bool multiSelect = false,
                   std::shared_ptr<std::vector<bool>> multiSelectActiveIndex = nullptr,
                   std::string buttonText = "Abbrechen", std::string buttText2 = "Zurück",
                   std::string buttText3 = "Weiter", bool isOkayButton = false);
  ~GeneralSelection() override;

  std::optional<std::string> status() const;
  int statusIndex() const { return activeIndex_; }
  std::vector<std::string> statusMulti() const;
  std::vector<int> statusMultiIndex() const;
  double height() const { return frameHeight_; }
  double height2() const { return frameHeight_ * kScale; }

  const ChoiceEntry* entryAt(int index) const override;
  void setConfig(int i, bool done, SettingsText* row) override;
  void close();
  void dispose();

  // The rows, made once by the first chooser and used by every later one.
  static const std::vector<std::shared_ptr<SettingsText>>& rowPool() { return shared().pool; }
  // The list of the chooser constructed last.
  static const std::shared_ptr<ScrollBox>& scrollBox() { return shared().scrollBox; }

  std::vector<ChoiceEntry> pages;
  bool multiSelect;
  std::shared_ptr<std::vector<bool>> multiSelectActiveIndex;
  const std::shared_ptr<TimeOverPlayAgain>& okButton() const { return cancel_; }
  const std::shared_ptr<BackButton>& backButton() const { return back_; }

 private:
  enum class Ending { Tap, Ok, Back };
  void shown();
  void finish(Ending how);
  void flattenFrame(const std::shared_ptr<rt::DisplayObject>& frame, const std::shared_ptr<rt::DisplayObject>& head,
                    const std::shared_ptr<rt::DisplayObject>& title);

  struct Shared {
    std::vector<std::shared_ptr<SettingsText>> pool;
    std::shared_ptr<ScrollBox> scrollBox;
  };
  // Never destroyed: display objects must not outlive the display's own statics at exit.
  static Shared& shared();

  Lexmoor& sp_;
  std::string statusName_, previousStatus_;
  int activeIndex_ = -1;
  double frameHeight_ = 0, listHeight_ = 0, listY_ = 0;
  bool closing_ = false;
  std::shared_ptr<ScrollBox> list_;
  std::shared_ptr<TimeOverPlayAgain> cancel_;
  std::shared_ptr<BackButton> back_;
  std::shared_ptr<rt::BitmapData> frameData_;
  std::shared_ptr<rt::Bitmap> frameBitmap_;
};

}  // namespace lexmoor
