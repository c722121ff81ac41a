#pragma once
#include <cairo.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Rectangle.h"
#include "runtime/text/TextFormat.h"

typedef struct _PangoLayout PangoLayout;

namespace rt {

struct TextLineMetrics {
  double x = 0;  // left edge of the line's text in the field
  double width = 0;
  double height = 0;  // ascent + descent, leading not included
  double ascent = 0;
  double descent = 0;
  double leading = 0;
};

// Lays out one text field's text with Pango. Characters keep their stored order, left to right,
// in every script: the game reverses right-to-left texts itself where it wants them reversed.
// Character indices count Unicode characters; boxes are in field coordinates (0, 0 is the
// field's top-left corner). Text sits inside a 2 px gutter, like the text
// fields the game's layouts were made for.
class TextLayout {
 public:
  static constexpr double kGutter = 2;

  TextLayout();
  ~TextLayout();
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  void setText(std::string utf8);
  const std::string& text() const { return text_; }
  std::size_t length() const { return charBytes_.size(); }

  void setFormat(const TextFormat& format);
  const TextFormat& format() const { return format_; }
  // Characters begin .. end - 1 take the weight and style of `format` (bold value parts beside
  // regular ones); a new text or a new whole format clears the ranges.
  void setRangeFormat(std::size_t begin, std::size_t end, const TextFormat& format);

  void setWordWrap(bool wrap);
  bool wordWrap() const { return wordWrap_; }
  void setAutoSize(TextAutoSize autoSize);
  TextAutoSize autoSize() const { return autoSize_; }
  // The field box; with autosize the box follows the text.
  void setSize(double width, double height);
  double width() const;
  double height() const;

  double textWidth() const;
  double textHeight() const;
  int numLines() const;
  TextLineMetrics lineMetrics(int line) const;  // line outside 0 .. numLines()-1: zeros

  // The box of one character; none for a character that no installed font can show,
  // for line breaks and for indices past the end.
  std::optional<Rectangle> charBoundaries(std::size_t index) const;
  // The installed family that draws the character; empty where none does.
  std::string familyAt(std::size_t index) const;
  // Where a caret before the character `index` stands (index == length(): after the last one).
  Rectangle caretBox(std::size_t index) const;
  // The character whose box holds the point, if any.
  std::optional<std::size_t> charIndexAtPoint(double x, double y) const;

  // How many of the first characters of a one-line text can at most begin left of x: each one
  // that takes room of its own (no mark, nothing of zero width) moves the next on by the letter
  // spacing. With no spacing there is no such bound and it answers the whole length.
  static std::size_t mostCharsBefore(std::u32string_view text, double x, double letterSpacing);

  // Draws the text in field coordinates onto cr, clipped to the field box.
  void render(cairo_t* cr, double alpha = 1.0, cairo_antialias_t antialias = CAIRO_ANTIALIAS_GRAY) const;

 private:
  struct Line {
    int pangoIndex = 0;
    double pangoX = 0, pangoY = 0;  // logical origin of the line in Pango's layout
    double width = 0, height = 0, ascent = 0;
    double left = 0, top = 0;       // where the line stands in the field
  };

  void ensureLayout() const;
  void rebuildText();
  std::size_t charAtByte(int byte) const;
  const Line* lineOfByte(int byte) const;

  std::string text_;
  std::string layoutText_;          // text_ with a left-to-right override opening each paragraph
  std::vector<int> charBytes_;      // byte offset of each character in layoutText_
  std::vector<char32_t> chars_;
  TextFormat format_;
  struct Range {
    std::size_t begin, end;
    bool bold, italic;
  };
  std::vector<Range> ranges_;
  bool wordWrap_ = false;
  TextAutoSize autoSize_ = TextAutoSize::None;
  double width_ = 100;
  double height_ = 100;

  PangoLayout* layout_ = nullptr;
  mutable bool dirty_ = true;
  mutable std::vector<Line> lines_;
  mutable std::vector<bool> missing_;  // per character: no font shows it
  mutable double textWidth_ = 0;
  mutable double textHeight_ = 0;
  mutable double boxWidth_ = 0;
  mutable double boxHeight_ = 0;
};

}  // namespace rt
