/*
 * Lays out the word list and shows translations of tapped words. addWord() places rows in plain
 * columns, and refresh() takes the theme's measures and justifies them, so it belongs after the
 * last word. A press on a row marks it and sends a request, while a timer animates dots in the
 * tool panel until an outcome arrives. Several requests can be under way at once; latest_ and
 * aktTerm_ tell the current one from older ones. A release outside the rows takes the mark and the
 * text away.
 */
#include "games/lexmoor/menu/Menu.h"

#include <algorithm>

#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/ParameterText.h"
#include "games/lexmoor/ScoreServerRequest.h"
#include "games/lexmoor/SearchTable.h"
#include "games/lexmoor/Settings.h"
#include "games/lexmoor/menu/MenuRow.h"
#include "games/lexmoor/menu/TranslationRules.h"
#include "games/lexmoor/themes/ThemeInstance.h"
#include "games/lexmoor/tools/ToolPanel.h"
#include "nativeExtensions/myAD/MyAD.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/text/CaseMapping.h"
#include "runtime/text/Utf8.h"
#include "runtime/time/Timer.h"

namespace lexmoor {
namespace {
const WordListTable& tableFor(const std::string& difficulty) {
  return difficulty == "2" ? Settings::presentTheme->menuToolsHard() : Settings::presentTheme->menuToolsEasy();
}
}  // namespace

Menu::Menu(Lexmoor& controller)
    : controller_(controller), rowsLayer_(std::make_shared<rt::Sprite>()), dots_(std::make_unique<rt::Timer>(1000)) {
  setName("wordList");
  dots_->addEventListener(rt::Timer::TIMER, [this](rt::Event&) { dotsTick(); });
  addEventListener(rt::MouseEvent::MOUSE_DOWN, [this](rt::Event& e) { checkHighLight(e); });
  addEventListener("addedToStage", [this](rt::Event&) {
    // Listens on the stage to catch releases outside the list. The stage is remembered so that the
    // listener is later removed from the same one.
    if (auto* s = stage(); s && !upListener_) {
      upStage_ = s;
      upListener_ = s->addEventListener(rt::MouseEvent::MOUSE_UP, [this](rt::Event& e) { killevtlHighlight(e); });
    }
  });
  addEventListener("removedFromStage", [this](rt::Event&) {
    if (upStage_) upStage_->removeEventListener(upListener_);
    upStage_ = nullptr;
    upListener_ = 0;
  });
  controller_.addEventListener(Settings::NEW_THEME, [this](rt::Event&) { refresh(); });
  rowsLayer_->setX(2);
  rowsLayer_->setY(1);
  addChild(rowsLayer_);
  refresh();
}

// The outcome handlers capture this, so requests still under way are closed before the list goes.
Menu::~Menu() {
  for (auto& r : requests_) r->close();
}

void Menu::addWord(const std::string& w, const std::string& tableW) {
  // The row gets its column's width less 14: with 480 and 3 columns, 146.
  auto row = std::make_shared<MenuRow>(myWidth / cols_ - 14, w, tableW);
  rows_.push_back(row);
  rowsLayer_->addChild(row);
  placePlain();
}

// Plain columns of equal width until refresh justifies them.
void Menu::placePlain() {
  const double columnWidth = myWidth / cols_;
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    // With 4 rows per column, 3 columns and a width of 480, row 5 lands in column 1, second from
    // the top, at x 160. The max() keeps a maxRows of 0 from dividing by zero.
    const int column = static_cast<int>(k) / std::max(1, maxRows);
    const double rowHeight = rows_[k]->rowHeight();
    rows_[k]->setY((k % std::max(1, maxRows)) * rowHeight);
    rows_[k]->setX(Lexmoor::r2LeftConsider ? myWidth - column * columnWidth - rows_[k]->rowWidth() : column * columnWidth);
  }
}

// Strikes every row with this table word; if two rows share it, the word is recorded twice.
void Menu::removeWord(const std::string& w) {
  for (auto& row : rows_)
    if (row->tableContent() == w) {
      row->durchstreichen();
      solvedWords_.push_back(w);
    }
}

void Menu::clear() {
  found = -1;
  solvedWords_.clear();
  for (auto& row : rows_) row->dispose();
  rows_.clear();
  rowsLayer_->removeChildren();
}

// found keeps its value after a mark is removed, so the row itself is asked; the range check
// covers an index the current rows do not reach.
bool Menu::ishighlighted() const {
  return found != -1 && found < static_cast<int>(rows_.size()) && rows_[found]->highlight();
}

void Menu::refresh() {
  auto grid = controller_.searchTable();
  const std::string difficulty = grid ? grid->diff() : Settings::difficulty;
  const WordListTable& t = tableFor(difficulty);
  cols_ = t.columns;
  setX(t.x);
  setY(t.y);
  maxRows = t.rowsPerColumn;
  myWidth = t.width;
  // Rows refresh before their widths are measured below.
  for (auto& row : rows_) row->refresh();
  // Other column counts keep their present places. The return also keeps the division by cols_ - 1
  // away from zero.
  if (cols_ != 3 && cols_ != 4) return;

  // Fill columns top to bottom, each holding maxRows rows.
  std::vector<std::vector<std::shared_ptr<MenuRow>>> columns;
  for (auto& row : rows_) {
    // The slack of 1 absorbs rounding: with 4 rows of 30, the full column gives 120 >= 119 and a
    // new one starts.
    if (columns.empty() || columns.back().size() * t.rowHeight >= maxRows * t.rowHeight - 1) columns.emplace_back();
    row->setY(columns.back().size() * t.rowHeight);
    columns.back().push_back(row);
  }
  // block has one entry per allowed column and is indexed by column below, so surplus columns are
  // cut.
  if (columns.size() > static_cast<std::size_t>(cols_)) columns.resize(cols_);
  std::vector<double> block(cols_, 0);
  for (std::size_t c = 0; c < columns.size(); ++c)
    for (auto& row : columns[c]) block[c] = std::max(block[c], row->rowWidth());
  double used = 0;
  for (double b : block) used += b;
  // Blocks of 100, 120 and 80 in a width of 480 leave gaps of 90, with left edges at 0, 190 and
  // 400. For right-to-left words the right edges are 480, 290 and 80.
  const double gap = (myWidth - used) / (cols_ - 1);
  // Left edges from the left (or right edges from the right for right-to-left words).
  double edge = 0;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const bool last = static_cast<int>(c) == cols_ - 1;
    for (auto& row : columns[c]) {
      if (Lexmoor::r2LeftConsider) {
        const double right = last ? block[c] : myWidth - edge;
        row->setX(right - row->rowWidth());
      } else {
        row->setX(last ? myWidth - block[c] : edge);
      }
    }
    edge += block[c] + gap;
  }
  if (found != -1 && found < static_cast<int>(rows_.size())) rows_[found]->setHighlight(true);
}

int Menu::rowAt(double x, double y) const {
  // Searches backwards, so where rows overlap the one added later wins. Points exactly on a border
  // miss.
  for (int k = static_cast<int>(rows_.size()) - 1; k >= 0; --k) {
    const auto& r = rows_[k];
    if (x > r->x() && x < r->x() + r->rowWidth() && y > r->y() && y < r->y() + r->rowHeight()) return k;
  }
  return -1;
}

void Menu::checkHighLight(rt::Event& event) {
  auto* mouse = dynamic_cast<rt::MouseEvent*>(&event);
  if (!mouse) return;
  // The old mark goes even when the press hits no row, and found then still names the old row.
  if (ishighlighted()) rows_[found]->setHighlight(false);
  const auto p = globalToLocal({mouse->stageX, mouse->stageY});
  const int hit = rowAt(p.x, p.y);
  if (hit < 0) return;
  found = hit;
  rows_[hit]->setHighlight(true);
  if (auto grid = controller_.searchTable()) grid->lasthint = -1;
  requestTranslation(rt::toLowerCase(rows_[hit]->content()));
}

void Menu::requestTranslation(const std::string& rawTerm) {
  const std::string target = TranslationRules::targetLanguage(MyAD::languageCode().value_or("none"),
                                                              MyAD::countryCode().value_or("none"));
  auto grid = controller_.searchTable();
  const std::string source = grid ? grid->lang() : Settings::getChosenLang();
  // A word already in the user's language needs no request, so the tool panel is left as it was.
  if (source == target) return;
  const std::string term = source == "en" ? TranslationRules::expandAbbreviations(rawTerm) : rawTerm;
  ParameterText plain;
  plain.add("pass", RequestEncoding::requestPassword()).add("source", source).add("target", target).addEscaped("term", term);
  auto request = std::make_shared<ScoreServerRequest>("translate", plain.text(), RequestEncoding::key_check());
  // The handlers hold a bare pointer; a shared one would make the request own itself. requests_ is
  // what keeps it alive until forget().
  auto* raw = request.get();
  request->onOutcome([this, raw] { answered(*raw); }, [this, raw] { notATranslation(*raw); },
                     [this, raw] { failed(*raw); });
  requests_.push_back(request);
  // Set before send(), so that an outcome finds the request and term it is compared with.
  latest_ = raw;
  aktTerm_ = term;
  request->send();
  points_ = "..";
  if (auto tools = controller_.myTools()) tools->setInfoMessy(points_, true);
  if (!dots_->running()) dots_->start();
}

void Menu::dotsTick() {
  auto tools = controller_.myTools();
  // Writes only over its own dots, so other text set in the panel meanwhile is kept.
  if (!tools || tools->infoMessy().find("..") == std::string::npos) return;
  points_ += ".";
  // Cycles from two dots up to five and back to two.
  if (points_.size() > 5) points_ = "..";
  tools->setInfoMessy(points_, true);
}

void Menu::answered(ScoreServerRequest& request) {
  const auto& vars = request.answer();
  const auto target = vars.get("target");
  const auto query = vars.get("query");
  const auto result = vars.get("result");
  // The answer must repeat the term asked last, ignoring case and escapes. A late answer for
  // another word fails this test and goes to notATranslation().
  const bool counts = target && query &&
                      rt::toUpperCase(TranslationRules::unescape(*query)) ==
                          TranslationRules::unescape(rt::toUpperCase(aktTerm_));
  if (counts) {
    std::string text = TranslationRules::unescape(result.value_or(""));
    const std::string lowerTarget = rt::toLowerCase(*target);
    const bool rightToLeft = lowerTarget == "he" || lowerTarget == "ar";
    // Hebrew and Arabic text is reversed before it goes to the panel, whose flag is switched to
    // match.
    if (rightToLeft) text = rt::reversedUtf8(text);
    dots_->stop();
    // If the mark has been removed meanwhile, the translation is not shown.
    if (ishighlighted())
      if (auto tools = controller_.myTools()) tools->setInfoMessy(text, !rightToLeft);
    // This may destroy the request and with it vars, so nothing reads either afterwards.
    forget(request);
    return;
  }
  notATranslation(request);
}

// No translation will come for the term asked last: the wait ends as after a failure. An answer
// for an earlier term leaves the later request waiting.
void Menu::notATranslation(ScoreServerRequest& request) {
  if (&request == latest_) failed(request);
  else forget(request);
}

void Menu::failed(ScoreServerRequest& request) {
  dots_->stop();
  // Only waiting dots are cleared; any other text in the panel stays.
  if (auto tools = controller_.myTools(); tools && tools->infoMessy().find("..") != std::string::npos)
    tools->setInfoMessy("");
  forget(request);
}

// Safe inside the request's own dispatch: dispatchers stop once their object is gone.
void Menu::forget(ScoreServerRequest& request) {
  // latest_ does not own the request, so it is cleared before the erase can leave it dangling.
  if (&request == latest_) latest_ = nullptr;
  std::erase_if(requests_, [&](const auto& r) { return r.get() == &request; });
}

// A release over any row keeps the mark and the translation; one elsewhere ends both, along with
// the dots. A request under way goes on, and its answer is then not shown.
void Menu::killevtlHighlight(rt::Event& event) {
  auto* mouse = dynamic_cast<rt::MouseEvent*>(&event);
  if (!mouse || !ishighlighted()) return;
  const auto p = globalToLocal({mouse->stageX, mouse->stageY});
  if (rowAt(p.x, p.y) >= 0) return;
  rows_[found]->setHighlight(false);
  dots_->stop();
  if (auto tools = controller_.myTools()) tools->setInfoMessy("");
}

}  // namespace lexmoor
