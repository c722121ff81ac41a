/*
 * Implements a list row that is reused for different places in the list. setNewNumber() ties it to
 * an entry of the static levelScreen, fills a detached content clip and flattens that into one
 * bitmap. The friend's picture is a separate bitmap on top, placed at once from the shared icons
 * or later, when LoadAvatar reports it. A click starts a challenge unless the row is the player's
 * own or the shared challenged map already holds today's entry for it.
 */
#include "facebookScore/FacebookElement.h"

#include <cmath>
#include <cstdio>

#include "common/ui/EditorArt.h"
#include "common/ui/diverse/AudioDialog.h"
#include "common/ui/diverse/SoundObject.h"
#include "facebookScore/FacebookScreen.h"
#include "facebookScore/FacebookScrollScreen.h"
#include "facebookScore/FiniteNumber.h"
#include "facebookScore/LoadAvatar.h"
#include "facebookScore/NewHighScore.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/text/TextField.h"
#include "runtime/text/Utf8.h"
#include "runtime/time/Scheduler.h"

namespace lexmoor {

namespace {
// The order matters: place no shows the medal at index no - 1.
constexpr const char* kMedals[] = {"gold_mc", "silver_mc", "bronze_mc"};
constexpr double kPictureX = 93, kPictureY = 9, kPictureSize = 98;

// Places count from 1, so place 1 reads list()[0]. Without a list, or with a number out of range,
// the result is null and the row counts as empty.
const FacebookScrollScreen::Entry* entryOf(int no) {
  auto* list = FacebookElement::levelScreen;
  if (!list || no < 1 || no > list->maxPuzzles()) return nullptr;
  return &list->list()[static_cast<std::size_t>(no - 1)];
}
}  // namespace

// The art must contain the back, pressed and content clips, as they are used here without a check.
FacebookElement::FacebookElement() : art_(rt::Symbols::create("facebookElement")) {
  back_ = EditorArt::clip(*art_, "back_mc");
  pressed_ = EditorArt::clip(*art_, "pressed_mc");
  content_ = EditorArt::clip(*art_, "content_mc");
  noTxt_ = EditorArt::text(*content_, "no_txt");
  nameTxt_ = EditorArt::text(*content_, "name_txt");
  scoreTxt_ = EditorArt::text(*content_, "score_txt");
  const double w = back_->width(), h = back_->height();
  width_ = std::round(w * kScale);
  height_ = std::round(h * kScale);
  // The content clip stays off the display and is seen just through pixels_, so a change to it
  // shows after the next draw().
  art_->removeChild(content_);
  // Rounded up so that a fractional edge of the row is not cut off.
  pixels_ = std::make_shared<rt::BitmapData>(static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h)), true, 0);
  bitmap_ = std::make_shared<rt::Bitmap>(pixels_, true);
  addChild(back_);
  addChild(pressed_);
  pressed_->setVisible(false);
  addChild(bitmap_);
  setScaleX(kScale);
  setScaleY(kScale);
  // The row may have moved to another entry since the picture was asked for, so the event's id is
  // compared with the present one. The entry check keeps an empty row, whose id is empty, from
  // matching an event without an id.
  pictureListener_ = LoadAvatar::events().addEventListener("interaction", [this](rt::Event& e) {
    if (e.data.value("id", std::string()) == id_ && no_ >= 1 && entryOf(no_)) showPicture();
  });
}

FacebookElement::~FacebookElement() {
  // The listener holds a plain pointer to this row, and the event source is shared and can outlive
  // it.
  LoadAvatar::events().removeEventListener(pictureListener_);
  if (pixels_) pixels_->dispose();
}

// Divides the raw score by 50 and rounds half up: "125" gives "3" and "120" gives "2". Unreadable
// text counts as 0, and whatever rounds to 0, such as "20", becomes "-".
std::string FacebookElement::shownScore(const std::string& rawScore) {
  const double shown = std::floor(finiteNumberOf(rawScore).value_or(0) / 50 + 0.5);
  if (shown == 0) return "-";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.0f", shown);
  return buffer;
}

// Writes the full name into the field to measure it and returns the text that fits, so the caller
// still has to set the result. A name fits when its last character ends more than 9 units before
// the field's edge.
std::string FacebookElement::cutName(rt::TextField& field, const std::string& name) {
  field.setText(name);
  const double width = field.fieldWidth();
  const std::size_t n = field.length();
  const auto last = field.lastCharBoundaries();
  if (!last || last->x + last->width + 9 < width) return name;
  std::u32string chars = rt::decodeUtf8(name);
  // The search starts at index n - 3 and goes left. The character at k must fit but is itself
  // replaced by the dots: for ten characters with k = 7 fitting, seven are kept. Working on
  // decoded characters avoids cutting inside a UTF-8 sequence.
  for (std::size_t k = n >= 3 ? n - 2 : 0; k-- > 0;) {
    auto box = field.getCharBoundaries(k);
    if (box && box->x + box->width + 9 < width) return rt::encodeUtf8(chars.substr(0, std::min(k, chars.size()))) + "...";
  }
  return "...";
}

int FacebookElement::today() { return rt::Scheduler::instance().clock().localDate().day; }

// Keys a challenge by friend and the list's diffi(), so one friend can be challenged separately
// for each value: "42-3" and "42-4" are different entries.
std::string FacebookElement::challengeKey() const {
  return id_ + "-" + std::to_string(levelScreen ? levelScreen->diffi() : 0);
}

// Sets both looks alike, since pressing swaps one for the other.
void FacebookElement::setMarks(bool shown) {
  for (auto* group : {back_.get(), pressed_.get()})
    if (auto mark = EditorArt::clip(*group, "cross_mc")) mark->setVisible(shown);
}

void FacebookElement::setNewNumber(int no, bool invalid) {
  // The same number is skipped to save the redraw; invalid forces it when the entry behind the
  // number may have changed.
  if (no == no_ && !invalid) return;
  no_ = no;
  if (picture_) {
    removeChild(picture_);
    picture_.reset();
  }
  const auto* e = entryOf(no);
  if (!e) {
    // Clearing the id keeps late pictures and clicks from acting on the entry shown before.
    id_.clear();
    setAlpha(0);
    return;
  }
  setAlpha(1);
  id_ = e->facebook;
  if (auto grey = EditorArt::clip(*back_, "greyLine_mc")) grey->setAlpha(no % 2 == 0 ? 0 : 1);

  const std::string score = shownScore(e->score);
  noTxt_->setText(score == "-" ? "-" : std::to_string(no));
  scoreTxt_->setText(score + " / " + e->time);
  nameTxt_->setText(cutName(*nameTxt_, e->name));

  if (FacebookScrollScreen::icons.count(id_)) {
    showPicture();
  } else {
    LoadAvatar::load(id_);
  }
  // The placeholder depends on the place alone, so it stays the same between redraws: place 7
  // shows avatar3 and place 5 shows avatar1.
  for (int i = 1; i <= 5; ++i)
    if (auto p = EditorArt::clip(*content_, "avatar" + std::to_string(i))) p->setVisible(i == 1 + no % 5);

  // A reused row may still show the medal of its former place, so all are hidden first.
  for (const char* m : kMedals)
    if (auto medal = EditorArt::clip(*content_, m)) medal->setVisible(false);
  bool marks = true;
  if (NewHighScore::isFacebookOld && score != "-" && no <= 3) {
    if (auto medal = EditorArt::clip(*content_, kMedals[no - 1])) medal->setVisible(true);
    marks = false;
  }
  if (id_ == FacebookScreen::myId()) marks = false;
  if (auto it = challenged.find(challengeKey()); it != challenged.end() && it->second == today())
    marks = false;
  setMarks(marks);
  draw();
}

void FacebookElement::draw() {
  // The bitmap is transparent, so without clearing it the former texts would show through the new
  // ones.
  pixels_->fillRect(rt::Rectangle(0, 0, pixels_->width(), pixels_->height()), 0);
  pixels_->draw(*content_, {}, nullptr, rt::StageQuality::High);
}

void FacebookElement::showPicture() {
  auto it = FacebookScrollScreen::icons.find(id_);
  if (picture_) {
    removeChild(picture_);
    picture_.reset();
  }
  // A null icon or one without width gives no picture, which also keeps the scale below from
  // dividing by a zero width.
  if (it == FacebookScrollScreen::icons.end() || !it->second || it->second->width() <= 0) return;
  picture_ = std::make_shared<rt::Bitmap>(it->second, true);
  picture_->setX(kPictureX);
  picture_->setY(kPictureY);
  // Each axis is scaled on its own to fill the square: a 50 by 49 icon gets 1.96 and 2.
  picture_->setScaleX(kPictureSize / it->second->width());
  picture_->setScaleY(kPictureSize / it->second->height());
  addChild(picture_);
}

void FacebookElement::pressed() {
  // The sound plays on the change to pressed, so repeated calls during one press stay silent.
  if (!pressed_->visible() && AudioDialog::tapSound1) AudioDialog::tapSound1->playSound();
  pressed_->setVisible(true);
  back_->setVisible(false);
}

void FacebookElement::unpressed() {
  pressed_->setVisible(false);
  back_->setVisible(true);
}

void FacebookElement::clicked() {
  const auto* e = entryOf(no_);
  // The list may have changed since the row was filled, so the entry must still carry the row's
  // id.
  if (!e || e->facebook != id_ || id_ == FacebookScreen::myId()) return;
  const std::string key = challengeKey();
  if (auto it = challenged.find(key); it != challenged.end() && it->second == today()) return;
  // Recorded before the callback runs, so a further click today finds the entry and returns.
  challenged[key] = today();
  if (showChallenge) showChallenge(e->name, e->facebook, FacebookScreen::myName(), FacebookScreen::myId());
  setMarks(false);
  draw();
}

std::string FacebookElement::placeText() const { return noTxt_->text(); }
std::string FacebookElement::nameText() const { return nameTxt_->text(); }
std::string FacebookElement::scoreText() const { return scoreTxt_->text(); }
bool FacebookElement::pressedShown() const { return pressed_->visible(); }

// Gives the number of the first visible placeholder, or 0 when none is visible.
int FacebookElement::placeholderShown() const {
  for (int i = 1; i <= 5; ++i)
    if (auto p = EditorArt::clip(*content_, "avatar" + std::to_string(i)); p && p->visible()) return i;
  return 0;
}

std::string FacebookElement::medalShown() const {
  for (const char* m : kMedals)
    if (auto medal = EditorArt::clip(*content_, m); medal && medal->visible()) return m;
  return {};
}

bool FacebookElement::markShown() const {
  auto mark = EditorArt::clip(*back_, "cross_mc");
  return mark && mark->visible();
}

}  // namespace lexmoor
