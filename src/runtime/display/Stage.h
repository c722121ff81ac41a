#pragma once
#include <cstdint>
#include <memory>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/StageQuality.h"

namespace rt {

// The root of everything shown. The host sizes it, feeds it pointer and key input in stage
// pixels and draws it when revision() moved. Pointer input follows a single finger: over and
// out are only reported while it is down, and the release goes to whatever is under it (and
// bubbles to the stage even when that is nothing but the stage).
class Stage : public DisplayObjectContainer {
 public:
  Stage(int width, int height);

  int stageWidth() const { return width_; }
  int stageHeight() const { return height_; }
  void setSize(int width, int height);
  StageQuality quality() const { return quality_; }
  void setQuality(StageQuality q);
  double frameRate() const;
  // Background behind everything, 0xRRGGBB.
  std::uint32_t color() const { return color_; }
  void setColor(std::uint32_t rgb);

  static constexpr const char* FOCUS_IN = "focusIn";
  static constexpr const char* FOCUS_OUT = "focusOut";
  // Key events go to the focused object while it is on the stage, else to the stage. A change
  // of focus tells the object that loses it ("focusOut"), then the one that gains it ("focusIn").
  void setFocus(const std::shared_ptr<DisplayObject>& object);
  std::shared_ptr<DisplayObject> focus() const;

  // Input, in stage pixels.
  void pointerDown(double x, double y);
  void pointerMove(double x, double y);
  void pointerUp(double x, double y);
  void pointerWheel(double x, double y, int delta);
  // Answers whether a listener prevented the default action (for the back key: quitting).
  bool keyDown(std::uint32_t keyCode);
  bool keyUp(std::uint32_t keyCode);
  bool isPointerDown() const { return pressed_; }
  // Where the finger was last seen, in stage pixels.
  double mouseX() const { return mouseX_; }
  double mouseY() const { return mouseY_; }

  // The object that would receive a press at this point (the stage itself when nothing else).
  DisplayObject* hitTarget(double x, double y);

  // Draws the whole stage onto cr (which should be cleared first) at the stage quality.
  void renderStage(cairo_t* cr);

 private:
  std::shared_ptr<DisplayObject> targetAt(double x, double y);
  void send(const std::shared_ptr<DisplayObject>& target, const char* type, double x, double y,
            DisplayObject* related = nullptr, int delta = 0);
  void moveOverTo(const std::shared_ptr<DisplayObject>& target, double x, double y);
  bool sendKey(const char* type, std::uint32_t keyCode);

  int width_, height_;
  StageQuality quality_ = StageQuality::High;
  std::uint32_t color_ = 0xFFFFFF;
  std::weak_ptr<DisplayObject> focus_;
  bool pressed_ = false;
  double mouseX_ = 0, mouseY_ = 0;
  std::weak_ptr<DisplayObject> pressTarget_;
  std::weak_ptr<DisplayObject> overTarget_;
};

}  // namespace rt
