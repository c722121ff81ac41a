/*
 * Builds one JSON snapshot of the game by reading the root's controller and that controller's
 * search table, menu and tools. Some of the state, such as the screen class and menu status, comes
 * from statics rather than from the root passed in. Without a controller the dump stops after the
 * screens; without a menu or tools just their keys are missing.
 */
#include "launch/GameDump.h"

#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/LexmoorMain.h"
#include "games/lexmoor/SearchTable.h"
#include "games/lexmoor/menu/Menu.h"
#include "games/lexmoor/menu/MenuRow.h"
#include "games/lexmoor/tools/Info.h"
#include "games/lexmoor/tools/StopWatchWrapper.h"
#include "games/lexmoor/tools/ToolPanel.h"

namespace lexmoor {

nlohmann::json gameDump(const LexmoorMain& root) {
  using nlohmann::json;
  json out;
  out["screenClass"] = LexmoorMain::screenHeightOrig;
  out["menuStatus"] = Lexmoor::menuStatus;
  const auto& c = root.controller();
  // Without a controller there is no puzzle to describe, and a root with children is reported as
  // "splash".
  if (!c) {
    out["screens"] = root.numChildren() > 0 ? json::array({"splash"}) : json::array();
    return out;
  }
  json screens = json::array();
  // Hidden and unnamed children are skipped, so a screen needs a name to appear here.
  for (const auto& child : c->children())
    if (child->visible() && !child->name().empty()) screens.push_back(child->name());
  out["screens"] = screens;
  out["columns"] = c->puzzleWidth();
  out["rows"] = c->puzzleHeight();
  out["table"] = c->table();
  json words = json::array();
  // Index k ties the lists together: word, grid form, place and found flag must keep the same
  // order.
  for (std::size_t k = 0; k < c->wordsPlaced().size(); ++k) {
    const auto& place = c->wordsPlaceInfo()[k];
    words.push_back({{"word", c->wordsPlaced()[k]},
                     {"grid", c->tableWordsPlaced()[k]},
                     {"x", place.x},
                     {"y", place.y},
                     {"direction", place.direction},
                     {"found", c->searchTable()->isFound(static_cast<int>(k))}});
  }
  out["words"] = words;
  if (auto menu = c->menu()) {
    out["solvedWords"] = menu->mySolvedWords();
    json struck = json::array();
    for (const auto& row : menu->rows()) struck.push_back(row->durchgestrichen());
    out["struck"] = struck;
  }
  const auto& grid = *c->searchTable();
  out["lines"] = grid.lines();
  out["hints"] = grid.hintsUsed();
  out["clicks"] = grid.playerClicks();
  out["difficulty"] = grid.diff();
  if (auto tools = c->myTools()) {
    out["time"] = tools->timer()->time();
    out["stopwatch"] = tools->timer()->shownText();
    out["bubble"] = tools->info()->shownText();
  }
  out["finished"] = Lexmoor::finishedGame;
  out["shownPuzzles"] = c->shownPuzzles();
  return out;
}

}  // namespace lexmoor
