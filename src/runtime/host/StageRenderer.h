#pragma once
#include <cairo.h>

#include <cstdint>

namespace rt {

class Stage;

// Keeps an image of the stage and redraws it only when the stage changed since the last time.
class StageRenderer {
 public:
  StageRenderer() = default;
  ~StageRenderer();
  StageRenderer(const StageRenderer&) = delete;
  StageRenderer& operator=(const StageRenderer&) = delete;

  // Answers whether the image was redrawn.
  bool update(Stage& stage);
  cairo_surface_t* surface() const { return surface_; }
  bool writePng(const char* path) const;  // false on failure

 private:
  cairo_surface_t* surface_ = nullptr;
  std::uint64_t drawnRevision_ = 0;
};

}  // namespace rt
