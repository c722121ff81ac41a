/*
 * Builds one entry per sequence, lays the entries out in centred rows and passes clicks on to the
 * chart. The constructor does all the layout; afterwards only the entries' active flags change,
 * and the query methods read them directly. The target is kept by reference and has to outlive the
 * legend.
 */
#include "charts/util/Legend.h"

#include <algorithm>

#include "charts/ChartDataCollection.h"
#include "charts/IChartTarget.h"

namespace lexmoor {

Legend::Legend(IChartTarget& target, double width) : target_(target) {
  const auto& collection = *target.dataMyCollection();
  for (int i = 0; i < collection.length(); ++i) {
    auto entry = std::make_shared<LegendElement>(*collection.getDataSequenceByIndex(i), i, target);
    entry->addEventListener(LegendElement::CLICKED, [this, i](rt::Event&) {
      // The entry flips its state before it dispatches CLICKED, so active() already tells the new
      // state.
      if (entries_[static_cast<std::size_t>(i)]->active())
        target_.showSequence(static_cast<unsigned>(i));
      else
        target_.hideSequence(static_cast<unsigned>(i));
    });
    entries_.push_back(std::move(entry));
  }

  auto row = std::make_shared<rt::Sprite>();
  double x = 0, rowY = 0;
  std::shared_ptr<LegendElement> last;  // the row's last entry
  auto closeRow = [&] {
    if (row->numChildren() == 0) return;
    // Uses the last accepted entry, as x already includes the gap after it. At width 200, entries
    // 90 and 80 wide give 110 + 80 = 190, and the row starts at 5.
    const double rowWidth = last->x() + last->entryWidth();
    row->setX(width / 2 - rowWidth / 2);
    row->setY(rowY);
    addChild(row);
    rows_.push_back(row);
    height_ = std::max(height_, rowY + last->entryHeight());
    rowY += last->entryHeight() + 2;
    row = std::make_shared<rt::Sprite>();
    x = 0;
  };
  for (const auto& entry : entries_) {
    const bool first = row->numChildren() == 0;
    entry->setX(x);
    entry->setY(0);
    row->addChild(entry);
    x += entry->entryWidth();
    // An entry that exactly reaches the width counts as not fitting.
    if (x < width) {
      last = entry;
      x += 20;
      continue;
    }
    if (!first) {  // it starts the next row
      row->removeChild(entry);
      closeRow();
      entry->setX(0);
      row->addChild(entry);
      x = entry->entryWidth();
    }
    last = entry;
    if (x >= width)
      closeRow();  // wider than the legend: alone on its row
    else
      x += 20;
  }
  // Places the unfinished last row; it does nothing if the last entry has just closed its own.
  closeRow();
}

bool Legend::isActive(int index) const {
  return index >= 0 && index < static_cast<int>(entries_.size()) && entries_[static_cast<std::size_t>(index)]->active();
}

int Legend::activeCount() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->active(); }));
}

bool Legend::areAllInActive() const { return activeCount() == 0; }
// Also true when no sequence is active.
bool Legend::areAllInActiveBut1() const { return activeCount() <= 1; }

}  // namespace lexmoor
