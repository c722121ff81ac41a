/*
 * Holds what point markers share: their sequence, their data point and the mouse handling of an
 * optional link. Clicks and the hand cursor depend on both highlighted_, which subclasses change
 * in select and deSelect, and hasLink, which looks at the data point. The distance and selection
 * methods throw here, so a usable marker class has to override them.
 */
#include "charts/util/ChartSelectObject.h"

#include "charts/ChartError.h"
#include "charts/DataSequence.h"
#include "runtime/display/Mouse.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/net/NavigateToURL.h"

namespace lexmoor {
namespace {
// A missing key and a value that is not a string both give an empty string, which hasLink treats
// as no link.
std::string text(const nlohmann::json& info, const char* key) {
  auto it = info.find(key);
  return it != info.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

ChartSelectObject::ChartSelectObject(int index, std::shared_ptr<DataSequence> sequence)
    : series_(std::move(sequence)), seriesIndex_(index) {
  addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) {
    if (!highlighted_ || !hasLink()) return;
    rt::navigateToURL(text(dataPoint_->additionalInfo(), "url"), text(dataPoint_->additionalInfo(), "target"));
  });
  addEventListener(rt::MouseEvent::MOUSE_OVER, [this](rt::Event&) {
    if (highlighted_ && hasLink()) rt::Mouse::setCursor(rt::MouseCursor::Button);
  });
  // Leaves highlighted_ out of the test, so a marker deselected while the pointer is on it still
  // gives the cursor back.
  addEventListener(rt::MouseEvent::MOUSE_OUT, [this](rt::Event&) {
    if (hasLink()) rt::Mouse::setCursor(rt::MouseCursor::Auto);
  });
}

bool ChartSelectObject::hasLink() const {
  // Reads the data point's info, not the marker's own additionalInfo_; without a data point there
  // is no link.
  return dataPoint_ && !text(dataPoint_->additionalInfo(), "url").empty() &&
         !text(dataPoint_->additionalInfo(), "target").empty();
}

double ChartSelectObject::distanceX(double) const { throw ChartError("I have to be overwritten"); }
double ChartSelectObject::distanceY(double) const { throw ChartError("I have to be overwritten"); }
double ChartSelectObject::distanceZ(double) const { throw ChartError("I have to be overwritten"); }
void ChartSelectObject::select() { throw ChartError("I have to be overwritten"); }
void ChartSelectObject::deSelect() { throw ChartError("I have to be overwritten"); }

std::uint32_t ChartSelectObject::color() const { return series_->averageColor(); }
std::string ChartSelectObject::name() const { return series_->name(); }

}  // namespace lexmoor
