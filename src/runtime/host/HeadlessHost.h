#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/host/Host.h"
#include "runtime/host/StageRenderer.h"
#include "runtime/time/Clock.h"

namespace rt {

// Runs the stage on a virtual clock with no window and no sound device. Pointer coordinates are
// design coordinates (mapped through the root's scale); time moves only when told, in frames.
class HeadlessHost : public Host {
 public:
  explicit HeadlessHost(int width = 640, int height = 1136);

  const std::shared_ptr<VirtualClock>& clock() const { return clock_; }
  void advance(double ms);
  void frames(int n);

  void down(double x, double y);
  void move(double x, double y);
  void up(double x, double y);
  void tap(double x, double y);  // down, one frame, up
  // Down at the start, one move per frame along the line for ms, up at the end.
  void drag(double x1, double y1, double x2, double y2, double ms);
  // Key down and up; answers whether the game handled it (prevented the default).
  bool key(std::uint32_t keyCode);

  void deactivate();
  void activate();

  // Finds a display object by a path of names from the stage, e.g. "root.lexmoor.puzzle" (or with
  // "/" between the names); "#N" stands for the N-th child (from 0) of an object without a name.
  std::shared_ptr<DisplayObject> find(const std::string& path) const;
  // The paths, in the form find takes, of everything on the display that listens for the finger
  // (a press, a release or a click) and could be reached by it: visible, and taking pointer input.
  std::vector<std::string> interactivePaths() const;
  // Draws the stage as it is now and writes it as a PNG; false when it cannot be written.
  bool writePng(const std::string& path);

 private:
  std::shared_ptr<VirtualClock> clock_;
  StageRenderer renderer_;
};

}  // namespace rt
