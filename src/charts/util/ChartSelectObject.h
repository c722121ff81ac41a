#pragma once
#include <memory>

#include "charts/util/IChartSelectObject.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace lexmoor {

// The base of the point markers: the sequence and point it stands for, and the link a click on
// it opens when its point carries both "url" and "target".
class ChartSelectObject : public rt::Sprite, public IChartSelectObject {
 public:
  ChartSelectObject(int index, std::shared_ptr<DataSequence> sequence);

  const nlohmann::json& additionalInfo() const override { return additionalInfo_; }
  void setAdditionalInfo(nlohmann::json info) override { additionalInfo_ = std::move(info); }
  void setDataPoint(std::shared_ptr<DataPoint> point) override { dataPoint_ = std::move(point); }
  const std::shared_ptr<DataPoint>& dataPoint() const override { return dataPoint_; }
  // The base raises "I have to be overwritten" for these.
  double distanceX(double x) const override;
  double distanceY(double y) const override;
  double distanceZ(double z) const override;
  void select() override;
  void deSelect() override;

  const std::shared_ptr<DataSequence>& sequence() const override { return series_; }
  int sequenceIndex() const override { return seriesIndex_; }
  std::uint32_t color() const override;
  std::string name() const override;
  void hide() override { smalli_->setVisible(false); }
  void show() override { smalli_->setVisible(true); }

  bool highlighted() const { return highlighted_; }
  const std::shared_ptr<rt::Shape>& smalli() const { return smalli_; }

 protected:
  bool hasLink() const;

  std::shared_ptr<DataSequence> series_;
  int seriesIndex_;
  std::shared_ptr<DataPoint> dataPoint_;
  bool highlighted_ = true;
  std::shared_ptr<rt::Shape> smalli_ = std::make_shared<rt::Shape>();
  nlohmann::json additionalInfo_ = nlohmann::json::object();
};

}  // namespace lexmoor
