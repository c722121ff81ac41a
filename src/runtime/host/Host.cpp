/*
 * Creates the stage that a host shares with its callers, and maps root coordinates to stage ones,
 * unchanged while the stage is empty.
 */
#include "runtime/host/Host.h"

namespace rt {

Host::Host(int width, int height) : stage_(std::make_shared<Stage>(width, height)) {}

Host::~Host() = default;

nlohmann::json Host::dump() const { return dump_ ? dump_() : nlohmann::json(); }

Point Host::designToStage(Point p) const {
  if (stage_->numChildren() == 0) return p;
  return stage_->getChildAt(0)->localToGlobal(p);
}

}  // namespace rt
