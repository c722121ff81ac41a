#pragma once
#include <memory>

#include <cairo.h>

#include "runtime/events/EventDispatcher.h"
#include "runtime/net/URLLoader.h"

namespace rt {

// Loads a remote picture (PNG, JPEG, GIF: the first frame) into a Cairo image surface.
// "complete" follows every answer; content() is then the picture, or null when the answer was
// something else. Transport failures dispatch the URLLoader's error events.
class Loader : public EventDispatcher {
 public:
  static constexpr const char* COMPLETE = "complete";

  Loader();
  void load(const URLRequest& request);
  void close() { loader_.close(); }
  // Pictures of more pixels are refused (content() null) before they are decoded; 0: no limit.
  void setMaxPixels(std::size_t pixels) { maxPixels_ = pixels; }

  std::shared_ptr<cairo_surface_t> content() const { return content_; }

  // Also for pictures that are already at hand.
  static std::shared_ptr<cairo_surface_t> decode(const std::string& bytes, std::size_t maxPixels = 0);

 private:
  URLLoader loader_;
  std::shared_ptr<cairo_surface_t> content_;
  std::size_t maxPixels_ = 0;
};

}  // namespace rt
