#pragma once
#include <utility>

#include "games/lexmoor/DirectionTable.h"
#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/SearchTable.h"
#include "games/lexmoor/TableCell.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Point.h"
#include "runtime/text/Utf8.h"

namespace lexmoor::test {

// Design coordinates (in `root`) of the centre of a grid cell.
inline rt::Point cellCentre(const rt::DisplayObject& root, const Lexmoor& game, int column, int row) {
  const rt::Point local{column * TableCell::awidth + TableCell::awidth / 2.0, row * TableCell::aheight + TableCell::aheight / 2.0};
  return root.globalToLocal(game.searchTable()->localToGlobal(local));
}

// The first and last cell of hidden word k (word-list order).
inline std::pair<rt::Point, rt::Point> wordEnds(const rt::DisplayObject& root, const Lexmoor& game, std::size_t k) {
  const auto& place = game.wordsPlaceInfo().at(k);
  const auto step = DirectionTable::find(place.direction).value();
  const int n = static_cast<int>(rt::codePointCount(game.tableWordsPlaced().at(k))) - 1;
  return {cellCentre(root, game, place.x, place.y),
          cellCentre(root, game, place.x + n * step.incX, place.y + n * step.incY)};
}

}  // namespace lexmoor::test
