/*
 * Holds a column of cells and, as an IScrollBar, offers its own scroll bar the position, range and
 * page height. Whether the cells fit is not stored but worked out from the last cell whenever it
 * is asked for, and cell and mask widths follow from that answer. Scroll positions count down from
 * the top of the first cell.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/ui/scrollbars/IScrollBar.h"
#include "runtime/display/Sprite.h"

namespace rt {
class Shape;
}  // namespace rt

namespace lexmoor {

class CellBasis;
class VerticalScrollbar;

// A classic scrolling list of cells with its scroll bar. A click on a cell selects it alone
// and says "passOnKey"; the arrow keys move the selection ("cursorUpdate", "arrowSel").
class CellWrapper : public rt::Sprite, public IScrollBar {
 public:
  // Sent for a click on a cell and by enterHandler(), so a listener reads the choice from
  // aktSelected().
  static constexpr const char* PASS_ON_KEY = "passOnKey";
  static constexpr const char* CURSOR_UPDATE = "cursorUpdate";
  static constexpr const char* CURSOR_UPDATE_H = "cursorUpdateH";
  static constexpr const char* ARROW_SEL = "arrowSel";
  static constexpr double kBarRoom = 14;

  explicit CellWrapper(double width = 100, double height = 100);
  ~CellWrapper() override;

  void addEntry(const std::string& value);
  void leeren();
  int length() const { return static_cast<int>(cells_.size()); }
  std::optional<std::pair<int, std::string>> aktSelected() const;
  void setAktSelected(int n);
  void arrowUp(rt::Event* event = nullptr);
  void arrowDown(rt::Event* event = nullptr);
  void enterHandler(rt::Event* event = nullptr);

  double scrollPosV() const override { return target_; }
  void setScrollPosV(double value) override;
  double maxScrollPosV() const override;
  double pageHeight() const override { return hoehe_; }

  // Counts the bar's room, which setWidth() does not take in: after setWidth(100) this gives 114.
  double width() const { return breite_ + kBarRoom; }
  void setWidth(double w);
  double height() const { return hoehe_; }
  void setHeight(double h);

  // The scroll position as drawn, rounded to a whole number; during a scroll it differs from
  // scrollPosV().
  int myScrollV = 0;
  const std::vector<std::shared_ptr<CellBasis>>& cells() const { return cells_; }
  const std::shared_ptr<VerticalScrollbar>& scrollbar() const { return bar_; }
  const std::shared_ptr<rt::Shape>& background() const { return background_; }

 private:
  bool allFit() const { return maxScrollPosV() == 0; }
  // Cells take the bar's room while the bar has nothing to scroll.
  double cellWidth() const { return allFit() ? breite_ + kBarRoom : breite_; }
  void layoutWidths();
  void drawBackground(double height);
  void buildMask();
  int lastSelected() const;
  void selectOnly(CellBasis& cell);

  double breite_, hoehe_;
  // Where the list is heading, held within 0 and maxScrollPosV() when it is set.
  double target_ = 0;
  // The tween's latest value before rounding; the next scroll starts from it.
  double scrollAnim_ = 0;
  std::shared_ptr<rt::Shape> background_;
  std::shared_ptr<rt::Sprite> layer_, mask_;
  std::shared_ptr<rt::DisplayObject> faderUp_, faderDown_;
  std::shared_ptr<rt::Shape> maskBody_;
  std::shared_ptr<VerticalScrollbar> bar_;
  // In order from top to bottom. The index here is the number that aktSelected() and
  // setAktSelected() use.
  std::vector<std::shared_ptr<CellBasis>> cells_;
};

}  // namespace lexmoor
