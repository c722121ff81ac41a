#pragma once
#include <initializer_list>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

namespace lexmoor {

// One point of a chart: its coordinates (value[0] is x, value[1] is y) and extra information
// ("url", "target", "stackedValueY").
class DataPoint {
 public:
  DataPoint(std::initializer_list<double> values) : value(values) {}
  explicit DataPoint(std::vector<double> values) : value(std::move(values)) {}

  std::vector<double> value;

  const nlohmann::json& additionalInfo() const { return additionalInfo_; }
  nlohmann::json& additionalInfo() { return additionalInfo_; }
  void setAdditionalInfo(nlohmann::json info) { additionalInfo_ = std::move(info); }

  double x() const { return value.size() > 0 ? value[0] : 0; }
  double y() const { return value.size() > 1 ? value[1] : 0; }

 private:
  nlohmann::json additionalInfo_ = nlohmann::json::object();
};

using DataPoints = std::vector<std::shared_ptr<DataPoint>>;

}  // namespace lexmoor
