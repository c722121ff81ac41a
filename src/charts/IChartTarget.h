/*
 * Lets a legend query its chart's sizes and data and show, hide, fade or switch sequences without
 * depending on a concrete chart class.
 */
#pragma once
#include <memory>

namespace lexmoor {

// Forward declarations are enough here, since both types appear only behind pointers and
// references.
class ChartDataCollection;
class ILegend;

// What a legend needs of its chart.
class IChartTarget {
 public:
  virtual ~IChartTarget() = default;
  virtual void setSequenceAlpha(int index, double alpha, bool animate = true) = 0;
  virtual ILegend* legends() const = 0;
  virtual const std::shared_ptr<ChartDataCollection>& dataMyCollection() const = 0;
  virtual double chartWholeWidth() const = 0;
  virtual void showSequence(unsigned index) = 0;
  virtual void hideSequence(unsigned index) = 0;
  virtual void setSequenceMode(unsigned index, int mode, bool animate = true) = 0;
  virtual double chartHeight() const = 0;
  virtual double chartWidth() const = 0;
};

}  // namespace lexmoor
