#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "runtime/display/DisplayObject.h"
#include "runtime/text/TextFormat.h"
#include "runtime/text/TextLayout.h"

namespace rt {

// Key codes an input field edits with, numbered as the game's original runtime numbered them.
struct TextEditKeys {
  static constexpr std::uint32_t BACKSPACE = 8;
  static constexpr std::uint32_t ENTER = 13;
  static constexpr std::uint32_t END = 35;
  static constexpr std::uint32_t HOME = 36;
  static constexpr std::uint32_t LEFT = 37;
  static constexpr std::uint32_t RIGHT = 39;
  static constexpr std::uint32_t DELETE = 46;
};

enum class TextFieldType { Dynamic, Input };

// A box of text. Setting text() lays it out in defaultTextFormat(); setTextFormat() restyles the
// text that is there. width / height set the box, not the scale. An input field takes typed
// text while it has the stage focus (a press on it gives it the focus) and says "change".
class TextField : public DisplayObject {
 public:
  TextField();

  const std::string& text() const { return layout_.text(); }
  void setText(std::string text);
  void appendText(const std::string& text);
  std::size_t length() const { return layout_.length(); }

  const TextFormat& defaultTextFormat() const { return defaultFormat_; }
  void setDefaultTextFormat(const TextFormat& format);
  const TextFormat& getTextFormat() const { return layout_.format(); }
  void setTextFormat(const TextFormat& format);
  // Restyles characters begin .. end - 1: their weight and style (the rest of the format is the field's).
  void setTextFormat(const TextFormat& format, std::size_t begin, std::size_t end);

  bool wordWrap() const { return layout_.wordWrap(); }
  void setWordWrap(bool wrap);
  bool multiline() const { return multiline_; }
  void setMultiline(bool multiline) { multiline_ = multiline; }
  TextAutoSize autoSize() const { return layout_.autoSize(); }
  void setAutoSize(TextAutoSize autoSize);
  bool selectable() const { return selectable_; }
  void setSelectable(bool selectable) { selectable_ = selectable; }
  TextFieldType type() const { return type_; }
  void setType(TextFieldType type);
  int maxChars() const { return maxChars_; }  // 0: no limit
  void setMaxChars(int maxChars) { maxChars_ = std::max(0, maxChars); }
  // Advanced anti-aliasing keeps text smooth even at the lowest stage quality.
  bool advancedAntiAlias() const { return advancedAntiAlias_; }
  void setAdvancedAntiAlias(bool advanced);

  bool border() const { return border_; }
  void setBorder(bool border);
  std::uint32_t borderColor() const { return borderColor_; }
  void setBorderColor(std::uint32_t color);
  bool background() const { return background_; }
  void setBackground(bool background);
  std::uint32_t backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(std::uint32_t color);

  // The box size (unscaled); with autosize the box follows the text.
  double fieldWidth() const { return layout_.width(); }
  double fieldHeight() const { return layout_.height(); }
  void setWidth(double width);
  void setHeight(double height);

  double textWidth() const { return layout_.textWidth(); }
  double textHeight() const { return layout_.textHeight(); }
  int numLines() const { return layout_.numLines(); }
  TextLineMetrics getLineMetrics(int line) const { return layout_.lineMetrics(line); }
  // None when no installed font has a glyph for the character (or the index is out of range).
  std::optional<Rectangle> getCharBoundaries(std::size_t index) const { return layout_.charBoundaries(index); }
  // The box of the last character that has one: where the drawn text ends.
  std::optional<Rectangle> lastCharBoundaries() const {
    for (std::size_t i = length(); i-- > 0;)
      if (auto box = getCharBoundaries(i)) return box;
    return std::nullopt;
  }
  std::optional<std::size_t> getCharIndexAtPoint(double x, double y) const { return layout_.charIndexAtPoint(x, y); }

  std::size_t caretIndex() const { return caret_; }
  void setCaretIndex(std::size_t index);

  void renderSelf(cairo_t* cr, const RenderState& state) override;
  Rectangle selfBounds() const override;
  bool rendersAlpha() const override { return true; }

 private:
  void changed();
  void insertAtCaret(std::string text);
  void eraseChars(std::size_t from, std::size_t count);
  void onKeyDown(Event& event);
  bool hasFocus() const;

  TextLayout layout_;
  TextFormat defaultFormat_;
  bool multiline_ = false;
  bool selectable_ = true;
  TextFieldType type_ = TextFieldType::Dynamic;
  int maxChars_ = 0;
  bool advancedAntiAlias_ = false;
  bool border_ = false;
  std::uint32_t borderColor_ = 0x000000;
  bool background_ = false;
  std::uint32_t backgroundColor_ = 0xFFFFFF;
  std::size_t caret_ = 0;
  double shownWidth_ = 0;
};

}  // namespace rt
