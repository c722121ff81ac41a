#pragma once

namespace lexmoor {

// What a chart needs of its legend: whose sequences are switched on.
class ILegend {
 public:
  virtual ~ILegend() = default;
  virtual bool isActive(int index) const = 0;
  virtual void updateNumbers(bool forceBlack = false) = 0;
  virtual bool areAllInActive() const = 0;
  virtual bool areAllInActiveBut1() const = 0;
};

}  // namespace lexmoor
