#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"

namespace rt {

// A sprite with a timeline of numbered (1-based) and labelled frames, played at the stage's 60
// frames per second and looping at the end. A frame script runs whenever the playhead arrives on
// its frame (by playing or by a goto); "frame" events with data {"frame": n} follow it.
//
// What a frame shows: children given to a frame with assignToFrame() are visible only on that
// frame; subclasses may also override frameEntered() to change their content.
class MovieClip : public Sprite {
 public:
  int currentFrame() const { return currentFrame_; }
  int totalFrames() const { return totalFrames_; }
  void setTotalFrames(int n);
  bool isPlaying() const { return playing_; }
  // Label of the current frame, or empty.
  std::string currentLabel() const;
  void addFrameLabel(const std::string& label, int frame);
  int frameOfLabel(const std::string& label) const;  // 0 when unknown

  void play();
  void stop();
  void gotoAndStop(int frame);
  void gotoAndStop(const std::string& label);
  void gotoAndPlay(int frame);
  void gotoAndPlay(const std::string& label);
  void nextFrame();
  void prevFrame();

  // One script per frame; a new one replaces the old, an empty function removes it.
  void addFrameScript(int frame, std::function<void()> script);
  void assignToFrame(const std::shared_ptr<DisplayObject>& child, int frame);

  bool frameTick() override;

 protected:
  virtual void frameEntered(int frame);

 private:
  void enterFrame(int frame);
  int clampFrame(int frame) const;

  int currentFrame_ = 1;
  int totalFrames_ = 1;
  bool playing_ = false;
  std::map<std::string, int> labels_;
  std::map<int, std::function<void()>> scripts_;
  std::vector<std::pair<std::weak_ptr<DisplayObject>, int>> frameChildren_;
};

}  // namespace rt
