#pragma once
#include <memory>
#include <string>

#include "common/ui/buttons/ResultButton.h"
#include "common/ui/scrollers/ScrollRow.h"

namespace lexmoor {

class SettingsText;

// One entry of a list chooser: its text and whether it is ticked or selected.
struct ChoiceEntry {
  std::string label;
  bool mark = false;
};

// The chooser that shows a row: it hands out its entries and hears the row's taps.
class SettingsTextOwner {
 public:
  virtual ~SettingsTextOwner() = default;
  // Null beyond the chooser's entries.
  virtual const ChoiceEntry* entryAt(int index) const = 0;
  virtual void setConfig(int i, bool done, SettingsText* row) = 0;
};

// A row of the list chooser: a text button with a check mark, driven by its list (no pointer
// handling of its own). The rows are shared by every chooser; `mother` is the one shown.
class SettingsText : public ResultButton, public ScrollRow {
 public:
  explicit SettingsText(std::shared_ptr<rt::MovieClip> art = nullptr);

  rt::DisplayObject& rowClip() override { return *this; }
  void setNewNumber(int no, bool invalid = false) override;
  void pressed() override { over(); }
  void unpressed() override { out(); }
  void clicked() override;
  double rowHeight() override { return rowHeight_; }
  double rowWidth() override { return rowWidth_; }
  void redrawMe();

  int myNo = -1;
  std::weak_ptr<SettingsTextOwner> chooser;

 private:
  double rowHeight_ = 0, rowWidth_ = 0;
};

}  // namespace lexmoor
