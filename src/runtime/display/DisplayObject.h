#pragma once
#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/BitmapFilter.h"
#include "runtime/display/ColorTransform.h"
#include "runtime/display/Matrix.h"
#include "runtime/display/Point.h"
#include "runtime/display/Rectangle.h"
#include "runtime/display/RenderState.h"
#include "runtime/events/EventDispatcher.h"

namespace rt {

class DisplayObjectContainer;
class Stage;

// A node of the retained display tree. Always own display objects through std::shared_ptr
// (std::make_shared); the parent pointer is non-owning and cleared when the parent lets go.
//
// To make a new kind of display object, derive from DisplayObject (or Sprite / MovieClip to have
// children) and override, all in the object's own local coordinates:
//   renderSelf(cr, state)   draw the object's own content; the transform, alpha, colour
//                           transform, mask, filters and caching are already handled around it.
//                           Honour state.quality (state.antialias()) for vector work.
//   selfBounds()            the box of that content; drives getBounds, width/height and filters.
//   hitTestSelf(x, y)       whether a point hits the content (default: inside selfBounds()).
//   rendersAlpha()          return true only if renderSelf multiplies state.alpha into its paint;
//                           otherwise a partly transparent object is drawn through a group.
// Call invalidate() whenever what renderSelf draws or selfBounds answers changes, so that cached
// filters are redone and the host knows to redraw.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject();
  ~DisplayObject() override;
  // How many display objects exist right now: leak checks.
  static std::size_t liveCount() { return live_; }

  // Properties
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  double x() const { return x_; }
  double y() const { return y_; }
  void setX(double v);
  void setY(double v);
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  void setScaleX(double v);
  void setScaleY(double v);
  double rotation() const { return rotation_; }  // degrees, kept in -180..180
  void setRotation(double degrees);
  double alpha() const { return alpha_; }
  void setAlpha(double v);
  bool visible() const { return visible_; }
  void setVisible(bool v);
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool v) { mouseEnabled_ = v; }

  // Size of the bounds in the parent's space; setting one changes the scale.
  double width() const;
  double height() const;
  void setWidth(double w);
  void setHeight(double h);

  const ColorTransform& colorTransform() const { return colorTransform_; }
  void setColorTransform(const ColorTransform& ct);
  // Copies of the filters are kept, applied in order.
  void setFilters(const std::vector<std::shared_ptr<BitmapFilter>>& filters);
  void clearFilters() { setFilters({}); }
  const std::vector<std::shared_ptr<const BitmapFilter>>& filters() const { return filters_; }
  // The mask clips this object (and its hits) to the mask's shape; the mask itself is not drawn.
  void setMask(std::shared_ptr<DisplayObject> mask);
  const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
  // Keeps the rendered look in a bitmap while nothing in the subtree changes (always so with filters).
  void setCacheAsBitmap(bool v);
  bool cacheAsBitmap() const { return cacheAsBitmap_; }

  // Tree
  DisplayObjectContainer* parent() const { return parent_; }
  Stage* stage() const;  // null when not on the stage
  DisplayObject* root();  // the topmost ancestor (the object itself without parent)

  // Geometry. "Global" is the stage's (root's) space.
  Matrix transformMatrix() const;  // local to parent
  void setTransformMatrix(const Matrix& m);
  Matrix concatenatedMatrix() const;  // local to root
  Point localToGlobal(Point p) const;
  Point globalToLocal(Point p) const;
  // Bounds of the object and its children in targetSpace (null: this object's own space).
  Rectangle getBounds(const DisplayObject* targetSpace) const;
  // shapeFlag false tests the bounding box, true the drawn shape (children included).
  bool hitTestPoint(double globalX, double globalY, bool shapeFlag = false) const;

  // Rendering
  void render(cairo_t* cr, const RenderState& state);
  // Draws without this object's own transform, alpha, colour transform and visibility, as
  // drawing an object into a bitmap does; filters and mask still apply.
  void renderUntransformed(cairo_t* cr, const RenderState& state);
  void invalidate();
  // Grows whenever anything in the subtree changes that alters how it looks.
  std::uint64_t revision() const { return revision_; }

  // Event flow: capture from the root down, at target, bubble up (when the event bubbles).
  using EventDispatcher::dispatchEvent;
  bool dispatchEvent(Event& event) override;
  ListenerId addEventListener(const std::string& type, Listener listener, bool useCapture = false) override;

  // Called once per frame while the object asked for frames; answers whether it still wants them.
  virtual bool frameTick();

  // Subclass hooks (see the class comment).
  virtual void renderSelf(cairo_t* cr, const RenderState& state);
  virtual Rectangle selfBounds() const;
  virtual bool hitTestSelf(double localX, double localY) const;
  virtual bool rendersAlpha() const { return false; }
  virtual bool hasDrawnChildren() const { return false; }
  // Whether the object can be the target of pointer events itself (shapes and bitmaps cannot).
  virtual bool isInteractive() const { return true; }

  // Draws the object's own content and its children, in local space, with no effects.
  virtual void renderContent(cairo_t* cr, const RenderState& state);
  // Bounds of the content and children transformed by toTarget.
  virtual Rectangle contentBounds(const Matrix& toTarget) const;
  // Whether a point in local space hits the drawn content (children included); masks respected.
  virtual bool hitTestContent(double localX, double localY) const;

  bool isMask() const { return maskOwner_ != nullptr; }
  // Whether the mask (if any) lets a point in local space through.
  bool maskAllows(double localX, double localY) const;

 protected:
  void requestFrames();
  void transformChanged();

 private:
  friend class DisplayObjectContainer;
  friend class FrameTicker;
  struct FilterCache;

  void renderWithEffects(cairo_t* cr, const RenderState& state, double alpha, bool applyColor);
  bool needsEffects(double alpha) const;
  cairo_pattern_t* renderMaskPattern(cairo_t* cr, const RenderState& state);
  void paintCached(cairo_t* cr, const RenderState& state, double alpha, bool applyColor);
  void paintThroughMask(cairo_t* cr, cairo_pattern_t* content, const RenderState& state, double alpha);

  std::string name_;
  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true;
  bool mouseEnabled_ = true;
  bool cacheAsBitmap_ = false;
  bool wantsFrames_ = false;
 protected:
  bool onStage_ = false;  // the stage sets its own; containers keep their children's in step

 private:
  ColorTransform colorTransform_;
  std::vector<std::shared_ptr<const BitmapFilter>> filters_;
  std::shared_ptr<DisplayObject> mask_;
  DisplayObject* maskOwner_ = nullptr;
  DisplayObjectContainer* parent_ = nullptr;
  std::uint64_t revision_ = 1;
  std::unique_ptr<FilterCache> cache_;
  static inline std::size_t live_ = 0;
};

}  // namespace rt
