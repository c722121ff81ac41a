/*
 * Paints the stage into one cached Cairo surface, reused until the stage's size or revision
 * changes, and can save that surface as a PNG.
 */
#include "runtime/host/StageRenderer.h"

#include "runtime/display/Stage.h"

namespace rt {

StageRenderer::~StageRenderer() {
  if (surface_) cairo_surface_destroy(surface_);
}

bool StageRenderer::update(Stage& stage) {
  const int w = stage.stageWidth(), h = stage.stageHeight();
  // An image surface has a fixed size, so a new stage size drops it, which forces a redraw even at
  // an unchanged revision.
  if (surface_ && (cairo_image_surface_get_width(surface_) != w || cairo_image_surface_get_height(surface_) != h)) {
    cairo_surface_destroy(surface_);
    surface_ = nullptr;
  }
  if (surface_ && drawnRevision_ == stage.revision()) return false;
  if (!surface_) surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(surface_);
  const std::uint32_t c = stage.color();
  cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
  cairo_paint(cr);
  stage.renderStage(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface_);
  // Read after rendering, so a revision raised by the drawing itself does not cause another
  // redraw.
  drawnRevision_ = stage.revision();
  return true;
}

bool StageRenderer::writePng(const char* path) const {
  return surface_ && cairo_surface_write_to_png(surface_, path) == CAIRO_STATUS_SUCCESS;
}

}  // namespace rt
