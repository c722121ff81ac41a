/*
 * Bakes a title, a subtitle and the verses into one bitmap on construction, then slides that
 * bitmap up over a dimmed layer while a song plays. startMe consults the stored state first and
 * either closes at once or starts the tween and the song. A click on the close mark and the end of
 * the scroll both lead to close(), which takes the picture down and dispatches DONE. Since DONE
 * can go out from inside startMe, the owner has to be listening before calling it.
 */
#include "games/lexmoor/poem/Poem.h"

#include <algorithm>
#include <cmath>

#include "common/ui/diverse/SoundObject.h"
#include "games/lexmoor/Lexmoor.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/store/SharedObject.h"
#include "runtime/text/TextField.h"
#include "runtime/time/Tween.h"

namespace lexmoor {

namespace {

std::shared_ptr<rt::TextField> field(const std::string& text, double width, double size, std::uint32_t color, bool bold,
                                     bool italic) {
  auto f = std::make_shared<rt::TextField>();
  rt::TextFormat format;
  format.font = "Arial";
  format.size = size;
  format.color = color;
  format.bold = bold;
  format.italic = italic;
  f->setDefaultTextFormat(format);
  f->setTextFormat(format);
  f->setMultiline(true);
  f->setWordWrap(true);
  f->setWidth(width);
  f->setAutoSize(rt::TextAutoSize::Left);
  f->setText(text);
  return f;
}

// Where the text that follows a field starts: the top of the field's last (empty) line.
double nextLineY(const rt::TextField& f) {
  double y = f.y() + 2;  // the field's margin
  // Stops one line short of the end: an unwrapped title followed by two breaks has three lines, so
  // the first two heights are summed and the next field starts at the third.
  for (int i = 0; i + 1 < f.numLines(); ++i) {
    auto m = f.getLineMetrics(i);
    y += m.height + m.leading;
  }
  return y;
}

// The bottom of the last character that has a box, in the field's parent.
double lastInkBottom(const rt::TextField& f) {
  // Walks back from the end past characters without a box or width, so they add nothing to the
  // picture's height. The unsigned index is tested before it is lowered, which ends the loop
  // cleanly at zero.
  for (std::size_t i = f.length(); i-- > 0;)
    if (auto box = f.getCharBoundaries(i); box && box->width > 0) return f.y() + box->y + box->height;
  return f.y();
}

}  // namespace

const std::string& Poem::title() {
  static const std::string text = "The Hidden Words";
  return text;
}

const std::string& Poem::subtitle() {
  static const std::string text = "a song for the patient finder";
  return text;
}

const std::vector<std::vector<std::string>>& Poem::stanzas() {
  static const std::vector<std::vector<std::string>> verses{
      {"In rows of letters, still and deep,", "the quiet words lie fast asleep;", "they run up hills and down the lanes,",
       "they cross like birds on window panes,", "and wait for one who looks with care",
       "to find the name that's hiding there."},
      {"A finger moves, a line is drawn,", "a word wakes up and greets the dawn;", "the clock may tick, the clock may race,",
       "but every word still keeps its place", "until you meet it face to face."},
      {"Some words run backward, shy and sly,", "some climb aslant into the sky;", "eyes grow sharp and minds grow wide,",
       "and letters turn from foe to guide", "with every word you set aside."},
      {"So when the grid is nearly done", "and only one word still must run,", "be patient as the morning light",
       "that finds each corner, left and right,", "and turns the hidden into sight."},
      {"Then close the page and rest a while;", "and every word you found will smile;",
       "tomorrow brings another square,", "new names to seek and secrets rare,", "and you, the finder, waiting there."},
  };
  return verses;
}

std::string Poem::verseText() {
  std::string text;
  const auto& all = stanzas();
  for (std::size_t s = 0; s < all.size(); ++s) {
    // Two breaks leave a blank line after each verse line; the mark goes only between stanzas, so
    // five stanzas carry four marks.
    for (const auto& line : all[s]) text += line + "\n\n";
    if (s + 1 < all.size()) text += "\n\n___\n\n\n";
  }
  return text;
}

Poem::Poem(double designWidth, double designHeight) : width_(designWidth), height_(designHeight) {
  setName("poem");
  store_ = rt::SharedObject::getLocal(STORE_NAME);

  // Ten by ten pixels are stretched to reach 100 units past each edge: a width of 600 gives a
  // scale of 80, so the layer runs from -100 to 700.
  black_ = std::make_shared<rt::Bitmap>(std::make_shared<rt::BitmapData>(10, 10, false, 0xFF000000));
  black_->setScaleX((width_ + 200) / 10);
  black_->setScaleY((height_ + 200) / 10);
  black_->setX(-100);
  black_->setY(-100);
  black_->setAlpha(0.5);
  addChild(black_);

  // One text in three formats: the title, the subtitle under it, then the verses.
  const double textWidth = width_ - 50;
  rt::Sprite holder;
  auto head = field(title() + "\n\n", textWidth, 68, 0xFFFFFF, true, false);
  auto sub = field(subtitle() + "\n\n\n\n\n", textWidth, 33, 0xEEEEEE, false, true);
  auto verses = field(verseText(), textWidth, 33, 0xEEEEEE, false, false);
  for (const auto& f : {head, sub, verses}) {
    f->setAdvancedAntiAlias(true);
    holder.addChild(f);
  }
  // The subtitle must be placed first, because the verses' position is computed from its y.
  sub->setY(nextLineY(*head));
  verses->setY(nextLineY(*sub));
  const int h = std::max(1, static_cast<int>(std::ceil(lastInkBottom(*verses) + 10)));
  auto pixels = std::make_shared<rt::BitmapData>(static_cast<int>(std::ceil(textWidth)), h, true, 0x00000000);
  // The text is drawn once here, so scrolling later moves a finished picture instead of laying out
  // text.
  pixels->draw(holder, {}, nullptr, rt::StageQuality::Best);
  poem_ = std::make_shared<rt::Bitmap>(pixels, true);
  poem_->setX((width_ - poem_->width()) / 2);
  // At the start only the top 220 units of the poem are on the screen.
  poem_->setY(height_ - 220);
  addChild(poem_);

  xclip_ = rt::Symbols::create("xclip");
  xclip_->setX(width_ - xclip_->width());
  xclip_->setY(0);
  addChild(xclip_);

  song_ = std::make_shared<SoundObject>(SONG);
}

Poem::~Poem() {
  // The tween's finish listener captures this object, so the tween must not run on after it.
  if (scroll_) scroll_->stop();
  if (poem_) poem_->disposePixels();
  if (black_) black_->disposePixels();
}

void Poem::startMe() {
  // A missing or malformed state becomes [2] and the poem plays; the next start finds the 2 and
  // closes without playing. A stored 1 is raised to 2 and still plays.
  auto it = store_->data.find("state");
  if (it != store_->data.end() && it->is_array() && !it->empty() && (*it)[0].is_number()) {
    if ((*it)[0].get<double>() == 2) {
      close();
      return;
    }
    (*it)[0] = (*it)[0].get<double>() + 1;
  } else {
    store_->data["state"] = nlohmann::json::array({2});
  }
  // Written before the scroll begins, so a poem that is cut short still counts as shown.
  store_->flush();
  Lexmoor::menuStatus = "poem";
  xclip_->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { close(); });
  std::weak_ptr<rt::Bitmap> weak = poem_;
  scroll_ = rt::Tween::start(
      poem_.get(), "y",
      [weak](double v) {
        if (auto p = weak.lock()) p->setY(v);
      },
      rt::Easing::None, poem_->y(), -poem_->height(), kScrollSeconds);
  scroll_->addEventListener(rt::Tween::MOTION_FINISH, [this](rt::Event&) { close(); });
  song_->playSound();
}

void Poem::close() {
  // The close mark and the end of the scroll can both call this; only the first call does the
  // work.
  if (closed_) return;
  closed_ = true;
  if (scroll_) scroll_->stop();
  removeChild(xclip_.get());
  removeChild(poem_.get());
  poem_->disposePixels();
  // A DONE listener may destroy the poem, so the token is taken beforehand and no member is
  // touched once it reads false.
  auto alive = aliveToken();
  dispatchEvent(DONE);
  if (!*alive) return;
  removeChild(black_.get());
  black_->disposePixels();
  song_->stopSound();
}

}  // namespace lexmoor
