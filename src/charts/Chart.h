#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "charts/ChartDataCollection.h"
#include "charts/IChartTarget.h"
#include "charts/util/ChartSelectObject.h"
#include "charts/util/Legend.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace lexmoor {

// The base of every chart: it owns the data, the legend and the markers, shows and hides a
// sequence (by rebuilding with a cross-fade, or by fading its layers), and follows the pointer
// over the plot for the chart class to select markers.
class Chart : public rt::Sprite, public IChartTarget {
 public:
  Chart();

  // What a legend needs.
  void setSequenceAlpha(int index, double alpha, bool animate = true) override;
  ILegend* legends() const override { return legend.get(); }
  const std::shared_ptr<ChartDataCollection>& dataMyCollection() const override { return dataCollection; }
  double chartWholeWidth() const override { return originalWidth; }
  void showSequence(unsigned index) override;
  void hideSequence(unsigned index) override;
  void setSequenceMode(unsigned index, int mode, bool animate = true) override;
  double chartHeight() const override { return myHeight; }
  double chartWidth() const override { return myWidth; }

  void setSequenceFillingAlpha(int index, double alpha, bool animate = true, bool inner = false);
  void setLinesAlpha(int index, double alpha, bool animate = true);
  void setInnerLinesAlpha(int index, double alpha, bool animate = true);

  virtual void createChart() {}
  // Raises "set fillingMode has to be overwritten..." unless the chart class defines it.
  virtual void setFillingMode(int mode);
  // Any blend mode hides the plot background (the runtime draws no blend modes).
  void setBackgroundBlendMode(const std::string& mode);
  const std::string& backgroundBlendMode() const { return blendMode_; }
  void hidePoints();
  virtual void dispose() {}

  // For the chart classes and for tests.
  double myWidth = 0, myHeight = 0, saveWidth = 0, saveHeight = 0, originalWidth = 0;
  std::shared_ptr<ChartDataCollection> dataCollection;
  std::shared_ptr<Legend> legend;
  std::vector<std::shared_ptr<ChartSelectObject>> points;
  std::vector<std::vector<std::shared_ptr<ChartSelectObject>>> pointsPerSequence;
  std::vector<std::shared_ptr<rt::Sprite>> pointsLayers;
  std::shared_ptr<rt::Sprite> chartFrame, oldChartFrame;
  std::shared_ptr<rt::Sprite> lines = std::make_shared<rt::Sprite>();
  std::vector<std::shared_ptr<rt::Sprite>> filling;
  std::shared_ptr<rt::Shape> untergrund = std::make_shared<rt::Shape>();
  std::shared_ptr<rt::TextField> titleField;
  bool redrawPossible = false;
  int fillingMode_ = 0;
  int selected = -1;
  std::vector<std::shared_ptr<ChartSelectObject>> elite;
  bool dummyOut = false;
  std::function<void(double x, double y)> mover;

 protected:
  void rebuildWithCrossFade();
  // Builds the chart into chartFrame and puts the frame under the title, behind the legend.
  void buildFrame();
  void listenToFrame(rt::Sprite& frame);
  // The drawing inside sequence i's wrapper, the wrapper itself, a fill layer's child for i.
  std::shared_ptr<rt::DisplayObject> wrapper(int index) const;
  std::shared_ptr<rt::DisplayObject> drawing(int index) const;
  std::shared_ptr<rt::DisplayObject> fill(std::size_t layer, int index, bool inner) const;
  std::weak_ptr<rt::Sprite> pointsLayer(int index) const;

 private:
  void pointerOver();
  void pointerOut(double x, double y);
  void fadeTo(const std::shared_ptr<rt::DisplayObject>& object, double alpha, bool animate,
              std::function<void(double)> step = {});

  bool tracking_ = false;
  std::string blendMode_ = "normal";
};

}  // namespace lexmoor
