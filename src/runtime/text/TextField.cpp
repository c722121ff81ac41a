/*
 * A text field that draws itself with cairo and, as an input field, can be edited. The layout
 * holds text, formats and size, while the field adds caret, focus and frame. Mouse, key and text
 * events arrive through listeners set in the constructor and end in insertAtCaret, eraseChars or
 * setCaretIndex. Changes that can alter the size go through changed(), which keeps an autosized
 * field anchored and requests a redraw.
 */
#include "runtime/text/TextField.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextEvent.h"
#include "runtime/text/Utf8.h"

namespace rt {
namespace {

// Takes 0xRRGGBB: 0xFF8000 gives 1.0, about 0.5 and 0. Opacity comes separately.
void setSourceColor(cairo_t* cr, std::uint32_t c, double alpha) {
  cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, alpha);
}

}  // namespace

TextField::TextField() {
  layout_.setSize(100, 100);
  // Starts equal to the layout's width, so the first changed() does not move the field.
  shownWidth_ = layout_.width();
  addEventListener(MouseEvent::MOUSE_DOWN, [this](Event& e) {
    if (type_ != TextFieldType::Input || !stage()) return;
    auto& mouse = static_cast<MouseEvent&>(e);
    if (auto index = layout_.charIndexAtPoint(mouse.localX, mouse.localY)) {
      setCaretIndex(*index);
    } else {
      // A click that hits no character puts the caret at the end.
      setCaretIndex(length());
    }
    // shared_from_this needs the field to be owned by a shared_ptr, which holds by the time an
    // event arrives, though not yet in the constructor.
    stage()->setFocus(shared_from_this());
    invalidate();
  });
  addEventListener(KeyboardEvent::KEY_DOWN, [this](Event& e) { onKeyDown(e); });
  addEventListener(TextEvent::TEXT_INPUT, [this](Event& e) {
    if (type_ == TextFieldType::Input) insertAtCaret(static_cast<TextEvent&>(e).text);
  });
}

void TextField::setText(std::string text) {
  layout_.setFormat(defaultFormat_);
  layout_.setText(std::move(text));
  // The new text may be shorter, and insertAtCaret needs a caret within the text. Unlike typing,
  // setText sends no "change" event.
  caret_ = std::min(caret_, length());
  changed();
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
  defaultFormat_ = format;
  // An empty field already shows its caret in the format that typing will use.
  if (layout_.text().empty()) setTextFormat(format);
}

// Goes through setText, so the default format is applied again.
void TextField::appendText(const std::string& text) { setText(layout_.text() + text); }

void TextField::setTextFormat(const TextFormat& format) {
  layout_.setFormat(format);
  changed();
}

void TextField::setTextFormat(const TextFormat& format, std::size_t begin, std::size_t end) {
  layout_.setRangeFormat(begin, end, format);
  changed();
}

void TextField::setWordWrap(bool wrap) {
  layout_.setWordWrap(wrap);
  changed();
}

void TextField::setAutoSize(TextAutoSize autoSize) {
  layout_.setAutoSize(autoSize);
  changed();
}

void TextField::setType(TextFieldType type) {
  type_ = type;
  invalidate();
}

void TextField::setAdvancedAntiAlias(bool advanced) {
  advancedAntiAlias_ = advanced;
  invalidate();
}

void TextField::setBorder(bool border) {
  border_ = border;
  invalidate();
}

void TextField::setBorderColor(std::uint32_t color) {
  borderColor_ = color;
  invalidate();
}

void TextField::setBackground(bool background) {
  background_ = background;
  invalidate();
}

void TextField::setBackgroundColor(std::uint32_t color) {
  backgroundColor_ = color;
  invalidate();
}

void TextField::setWidth(double width) {
  layout_.setSize(width, layout_.height());
  // Updated before changed(), which then sees no difference and leaves x alone: an explicit width
  // does not shift the field.
  shownWidth_ = layout_.width();
  changed();
}

void TextField::setHeight(double height) {
  layout_.setSize(layout_.width(), height);
  changed();
}

void TextField::setCaretIndex(std::size_t index) {
  caret_ = std::min(index, length());
  invalidate();
}

// An autosized field grows from its left edge, its centre or its right edge.
void TextField::changed() {
  double now = layout_.width();
  if (now != shownWidth_ && !layout_.wordWrap()) {
    // Centred and growing from 100 to 140, x moves by (100 - 140) * 0.5 = -20; right-aligned, by
    // -40. scaleX converts the field's own units to those of its parent.
    double share = layout_.autoSize() == TextAutoSize::Center ? 0.5 : layout_.autoSize() == TextAutoSize::Right ? 1.0 : 0.0;
    if (share > 0) setX(x() + (shownWidth_ - now) * share * scaleX());
  }
  shownWidth_ = now;
  invalidate();
}

void TextField::insertAtCaret(std::string text) {
  // Works on decoded characters, since caret_ counts characters and not bytes.
  std::u32string typed = decodeUtf8(text);
  if (!multiline_) std::erase_if(typed, [](char32_t c) { return c == U'\n' || c == U'\r'; });
  if (maxChars_ > 0) {
    std::size_t limit = static_cast<std::size_t>(maxChars_);
    // With a limit of 5 and 3 characters present, the first 2 typed ones are kept. A full field
    // takes none, and a maxChars_ of 0 means no limit.
    typed.resize(std::min(typed.size(), length() >= limit ? 0 : limit - length()));
  }
  if (typed.empty()) return;
  std::u32string all = decodeUtf8(layout_.text());
  all.insert(caret_, typed);
  layout_.setText(encodeUtf8(all));
  caret_ += typed.size();
  changed();
  // Sent last, so a listener finds text, caret and width already in agreement.
  dispatchEvent("change");
}

void TextField::eraseChars(std::size_t from, std::size_t count) {
  // Makes DELETE at the end of the text do nothing and send no "change".
  if (from >= length() || count == 0) return;
  std::u32string all = decodeUtf8(layout_.text());
  all.erase(from, count);
  layout_.setText(encodeUtf8(all));
  caret_ = std::min(caret_, length());
  changed();
  dispatchEvent("change");
}

void TextField::onKeyDown(Event& event) {
  auto* key = dynamic_cast<KeyboardEvent*>(&event);
  if (!key || type_ != TextFieldType::Input) return;
  switch (key->keyCode) {
    case TextEditKeys::BACKSPACE:
      if (caret_ > 0) {
        // The caret steps back first, so the character that was before it is now at its index:
        // from 3 it goes to 2 and character 2 is erased.
        --caret_;
        eraseChars(caret_, 1);
      }
      break;
    case TextEditKeys::DELETE: eraseChars(caret_, 1); break;
    case TextEditKeys::LEFT: setCaretIndex(caret_ > 0 ? caret_ - 1 : 0); break;
    // Needs no check at the end, as setCaretIndex limits the index to the length.
    case TextEditKeys::RIGHT: setCaretIndex(caret_ + 1); break;
    case TextEditKeys::HOME: setCaretIndex(0); break;
    case TextEditKeys::END: setCaretIndex(length()); break;
    case TextEditKeys::ENTER:
      if (multiline_) insertAtCaret("\n");
      break;
    default: break;
  }
}

bool TextField::hasFocus() const {
  const Stage* s = stage();
  return type_ == TextFieldType::Input && s && s->focus().get() == this;
}

Rectangle TextField::selfBounds() const { return {0, 0, layout_.width(), layout_.height()}; }

void TextField::renderSelf(cairo_t* cr, const RenderState& state) {
  double w = layout_.width();
  double h = layout_.height();
  if (background_) {
    setSourceColor(cr, backgroundColor_, state.alpha);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
  }
  cairo_antialias_t aa = advancedAntiAlias_ ? CAIRO_ANTIALIAS_GRAY : state.antialias();
  // Any mode other than NONE becomes GRAY, so the text is never drawn with subpixel colours.
  layout_.render(cr, state.alpha, aa == CAIRO_ANTIALIAS_NONE ? aa : CAIRO_ANTIALIAS_GRAY);
  if (hasFocus()) {
    Rectangle caret = layout_.caretBox(caret_);
    setSourceColor(cr, layout_.format().color, state.alpha);
    // Rounded down to a whole unit, so the one-unit caret stays sharp when the field is unscaled.
    cairo_rectangle(cr, std::floor(caret.x), caret.y, 1, caret.height);
    cairo_fill(cr);
  }
  if (border_) {
    setSourceColor(cr, borderColor_, state.alpha);
    cairo_set_line_width(cr, 1);
    // A stroke is centred on its path, so the half-unit inset keeps a line of width 1 inside the
    // bounds. max prevents a negative size in a field narrower than the line.
    cairo_rectangle(cr, 0.5, 0.5, std::max(0.0, w - 1), std::max(0.0, h - 1));
    cairo_stroke(cr);
  }
}

}  // namespace rt
