/*
 * Places, draws, hit-tests and dispatches events for one node of a display tree. Drawing goes from
 * render() to renderWithEffects(), which picks direct drawing, a temporary group or the cached
 * bitmap of paintCached(); the last two end in paintThroughMask(). Changes travel upwards as
 * revision numbers, and the cache is redone when its stored revision differs. A mask and its owner
 * point at each other, so a change to the mask also reaches the owner.
 */
#include "runtime/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/FrameTicker.h"
#include "runtime/display/Stage.h"

namespace rt {
namespace {
constexpr double kPi = 3.14159265358979323846;
// Longest cache side in device pixels; at 4 bytes a pixel a full square takes 64 MiB.
constexpr int kMaxCacheSide = 4096;

// Exact comparison that leaves out the translation, which paintCached checks separately.
bool sameLinear(const cairo_matrix_t& a, const cairo_matrix_t& b) {
  return a.xx == b.xx && a.yx == b.yx && a.xy == b.xy && a.yy == b.yy;
}
}  // namespace

// The filtered (and colour-transformed) look of the subtree, in device pixels, reused while the
// subtree's revision, the linear part of the transform, the sub-pixel offset and the quality stay.
struct DisplayObject::FilterCache {
  ~FilterCache() {
    if (surface) cairo_surface_destroy(surface);
  }
  cairo_surface_t* surface = nullptr;
  std::uint64_t revision = 0;
  cairo_matrix_t linear{};
  double fracX = 0, fracY = 0;
  StageQuality quality = StageQuality::High;
  // Kept because render() bakes the colour transform into the cache and renderUntransformed() does
  // not.
  bool withColor = false;
  int originX = 0, originY = 0;  // device position of the surface, before the whole-pixel offset
};

DisplayObject::DisplayObject() { ++live_; }

DisplayObject::~DisplayObject() {
  --live_;
  if (wantsFrames_) FrameTicker::unsubscribe(this);
  // The mask may outlive its owner, so its raw back pointer is cleared. The reverse needs no care,
  // since the owner holds the mask through a shared_ptr.
  if (mask_) mask_->maskOwner_ = nullptr;
}

void DisplayObject::setX(double v) {
  if (v != x_) x_ = v, transformChanged();
}
void DisplayObject::setY(double v) {
  if (v != y_) y_ = v, transformChanged();
}
void DisplayObject::setScaleX(double v) {
  if (v != scaleX_) scaleX_ = v, transformChanged();
}
void DisplayObject::setScaleY(double v) {
  if (v != scaleY_) scaleY_ = v, transformChanged();
}
void DisplayObject::setRotation(double degrees) {
  // fmod leaves a value between -360 and 360, and one more turn brings it into range: 270 becomes
  // -90 and -270 becomes 90.
  double r = std::fmod(degrees, 360.0);
  if (r > 180) r -= 360;
  if (r < -180) r += 360;
  if (r != rotation_) rotation_ = r, transformChanged();
}
// Alpha is applied when the finished content is painted, so a fade needs the parent redrawn but
// leaves this object's own cache valid.
void DisplayObject::setAlpha(double v) {
  v = std::clamp(v, 0.0, 1.0);
  if (v != alpha_) alpha_ = v, transformChanged();
}
void DisplayObject::setVisible(bool v) {
  if (v != visible_) visible_ = v, transformChanged();
}

// Measures the upright box after scaling and rotation, so a 100 x 50 box turned by 90 degrees has
// width 50.
double DisplayObject::width() const { return contentBounds(transformMatrix()).width; }
double DisplayObject::height() const { return contentBounds(transformMatrix()).height; }

void DisplayObject::setWidth(double w) {
  // Measured without the object's own scale: content 50 wide set to 100 gets scaleX 2. Empty
  // content has no usable ratio and keeps its scale.
  double local = contentBounds(Matrix()).width;
  if (local > 0) setScaleX(w / local);
}
void DisplayObject::setHeight(double h) {
  double local = contentBounds(Matrix()).height;
  if (local > 0) setScaleY(h / local);
}

void DisplayObject::setColorTransform(const ColorTransform& ct) {
  if (ct == colorTransform_) return;
  colorTransform_ = ct;
  // The colour transform is baked into the cache, so unlike a move this must raise the object's
  // own revision.
  invalidate();
}

void DisplayObject::setFilters(const std::vector<std::shared_ptr<BitmapFilter>>& filters) {
  filters_.clear();
  for (const auto& f : filters)
    if (f) filters_.push_back(f->clone());
  // The cache serves both filters and cacheAsBitmap, so it is freed once neither needs it.
  if (filters_.empty() && !cacheAsBitmap_) cache_.reset();
  invalidate();
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
  if (mask == mask_) return;
  if (mask_) mask_->maskOwner_ = nullptr;
  mask_ = std::move(mask);
  if (mask_) {
    // A mask serves one owner at a time. The former owner must let go before the new back pointer
    // is set, because its setMask(nullptr) clears maskOwner_.
    if (mask_->maskOwner_) mask_->maskOwner_->setMask(nullptr);
    mask_->maskOwner_ = this;
  }
  invalidate();
}

void DisplayObject::setCacheAsBitmap(bool v) {
  if (v == cacheAsBitmap_) return;
  cacheAsBitmap_ = v;
  if (!v && filters_.empty()) cache_.reset();
  invalidate();
}

Stage* DisplayObject::stage() const {
  const DisplayObject* top = this;
  while (top->parent_) top = top->parent_;
  // Null when the topmost ancestor is not a Stage, as in a detached subtree.
  return dynamic_cast<Stage*>(const_cast<DisplayObject*>(top));
}

DisplayObject* DisplayObject::root() {
  DisplayObject* top = this;
  while (top->parent_) top = top->parent_;
  return top;
}

Matrix DisplayObject::transformMatrix() const {
  Matrix m;
  m.scale(scaleX_, scaleY_).rotate(rotation_ * kPi / 180.0).translate(x_, y_);
  return m;
}

void DisplayObject::setTransformMatrix(const Matrix& m) {
  // Decomposed as scale, then rotation, then translation (no skew).
  double sx = std::hypot(m.a(), m.b());
  double rot = std::atan2(m.b(), m.a());
  double det = m.a() * m.d() - m.b() * m.c();
  // A mirrored matrix has a negative determinant, and the sign goes to scaleY since sx cannot be
  // negative. For a = 0, b = 2, c = -3, d = 0: sx = 2, the rotation is 90 degrees, det = 6 and sy
  // = 3.
  double sy = sx != 0 ? det / sx : std::hypot(m.c(), m.d());
  x_ = m.tx(), y_ = m.ty(), scaleX_ = sx, scaleY_ = sy;
  rotation_ = rot * 180.0 / kPi;
  transformChanged();
}

// Includes the topmost ancestor's own transform.
Matrix DisplayObject::concatenatedMatrix() const {
  Matrix m = transformMatrix();
  for (const DisplayObject* p = parent_; p; p = p->parent_) m.concat(p->transformMatrix());
  return m;
}

Point DisplayObject::localToGlobal(Point p) const { return concatenatedMatrix().transformPoint(p); }
Point DisplayObject::globalToLocal(Point p) const { return concatenatedMatrix().inverted().transformPoint(p); }

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
  if (!targetSpace || targetSpace == this) return contentBounds(Matrix());
  Matrix m = concatenatedMatrix();
  // Goes up to the root and down into targetSpace, so both objects must share a root for the
  // answer to mean anything.
  m.concat(targetSpace->concatenatedMatrix().inverted());
  return contentBounds(m);
}

bool DisplayObject::hitTestPoint(double globalX, double globalY, bool shapeFlag) const {
  // The box test ignores masks and also hits the empty corners of a rotated object; the shape test
  // below respects masks.
  if (!shapeFlag) return contentBounds(concatenatedMatrix()).contains(globalX, globalY);
  Point l = globalToLocal({globalX, globalY});
  return hitTestContent(l.x, l.y);
}

void DisplayObject::renderSelf(cairo_t*, const RenderState&) {}
Rectangle DisplayObject::selfBounds() const { return {}; }
bool DisplayObject::hitTestSelf(double localX, double localY) const { return selfBounds().contains(localX, localY); }

void DisplayObject::renderContent(cairo_t* cr, const RenderState& state) { renderSelf(cr, state); }

// Covers the object's own content alone; a subclass that draws children must override this
// together with renderContent and hitTestContent.
Rectangle DisplayObject::contentBounds(const Matrix& toTarget) const { return toTarget.transformRect(selfBounds()); }

bool DisplayObject::maskAllows(double localX, double localY) const {
  if (!mask_) return true;
  // The mask may sit elsewhere in the tree, so the point travels through global space into the
  // mask's own space.
  Point g = concatenatedMatrix().transformPoint({localX, localY});
  Point m = mask_->globalToLocal(g);
  return mask_->hitTestContent(m.x, m.y);
}

bool DisplayObject::hitTestContent(double localX, double localY) const {
  return maskAllows(localX, localY) && hitTestSelf(localX, localY);
}

// Raises the revision here and on the ancestors, whose caches contain this object's look. Where
// one of them is a mask, its owner's chain is raised too. A node may be raised twice, which is
// harmless because caches test for equality.
void DisplayObject::invalidate() {
  for (DisplayObject* o = this; o; o = o->parent_) {
    ++o->revision_;
    if (o->maskOwner_) o->maskOwner_->invalidate();
  }
}

// Leaves the object's own revision alone, because its content looks the same in local space. That
// lets a cached object move by whole pixels without being drawn again.
void DisplayObject::transformChanged() {
  if (parent_) parent_->invalidate();
  if (maskOwner_) maskOwner_->invalidate();
}

void DisplayObject::requestFrames() {
  if (wantsFrames_) return;
  wantsFrames_ = true;
  FrameTicker::subscribe(this);
}

ListenerId DisplayObject::addEventListener(const std::string& type, Listener listener, bool useCapture) {
  ListenerId id = EventDispatcher::addEventListener(type, std::move(listener), useCapture);
  // Subscribing happens here, and frameTick() answers false once the listeners are gone.
  if (type == "enterFrame") requestFrames();
  return id;
}

bool DisplayObject::frameTick() {
  if (!hasEventListener("enterFrame")) return false;
  Event e("enterFrame");
  // Calls the base version directly, so the capture and bubble walk through the ancestors is
  // skipped.
  EventDispatcher::dispatchEvent(e);
  return true;  // asked again next frame; an object without listeners then drops out
}

bool DisplayObject::dispatchEvent(Event& event) {
  // A target that is already set is kept.
  if (!event.target) event.target = this;
  // Hold the path alive where it is shared (a listener may remove, and so free, any object on
  // it) and check each node's token before calling it.
  struct Node {
    DisplayObject* object;
    std::shared_ptr<DisplayObject> keep;
    std::shared_ptr<const bool> alive;
  };
  std::vector<Node> path;
  // The route is fixed before a listener runs, so later changes to the tree do not alter it.
  // lock() gives null for an object not owned by a shared_ptr, which is why the alive token is
  // needed as well.
  for (DisplayObject* p = parent_; p; p = p->parent_) path.push_back({p, p->weak_from_this().lock(), p->aliveToken()});
  auto self = weak_from_this().lock();
  auto selfAlive = aliveToken();

  // The path runs from parent to root, so capture walks it backwards. For a leaf in a box on a
  // stage the order is stage, box, leaf, then box, stage when bubbling.
  for (auto it = path.rbegin(); it != path.rend(); ++it) {
    if (!*it->alive) continue;
    event.phase = EventPhase::Capturing;
    it->object->invokeListeners(event, true);
    if (event.propagationStopped) return true;
  }
  if (*selfAlive) {
    event.phase = EventPhase::AtTarget;
    invokeListeners(event, false);
    if (event.propagationStopped) return true;
  }
  if (!event.bubbles) return true;
  for (Node& node : path) {
    if (!*node.alive) continue;
    event.phase = EventPhase::Bubbling;
    node.object->invokeListeners(event, false);
    if (event.propagationStopped) break;
  }
  return true;
}

// ---- rendering ----

void DisplayObject::render(cairo_t* cr, const RenderState& state) {
  // A mask is skipped in the normal pass and drawn by its owner through renderMaskPattern().
  if (!visible_ || maskOwner_) return;
  const Matrix m = transformMatrix();
  // Cairo puts a context into a lasting error state when given a matrix that cannot be inverted,
  // which would stop all later drawing on it.
  if (!m.isInvertible()) return;  // scaled to nothing
  cairo_save(cr);
  cairo_transform(cr, &m.cairo());
  renderWithEffects(cr, state, alpha_, true);
  cairo_restore(cr);
}

void DisplayObject::renderUntransformed(cairo_t* cr, const RenderState& state) {
  cairo_save(cr);
  renderWithEffects(cr, state, 1.0, false);
  cairo_restore(cr);
}

bool DisplayObject::needsEffects(double alpha) const {
  if (cacheAsBitmap_ || !filters_.empty() || mask_) return true;
  // Applying alpha piece by piece would let overlapping parts show through each other: two layers
  // at 0.5 cover 0.75 where they overlap. Direct drawing is therefore kept for content that
  // handles alpha itself and has no drawn children.
  return alpha < 1 && !(rendersAlpha() && !hasDrawnChildren());
}

void DisplayObject::renderWithEffects(cairo_t* cr, const RenderState& state, double alpha, bool applyColor) {
  if (alpha <= 0) return;  // still takes hits, but draws nothing
  const bool color = applyColor && !colorTransform_.isIdentity();
  RenderState inner = state;
  // Content inside a group or cache is drawn at full strength, as alpha is applied once to the
  // finished result.
  inner.alpha = 1;
  if (!color && !needsEffects(alpha)) {
    inner.alpha = alpha;
    renderContent(cr, inner);
    return;
  }
  if (cacheAsBitmap_ || !filters_.empty()) {
    paintCached(cr, state, alpha, color);
    return;
  }
  cairo_matrix_t ctm;
  cairo_get_matrix(cr, &ctm);
  Rectangle dev = contentBounds(Matrix::fromCairo(ctm));
  if (dev.isEmpty()) return;
  cairo_save(cr);
  // Keep the group as small as the content: an unclipped group is as large as the target.
  cairo_identity_matrix(cr);
  // Leaves at least a pixel of margin on each side for anti-aliased edges. Content from 10.6 with
  // width 5.2 ends at 15.8, and the clip runs from 9 to 18.
  cairo_rectangle(cr, std::floor(dev.x) - 1, std::floor(dev.y) - 1, std::ceil(dev.width) + 3, std::ceil(dev.height) + 3);
  cairo_clip(cr);
  // The clip stays fixed in device space, while the content needs its own transform back.
  cairo_set_matrix(cr, &ctm);
  cairo_push_group(cr);
  renderContent(cr, inner);
  cairo_pattern_t* content = cairo_pop_group(cr);
  if (color) {
    cairo_surface_t* group = nullptr;
    cairo_pattern_get_surface(content, &group);
    // The group may not be an image surface, so it is mapped to reach its pixels; unmapping writes
    // the changes back.
    cairo_surface_t* image = cairo_surface_map_to_image(group, nullptr);
    colorTransform_.applyToSurface(image);
    cairo_surface_unmap_image(group, image);
  }
  paintThroughMask(cr, content, inner, alpha);
  cairo_pattern_destroy(content);
  cairo_restore(cr);
}

cairo_pattern_t* DisplayObject::renderMaskPattern(cairo_t* cr, const RenderState& state) {
  // The mask keeps its own place relative to this object, wherever both stand.
  Matrix rel = mask_->concatenatedMatrix();
  // Maps the mask's local space to global and then into this object's space, which is the current
  // space of cr.
  rel.concat(concatenatedMatrix().inverted());
  cairo_push_group(cr);
  if (rel.isInvertible()) {  // a mask scaled to nothing shows nothing
    cairo_transform(cr, &rel.cairo());
    // Calls renderContent directly, so the mask's own alpha, filters, colour transform and visible
    // flag play no part.
    mask_->renderContent(cr, state);
  }
  // Popping also restores the state saved by the push, which undoes the transform by rel.
  return cairo_pop_group(cr);
}

// The caller keeps ownership of content.
void DisplayObject::paintThroughMask(cairo_t* cr, cairo_pattern_t* content, const RenderState& state, double alpha) {
  cairo_pattern_t* maskPattern = mask_ ? renderMaskPattern(cr, state) : nullptr;
  if (!maskPattern) {
    cairo_set_source(cr, content);
    cairo_paint_with_alpha(cr, alpha);
    return;
  }
  // cairo_mask takes no alpha, so the masked result is collected in a group and faded as a whole.
  if (alpha < 1) cairo_push_group(cr);
  cairo_set_source(cr, content);
  cairo_mask(cr, maskPattern);
  if (alpha < 1) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
  }
  cairo_pattern_destroy(maskPattern);
}

void DisplayObject::paintCached(cairo_t* cr, const RenderState& state, double alpha, bool applyColor) {
  cairo_matrix_t ctm;
  cairo_get_matrix(cr, &ctm);
  // Splits the position into whole pixels and a fraction from 0 up to 1: 10.25 gives 10 and 0.25,
  // and -0.75 gives -1 and 0.25. The cache depends on the fraction alone.
  const double wholeX = std::floor(ctm.x0), wholeY = std::floor(ctm.y0);
  cairo_matrix_t local = ctm;
  local.x0 -= wholeX;
  local.y0 -= wholeY;
  // The cached region in device pixels (less the whole-pixel offset), with room for the filters.
  Rectangle dev = contentBounds(Matrix::fromCairo(local));
  if (dev.isEmpty()) return;
  FilterPadding pad;
  // Paddings add up because a filter works on the already spread output of the one before it.
  for (const auto& f : filters_) pad += f->padding();
  int x0 = static_cast<int>(std::floor(dev.x)) - pad.left, y0 = static_cast<int>(std::floor(dev.y)) - pad.top;
  int x1 = static_cast<int>(std::ceil(dev.right())) + pad.right;
  int y1 = static_cast<int>(std::ceil(dev.bottom())) + pad.bottom;
  if (x1 - x0 > kMaxCacheSide || y1 - y0 > kMaxCacheSide) {
    // Too large to keep whole (a long list): keep what the clip shows, plus the filters' reach.
    double cx0, cy0, cx1, cy1;
    cairo_save(cr);
    // Clip extents come back in user space, so the identity matrix makes them device pixels.
    cairo_identity_matrix(cr);
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    cairo_restore(cr);
    // Once the clip sets an edge, the origin shifts as the content scrolls, and the cache is then
    // redone even for whole-pixel moves.
    x0 = std::max(x0, static_cast<int>(std::floor(cx0 - wholeX)) - pad.left - pad.right);
    y0 = std::max(y0, static_cast<int>(std::floor(cy0 - wholeY)) - pad.top - pad.bottom);
    x1 = std::min({x1, static_cast<int>(std::ceil(cx1 - wholeX)) + pad.left + pad.right, x0 + kMaxCacheSide});
    y1 = std::min({y1, static_cast<int>(std::ceil(cy1 - wholeY)) + pad.top + pad.bottom, y0 + kMaxCacheSide});
    if (x1 <= x0 || y1 <= y0) return;
  }
  if (!cache_) cache_ = std::make_unique<FilterCache>();
  FilterCache& c = *cache_;
  // Origin and size are compared too, since the clip can change them while the content stays the
  // same.
  const bool fresh = c.surface && c.revision == revision_ && sameLinear(c.linear, local) &&
                     std::abs(c.fracX - local.x0) < 1e-6 && std::abs(c.fracY - local.y0) < 1e-6 &&
                     c.quality == state.quality && c.withColor == applyColor && c.originX == x0 &&
                     c.originY == y0 && cairo_image_surface_get_width(c.surface) == x1 - x0 &&
                     cairo_image_surface_get_height(c.surface) == y1 - y0;
  if (!fresh) {
    if (c.surface) cairo_surface_destroy(c.surface);
    c.revision = revision_, c.linear = local, c.fracX = local.x0, c.fracY = local.y0;
    c.quality = state.quality, c.withColor = applyColor;
    c.originX = x0, c.originY = y0;
    c.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, x1 - x0, y1 - y0);
    cairo_t* sub = cairo_create(c.surface);
    cairo_translate(sub, -c.originX, -c.originY);
    // A local point goes through the fractional transform first and is then shifted by the origin,
    // so the region's top left corner lands on pixel 0, 0.
    cairo_transform(sub, &local);
    RenderState inner = state;
    inner.alpha = 1;
    renderContent(sub, inner);
    cairo_destroy(sub);
    cairo_surface_flush(c.surface);
    // Filters see the original colours, and the colour transform then also affects what they
    // added, such as a blurred edge.
    for (const auto& f : filters_) f->apply(c.surface);
    if (applyColor) colorTransform_.applyToSurface(c.surface);
    cairo_surface_mark_dirty(c.surface);
  }
  if (!c.surface) return;
  // Pattern space is the cache's pixels: user -> device -> minus the cache's device origin.
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(c.surface);
  cairo_matrix_t toPixels = ctm, shift;
  // With ctm.x0 = 110.25 and originX = -4 the shift is -106, so local 0 lands on cache pixel 4.25,
  // just where the drawing above put it.
  cairo_matrix_init_translate(&shift, -(wholeX + c.originX), -(wholeY + c.originY));
  cairo_matrix_multiply(&toPixels, &ctm, &shift);
  cairo_pattern_set_matrix(pattern, &toPixels);
  // An unscaled, unturned cache on whole pixels can be copied pixel for pixel, so no filtering is
  // needed.
  const bool aligned = sameLinear(ctm, cairo_matrix_t{1, 0, 0, 1, 0, 0}) && local.x0 == 0 && local.y0 == 0;
  cairo_pattern_set_filter(pattern, aligned ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
  RenderState inner = state;
  inner.alpha = 1;
  // Keeps the source pattern set by paintThroughMask from staying on the caller's context.
  cairo_save(cr);
  paintThroughMask(cr, pattern, inner, alpha);
  cairo_restore(cr);
  cairo_pattern_destroy(pattern);
}

}  // namespace rt
