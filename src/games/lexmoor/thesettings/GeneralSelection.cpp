/*
 * Shows a pop-up list from which the player picks one entry, or several in multi-select mode. The
 * constructor sizes the window, flattens its frame into one bitmap and builds a scroll list over a
 * pool of row objects shared by all choosers. Being added to the stage binds those rows to this
 * chooser and fades it in. Row taps go through setConfig, and each ending goes through finish,
 * which fades out, removes the chooser and dispatches DONE or NONE. The status methods then report
 * the choice from the marks or the active index.
 */
#include "games/lexmoor/thesettings/GeneralSelection.h"

#include <algorithm>
#include <cmath>

#include "common/ui/AlphaFade.h"
#include "common/ui/EditorArt.h"
#include "common/ui/Rounding.h"
#include "common/ui/buttons/BackButton.h"
#include "common/ui/buttons/PreNext.h"
#include "common/ui/buttons/TimeOverPlayAgain.h"
#include "common/ui/scrollers/ScrollBox.h"
#include "facebookScore/NewHighScore.h"
#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/LexmoorMain.h"
#include "games/lexmoor/Settings.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace lexmoor {
namespace {

// The frame is drawn 1.5 times larger and shown at the inverse scale, which keeps its size but
// gives it more pixels.
constexpr double kFrameScale = 1.5;

}  // namespace

// Allocated once and never deleted, so the rows outlive every chooser and are not destroyed at
// program exit.
GeneralSelection::Shared& GeneralSelection::shared() {
  static auto* everything = new Shared;
  return *everything;
}

// The frame grows with the entries until it reaches the screen height less 50, in the chooser's
// own scaled units; beyond that the list must scroll. With five rows of 40 and room to spare, the
// OK layout gives a frame of 171 + 200 - 5 = 366 and a list of 366 - 174 - 2.562 + 9 = 198.438.
// Without the button they are 309 and 198.837.
GeneralSelection::Heights GeneralSelection::heights(double rowHeight, int entries, double controllerHeight,
                                                    bool okButton) {
  const double most = (controllerHeight - 50) / kScale;
  if (okButton) {
    const double h = std::min(171 + entries * rowHeight, most) - 5;
    return {h, h - 174 - 0.007 * h + 9};
  }
  const double h = std::min(112 + entries * rowHeight, most) - 3;
  return {h, h - 108 - 0.007 * h};
}

GeneralSelection::GeneralSelection(Lexmoor& sp, std::string menuStatus, std::vector<std::string> labels,
                                   int activeIndex, std::string title, bool multi,
                                   std::shared_ptr<std::vector<bool>> multiIndex, std::string buttonText,
                                   std::string buttText2, std::string buttText3, bool isOkayButton)
    : multiSelect(multi),
      multiSelectActiveIndex(std::move(multiIndex)),
      sp_(sp),
      statusName_(std::move(menuStatus)) {
  // One row is made first because its height decides how many are needed: twice the number that
  // fits the screen. A height of 1136 and rows of 40 give 28, so 56 rows. Later choosers reuse the
  // pool at that size.
  if (shared().pool.empty()) {
    auto first = std::make_shared<SettingsText>();
    shared().pool.push_back(first);
    const int wanted = 2 * roundHalfUp(sp_.height() / first->rowHeight());
    while (static_cast<int>(shared().pool.size()) < wanted) shared().pool.push_back(std::make_shared<SettingsText>());
  }
  const double rowHeight = shared().pool.front()->rowHeight();
  setName("generalSelection");
  setScaleX(kScale);
  setScaleY(kScale);
  setAlpha(0);
  previousStatus_ = Lexmoor::menuStatus;
  if (multiSelect && !multiSelectActiveIndex) multiSelectActiveIndex = std::make_shared<std::vector<bool>>();
  // The flags must match the labels one to one. New places start unselected and surplus ones are
  // cut, in the same vector the caller passed in.
  if (multiSelect) multiSelectActiveIndex->resize(labels.size(), false);
  addEventListener("addedToStage", [this](rt::Event&) { shown(); });

  auto art = rt::Symbols::create("GeneralSelection");
  cancel_ = EditorArt::placed<TimeOverPlayAgain>(*art, "cancel_mc");
  back_ = EditorArt::placed<BackButton>(*art, "back_mc");
  // The previous and next buttons are labelled and taken off; they never show.
  EditorArt::placed<PreNext>(*art, "prev_mc")->mytext(buttText2);
  EditorArt::placed<PreNext>(*art, "next_mc")->mytext(buttText3);
  cancel_->mytext(buttonText);

  for (auto& label : labels) pages.push_back({std::move(label), false});
  auto titleField = EditorArt::text(*art, "title_txt");
  if (titleField) titleField->setText(title);

  const auto hs = heights(rowHeight, static_cast<int>(pages.size()), sp_.height(), isOkayButton);
  frameHeight_ = hs.frame;
  listHeight_ = hs.list;
  std::shared_ptr<rt::DisplayObject> frame;
  auto window = art->getChildByName("window_mc");
  auto window2 = art->getChildByName("window2_mc");
  if (isOkayButton) {
    frame = window;
    if (window) window->setHeight(frameHeight_);
    cancel_->setY(frameHeight_ - 79);
    cancel_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { finish(Ending::Ok); });
    if (window2) art->removeChild(window2.get());
  } else {
    frame = window2;
    if (window2) window2->setHeight(frameHeight_);
    // Without the OK button cancel_ stays null, so later uses have to check it.
    cancel_.reset();
    if (window) art->removeChild(window.get());
  }

  setConfig(activeIndex, false, nullptr);

  ScrollRenderer::Rows rows(shared().pool.begin(), shared().pool.end());
  // The frame is as wide as the rows.
  list_ = std::make_shared<ScrollBox>(std::move(rows), 1, shared().pool.front()->rowWidth(), listHeight_, true,
                                      static_cast<int>(pages.size()));
  list_->setName("list");
  shared().scrollBox = list_;
  back_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { finish(Ending::Back); });

  // The title text and window height must be set by now, because they are fixed into the bitmap.
  // The list position below also needs the frame's y, which this call sets.
  flattenFrame(frame, art->getChildByName("head_mc"), titleField);
  listY_ = frameBitmap_->y() + 91;
  // What is left of the art (nothing but placeholders) goes; the buttons stand above the frame.
  if (cancel_) addChild(cancel_);
  addChild(back_);
}

GeneralSelection::~GeneralSelection() = default;

// Moves the parts into a temporary sprite, which takes them out of the art, and draws them
// together. A missing part is skipped.
void GeneralSelection::flattenFrame(const std::shared_ptr<rt::DisplayObject>& frame,
                                    const std::shared_ptr<rt::DisplayObject>& head,
                                    const std::shared_ptr<rt::DisplayObject>& title) {
  auto scratch = std::make_shared<rt::Sprite>();
  for (const auto& part : {frame, head, title})
    if (part) scratch->addChild(part);
  const double fx = frame ? std::abs(frame->x()) : 0, fy = frame ? std::abs(frame->y()) : 0;
  const double fw = shared().pool.front()->rowWidth();
  frameData_ = std::make_shared<rt::BitmapData>(static_cast<int>(std::ceil(kFrameScale * fw + 20)),
                                                static_cast<int>(std::ceil(kFrameScale * frameHeight_ + 20)), true, 0);
  const rt::StageQuality quality = LexmoorMain::astage ? LexmoorMain::astage->quality() : rt::StageQuality::High;
  // Scaled about the bitmap's own origin, which stands 10 units above and left of the frame.
  frameData_->draw(*scratch, rt::Matrix().translate(10 + fx, 10 + fy).scale(kFrameScale, kFrameScale), nullptr,
                   quality);
  scratch->removeChildren();
  frameBitmap_ = std::make_shared<rt::Bitmap>(frameData_, true);
  frameBitmap_->setName("frame");
  frameBitmap_->setScaleX(1 / kFrameScale);
  frameBitmap_->setScaleY(1 / kFrameScale);
  // Cancels the shift used in drawing. A point at x is drawn at 1.5 * (x + 10 + fx) pixels,
  // shrinks back to x + 10 + fx, and this offset returns it to x.
  frameBitmap_->setX(-10 - fx);
  frameBitmap_->setY(-10 - fy);
  // Resampled once at the display's resolution, so a frame of a scrolling list only copies it.
  frameBitmap_->setCacheAsBitmap(true);
  addChildAt(frameBitmap_, 0);
}

// Runs on reaching the stage rather than in the constructor, because shared_from_this needs a
// shared_ptr that already owns the object.
void GeneralSelection::shown() {
  if (auto* s = stage()) {
    NewHighScore::astage = s;
    s->setFocus(shared_from_this());
  }
  // Read before the next line overwrites it, so the buttons can restore the status that was
  // current when the chooser appeared.
  previousStatus_ = Lexmoor::menuStatus;
  Lexmoor::menuStatus = statusName_;
  AlphaFade::to(shared_from_this(), 1, 0.5);
  setVisible(true);
  auto self = std::dynamic_pointer_cast<SettingsTextOwner>(shared_from_this());
  // The pooled rows may still point to an earlier chooser, so they are all rebound before the list
  // is refreshed.
  for (auto& row : shared().pool) row->chooser = self;
  addChild(list_);
  list_->overrideScollY(0);
  list_->setHeight(listHeight_);
  list_->setX(kListX);
  list_->setY(listY_);
  list_->setMaxRows(static_cast<int>(pages.size()));
  list_->refresh();
  if (list_->getMaxScroll() > 0) sp_.reduceAllExceptMeOnTop(shared_from_this());
  setConfig(activeIndex_, false, nullptr);
}

// Returns null outside the list, so callers must check. The pointer refers into pages and is valid
// only while that vector is unchanged.
const ChoiceEntry* GeneralSelection::entryAt(int index) const {
  if (index < 0 || index >= static_cast<int>(pages.size())) return nullptr;
  return &pages[index];
}

// In single mode exactly entry i is marked, or none if i is out of range, and done starts the
// ending. In multi mode the call flips flag i, ignores done and copies all flags to the marks, so
// repeating it undoes the choice. Only the row passed in is redrawn here.
void GeneralSelection::setConfig(int i, bool done, SettingsText* row) {
  if (!multiSelect) {
    for (std::size_t k = 0; k < pages.size(); ++k) pages[k].mark = static_cast<int>(k) == i;
    activeIndex_ = i;
    if (done) close();
  } else {
    auto& flags = *multiSelectActiveIndex;
    if (i >= 0 && i < static_cast<int>(flags.size())) flags[i] = !flags[i];
    for (std::size_t k = 0; k < pages.size(); ++k) pages[k].mark = k < flags.size() && flags[k];
  }
  if (row) row->redrawMe();
}

void GeneralSelection::close() { finish(Ending::Tap); }

// Stops any fade still running before starting the fade-out; removal and the event follow when
// that ends. A row tap leaves Lexmoor::menuStatus alone, while OK and Back restore the earlier
// status.
void GeneralSelection::finish(Ending how) {
  // One ending per chooser: taps and buttons during the fade-out change nothing more.
  if (closing_) return;
  closing_ = true;
  auto self = shared_from_this();
  sp_.restoreReduceMeOnTop(self);
  AlphaFade::stop(*this);
  // The weak pointer lets the chooser die during the fade without the callback touching it. Once
  // locked, keep holds it alive, since removal from the parent may drop the last other reference
  // before the event is dispatched.
  std::weak_ptr<rt::DisplayObject> weak = self;
  AlphaFade::to(self, 0, 0.4, [weak, this, how] {
    auto keep = weak.lock();
    if (!keep) return;
    if (how == Ending::Tap) {
      if (auto* p = parent()) p->removeChild(this);
      dispatchEvent(DONE);
      return;
    }
    if (parent() == &sp_) sp_.removeChild(this);
    if (how == Ending::Back)
      if (auto settings = sp_.settingsScreen()) settings->faderEnd();
    Lexmoor::menuStatus = previousStatus_;
    dispatchEvent(how == Ending::Ok ? DONE : NONE);
  });
}

// Follows activeIndex_, which setConfig writes only in single mode; an index outside the list
// gives no value.
std::optional<std::string> GeneralSelection::status() const {
  if (activeIndex_ < 0 || activeIndex_ >= static_cast<int>(pages.size())) return std::nullopt;
  return pages[activeIndex_].label;
}

std::vector<std::string> GeneralSelection::statusMulti() const {
  std::vector<std::string> out;
  for (const auto& entry : pages)
    if (entry.mark) out.push_back(entry.label);
  return out;
}

// Indices come in list order, not tap order: marks on the third and then the first entry give 0
// and 2.
std::vector<int> GeneralSelection::statusMultiIndex() const {
  std::vector<int> out;
  for (std::size_t k = 0; k < pages.size(); ++k)
    if (pages[k].mark) out.push_back(static_cast<int>(k));
  return out;
}

// Leaves the pooled rows and the shared scroll box undisposed, since the rows serve later
// choosers; removeChildren merely takes the list out of this one.
void GeneralSelection::dispose() {
  if (cancel_) cancel_->dispose();
  if (back_) back_->dispose();
  if (frameData_) frameData_->dispose();
  removeChildren();
  frameBitmap_.reset();
  removeAllEventListeners();
}

}  // namespace lexmoor
