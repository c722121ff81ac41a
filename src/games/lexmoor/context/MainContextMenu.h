#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/HeldListeners.h"
#include "common/ui/StageKeys.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Point.h"

namespace rt {
class Timer;
}

namespace lexmoor {

class Lexmoor;
class ResultButton;

// The menu that slides up from the bottom edge during play: two rows of items, each row dragged
// sideways with the finger and carried on by its own inertia. Only the current language's pair
// of rows is shown; the items are driven by the menu, not by their own touches.
class MainContextMenu : public rt::MovieClip {
 public:
  static constexpr double kArtWidth = 768;

  explicit MainContextMenu(Lexmoor& sp);
  ~MainContextMenu() override;

  // Slides out and leaves the display; nothing when the menu is not shown.
  void close();
  void showStasi(rt::Event* event = nullptr);

  // The design width, whatever the rows hold.
  double menuWidth() const { return kArtWidth * scaleX(); }
  const std::shared_ptr<rt::MovieClip>& topLine() const { return rows_[0].line; }
  const std::shared_ptr<rt::MovieClip>& bottomLine() const { return rows_[1].line; }
  double rowSpeed(int row) const { return rows_[row].speed; }

 private:
  struct Item {
    std::shared_ptr<ResultButton> button;
    rt::ListenerId onInteraction = 0;
  };
  struct Row {
    std::shared_ptr<rt::MovieClip> line;
    rt::ListenerId onDown = 0;
    bool gestureActive = false;
    double gestureInitX = 0;
    double previousX = 0;
    double speed = 0;
  };

  void buildItems();
  void chooseRows();
  void releaseRows();
  void shown();
  void hidden();
  void press(int row, rt::Event& event);
  void pressTimerFired();
  void holdTimerFired();
  void release(rt::Event& event);
  void follow();
  void moveRow(Row& row);
  double lowerLimit(const Row& row) const;
  void onKey(rt::Event& event, bool down);
  void supportRequest();
  rt::Point menuPoint(const rt::Event& event) const;
  std::function<void()> actionFor(const std::string& childName);

  Lexmoor& sp_;
  std::shared_ptr<const bool> spAlive_;  // the controller normally outlives its menu
  Row rows_[2];
  std::vector<std::pair<std::shared_ptr<rt::MovieClip>, std::vector<Item>>> lines_;
  std::shared_ptr<ResultButton> itemOver_;
  int activeRow_ = -1;
  rt::Point finger_{0, 0};
  rt::Point checkPoint_{0, 0};
  rt::Point clickCoord_{0, 0};
  std::shared_ptr<rt::Timer> timerPressed_;
  std::shared_ptr<rt::Timer> timer_;
  bool first_ = true;

  rt::ListenerId onLanguage_ = 0;
  std::vector<rt::ListenerId> moverIds_;
  rt::ListenerId followerId_ = 0;
  StageKeys keys_;
  HeldListeners release_;
};

}  // namespace lexmoor
