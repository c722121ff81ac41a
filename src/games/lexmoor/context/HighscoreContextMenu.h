#pragma once
#include <memory>
#include <vector>

#include "common/ui/StageKeys.h"
#include "runtime/display/MovieClip.h"

namespace lexmoor {

class ContextClear;
class Lexmoor;

// A slide-up menu for the high-score screen with one button, which only closes it. The caller
// places it horizontally and shows it by adding it to the controller.
class HighscoreContextMenu : public rt::MovieClip {
 public:
  explicit HighscoreContextMenu(Lexmoor& sp);
  ~HighscoreContextMenu() override;

  void close();
  const std::shared_ptr<ContextClear>& clearButton() const { return clear_; }

 private:
  void shown();
  void onKey(rt::Event& event, bool down);

  Lexmoor& sp_;
  std::shared_ptr<ContextClear> clear_;
  StageKeys keys_;
};

}  // namespace lexmoor
