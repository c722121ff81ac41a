/*
 * Moves a playhead over numbered frames, driven by frameTick() or by the goto methods. Both routes
 * end in enterFrame(), which stores the frame, updates child visibility, then runs the
 * frameEntered() hook, the frame's script and the "frame" listeners. That foreign code may destroy
 * the clip, so an alive token is checked before members are touched again.
 */
#include "runtime/display/MovieClip.h"

#include <algorithm>
#include <exception>

#include "runtime/trace/Trace.h"

namespace rt {

void MovieClip::setTotalFrames(int n) {
  totalFrames_ = std::max(1, n);
  // Shrinking to 3 frames while on frame 5 enters frame 3, with its script and event; the playing
  // state stays.
  if (currentFrame_ > totalFrames_) enterFrame(totalFrames_);
}

std::string MovieClip::currentLabel() const {
  // The map is sorted, so of several labels on one frame the alphabetically first is returned.
  for (const auto& [label, frame] : labels_)
    if (frame == currentFrame_) return label;
  return {};
}

void MovieClip::addFrameLabel(const std::string& label, int frame) { labels_[label] = frame; }

int MovieClip::frameOfLabel(const std::string& label) const {
  auto it = labels_.find(label);
  return it == labels_.end() ? 0 : it->second;
}

void MovieClip::play() {
  playing_ = true;
  requestFrames();
}

void MovieClip::stop() { playing_ = false; }

void MovieClip::gotoAndStop(int frame) {
  playing_ = false;
  enterFrame(clampFrame(frame));
}

void MovieClip::gotoAndStop(const std::string& label) {
  // An unknown label yields 0, so the call does nothing and a playing clip keeps playing.
  if (int f = frameOfLabel(label)) gotoAndStop(f);
}

void MovieClip::gotoAndPlay(int frame) {
  play();  // first, so that the frame's script may stop the clip
  enterFrame(clampFrame(frame));
}

void MovieClip::gotoAndPlay(const std::string& label) {
  if (int f = frameOfLabel(label)) gotoAndPlay(f);
}

// On the last frame this enters the same frame again, so its script runs once more.
void MovieClip::nextFrame() { gotoAndStop(std::min(currentFrame_ + 1, totalFrames_)); }
void MovieClip::prevFrame() { gotoAndStop(std::max(currentFrame_ - 1, 1)); }

void MovieClip::addFrameScript(int frame, std::function<void()> script) {
  if (script)
    scripts_[frame] = std::move(script);
  else
    scripts_.erase(frame);
}

void MovieClip::assignToFrame(const std::shared_ptr<DisplayObject>& child, int frame) {
  frameChildren_.emplace_back(child, frame);
  child->setVisible(frame == currentFrame_);
}

int MovieClip::clampFrame(int frame) const { return std::clamp(frame, 1, totalFrames_); }

void MovieClip::frameEntered(int) {}

void MovieClip::enterFrame(int frame) {
  currentFrame_ = frame;
  // Children are held weakly; entries whose child is gone are dropped on each frame change.
  std::erase_if(frameChildren_, [](const auto& fc) { return fc.first.expired(); });
  for (const auto& [child, f] : frameChildren_)
    if (auto c = child.lock()) c->setVisible(f == frame);
  invalidate();
  auto alive = aliveToken();
  // A failing script is traced like a failing listener; the clip and the frame go on.
  try {
    frameEntered(frame);
    if (!*alive) return;
    if (auto it = scripts_.find(frame); it != scripts_.end()) {
      // Running a copy keeps the function alive even if the script replaces or removes its own
      // entry.
      auto script = it->second;  // the script may replace itself
      script();
    }
  } catch (const std::exception& e) {
    trace("error in frame ", frame, " of '", name(), "': ", e.what());
  }
  if (!*alive) return;
  if (hasEventListener("frame")) {
    // The qualified call keeps the event on this object, without the display list's capture and
    // bubbling.
    Event e("frame", {{"frame", frame}});
    EventDispatcher::dispatchEvent(e);
  }
}

bool MovieClip::frameTick() {
  auto alive = aliveToken();
  if (playing_ && totalFrames_ > 1) {
    enterFrame(currentFrame_ >= totalFrames_ ? 1 : currentFrame_ + 1);
    if (!*alive) return false;
  }
  bool listening = DisplayObject::frameTick();
  if (!*alive) return false;
  // Read after the frame was entered, so a script that stopped the clip already counts.
  return playing_ || listening;
}

}  // namespace rt
