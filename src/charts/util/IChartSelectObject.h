/*
 * Lets a chart handle its markers without knowing their class: it can attach data, measure
 * distances and switch the selection. ChartSelectObject supplies the shared state,
 * CommonChartSelectObject the distances and the selection effect.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace lexmoor {

class DataPoint;
class DataSequence;

// A marker that a chart places on one of its points and selects under the pointer.
class IChartSelectObject {
 public:
  virtual ~IChartSelectObject() = default;
  virtual const nlohmann::json& additionalInfo() const = 0;
  virtual void setAdditionalInfo(nlohmann::json info) = 0;
  virtual void setDataPoint(std::shared_ptr<DataPoint> point) = 0;
  virtual const std::shared_ptr<DataPoint>& dataPoint() const = 0;
  virtual double distanceX(double x) const = 0;
  virtual double distanceY(double y) const = 0;
  virtual double distanceZ(double z) const = 0;
  virtual const std::shared_ptr<DataSequence>& sequence() const = 0;
  virtual int sequenceIndex() const = 0;
  virtual std::uint32_t color() const = 0;
  virtual std::string name() const = 0;
  virtual void select() = 0;
  virtual void deSelect() = 0;
  // ChartSelectObject switches only its inner shape here, so the marker's own visibility flag
  // stays as it was.
  virtual void hide() = 0;
  virtual void show() = 0;
};

}  // namespace lexmoor
