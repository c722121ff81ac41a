/*
 * Turns a text, its format and its bold or italic ranges into placed lines, then measures,
 * hit-tests and draws from them. Setters store their input and mark the layout dirty; the next
 * query runs ensureLayout(), which feeds Pango and refills the mutable caches. Three kinds of
 * position meet here: character indices, byte offsets into layoutText_, and field pixels.
 * charBytes_ leads from index to byte and charAtByte() back. Pango shapes and breaks the lines,
 * but alignment, gutter and leading are added here, so Pango's coordinates must be shifted line by
 * line before they leave the class.
 */
#include "runtime/text/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

// Pango units per pixel, kept as a double so that dividing by it does not drop fractions of a
// pixel.
constexpr double kPango = PANGO_SCALE;
// Takes three bytes, so the first character of a text starts at byte 3 of layoutText_, not at 0.
constexpr const char* kLeftToRightOverride = "\xE2\x80\xAD";

// One context for every layout: device independent, unhinted, so a text measures the same
// whatever scale it is later drawn at.
PangoContext* sharedContext() {
  // Built on a thread's first use and then shared by the layouts made on that thread.
  thread_local PangoContext* context = [] {
    PangoContext* c = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(c, options);
    cairo_font_options_destroy(options);
    pango_context_set_base_dir(c, PANGO_DIRECTION_LTR);
    // Together with the unhinted metrics this keeps advances fractional; rounded to whole pixels,
    // line widths would no longer grow in step with the font size.
    pango_context_set_round_glyph_positions(c, FALSE);
    return c;
  }();
  return context;
}

bool isLineBreak(gunichar c) { return c == '\n' || c == '\r'; }

// Some fallback fonts (Unifont) draw placeholder boxes for code points that mean nothing;
// those count as missing just like the glyphs that no font has.
bool hasNoRealGlyph(gunichar c) {
  switch (g_unichar_type(c)) {
    case G_UNICODE_UNASSIGNED:
    case G_UNICODE_PRIVATE_USE:
    case G_UNICODE_SURROGATE: return true;
    default: return false;
  }
}

std::optional<Script> scriptOf(GUnicodeScript script) {
  switch (script) {
    case G_UNICODE_SCRIPT_CYRILLIC: return Script::Cyrillic;
    case G_UNICODE_SCRIPT_GREEK: return Script::Greek;
    case G_UNICODE_SCRIPT_HEBREW: return Script::Hebrew;
    default: return std::nullopt;
  }
}

// Text in a script that the face sets in families of its own gets them; spaces, marks and
// punctuation stay with the run they stand in.
void setScriptFamilies(PangoAttrList* attrs, const std::string& text, const FontFace& face) {
  if (face.byScript.empty()) return;
  // Runs are told apart by the address of their family string, not by its contents. The face's
  // general families need no attribute, since the layout's font description already names them.
  const std::string* runFamilies = &face.families;
  std::size_t runStart = 0;
  const auto close = [&](std::size_t end) {
    if (runFamilies == &face.families || end == runStart) return;
    PangoAttribute* family = pango_attr_family_new(runFamilies->c_str());
    family->start_index = static_cast<guint>(runStart);
    family->end_index = static_cast<guint>(end);
    pango_attr_list_insert(attrs, family);
  };
  for (const char* p = text.c_str(); *p; p = g_utf8_next_char(p)) {
    GUnicodeScript script = g_unichar_get_script(g_utf8_get_char(p));
    // Skipping these keeps a run whole: two Cyrillic words with a space between them get one
    // attribute, not two.
    if (script == G_UNICODE_SCRIPT_COMMON || script == G_UNICODE_SCRIPT_INHERITED) continue;
    auto own = scriptOf(script);
    const std::string* families = own ? &face.familiesFor(*own) : &face.families;
    if (families == runFamilies) continue;
    std::size_t at = static_cast<std::size_t>(p - text.c_str());
    close(at);
    runFamilies = families;
    runStart = at;
  }
  close(text.size());
}

// The share of a line's free room that goes to its left.
double alignFactor(TextAlign align) {
  switch (align) {
    case TextAlign::Center: return 0.5;
    case TextAlign::Right: return 1.0;
    default: return 0.0;
  }
}

}  // namespace

TextLayout::TextLayout() : layout_(pango_layout_new(sharedContext())) {
  // Otherwise Pango would guess each paragraph's direction from its letters. Its own alignment
  // stays left because ensureLayout() works out where each line stands.
  pango_layout_set_auto_dir(layout_, FALSE);
  pango_layout_set_alignment(layout_, PANGO_ALIGN_LEFT);
  rebuildText();
}

TextLayout::~TextLayout() { g_object_unref(layout_); }

void TextLayout::setText(std::string utf8) {
  // Validation also fails on an embedded NUL byte, so text_ never holds one and the loops that run
  // until *p is 0 see the whole text.
  if (!g_utf8_validate(utf8.data(), static_cast<gssize>(utf8.size()), nullptr)) {
    gchar* valid = g_utf8_make_valid(utf8.data(), static_cast<gssize>(utf8.size()));
    utf8 = valid;
    g_free(valid);
  }
  // Compared after the repair above. An equal text leaves here before the ranges are cleared, so
  // setting the same text again keeps its restyled parts.
  if (utf8 == text_) return;
  text_ = std::move(utf8);
  ranges_.clear();
  rebuildText();
}

// The override only lasts to the end of its paragraph, so every paragraph opens with one.
void TextLayout::rebuildText() {
  layoutText_ = kLeftToRightOverride;
  charBytes_.clear();
  chars_.clear();
  gunichar previous = 0;
  for (const char* p = text_.c_str(); *p; p = g_utf8_next_char(p)) {
    gunichar c = g_utf8_get_char(p);
    // Recorded before anything is appended, so the offset is where this character begins.
    charBytes_.push_back(static_cast<int>(layoutText_.size()));
    chars_.push_back(c);
    if (isLineBreak(c)) {
      // "\r\n" makes one line break but stays two characters, so indices still match text_. For
      // "a\r\nb" the offsets are 3, 4, 8, 8: the '\n' adds nothing and shares the offset of the
      // 'b'.
      if (!(c == '\n' && previous == '\r')) {
        layoutText_ += '\n';
        layoutText_ += kLeftToRightOverride;
      }
    } else {
      layoutText_.append(p, g_utf8_next_char(p) - p);
    }
    previous = c;
  }
  dirty_ = true;
}

void TextLayout::setFormat(const TextFormat& format) {
  // With ranges present even an equal format has to go through, because it must clear them.
  if (format == format_ && ranges_.empty()) return;
  format_ = format;
  ranges_.clear();
  dirty_ = true;
}

void TextLayout::setRangeFormat(std::size_t begin, std::size_t end, const TextFormat& format) {
  // The end is cut to the current length and an empty range is dropped. Stored ranges cannot
  // outlive their text, since setText() clears them.
  end = std::min(end, length());
  if (begin >= end) return;
  ranges_.push_back({begin, end, format.bold, format.italic});
  dirty_ = true;
}

void TextLayout::setWordWrap(bool wrap) {
  if (wrap == wordWrap_) return;
  wordWrap_ = wrap;
  dirty_ = true;
}

void TextLayout::setAutoSize(TextAutoSize autoSize) {
  if (autoSize == autoSize_) return;
  autoSize_ = autoSize;
  dirty_ = true;
}

void TextLayout::setSize(double width, double height) {
  // This is the requested size. With autosize the reported box may differ, but the request is kept
  // and applies again once autosize is None.
  width_ = std::max(0.0, width);
  height_ = std::max(0.0, height);
  dirty_ = true;
}

double TextLayout::width() const {
  ensureLayout();
  return boxWidth_;
}

double TextLayout::height() const {
  ensureLayout();
  return boxHeight_;
}

double TextLayout::textWidth() const {
  ensureLayout();
  return textWidth_;
}

double TextLayout::textHeight() const {
  ensureLayout();
  return textHeight_;
}

int TextLayout::numLines() const {
  ensureLayout();
  return static_cast<int>(lines_.size());
}

TextLineMetrics TextLayout::lineMetrics(int line) const {
  ensureLayout();
  if (line < 0 || line >= static_cast<int>(lines_.size())) return {};
  const Line& l = lines_[line];
  return {l.left, l.width, l.height, l.ascent, l.height - l.ascent, format_.leading};
}

void TextLayout::ensureLayout() const {
  if (!dirty_) return;
  dirty_ = false;

  FontFace face = FontTable::resolve(format_.font);
  PangoFontDescription* desc = pango_font_description_from_string(face.families.c_str());
  // Bold raises the weight to at least 700 and never lowers it: a face of 400 becomes 700, one of
  // 900 stays 900.
  pango_font_description_set_weight(desc, static_cast<PangoWeight>(format_.bold ? std::max(face.weight, 700) : face.weight));
  pango_font_description_set_style(desc, format_.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  // An absolute size is in device units, not points, so the font map's resolution does not scale
  // it. Sizes below 1 px count as 1.
  pango_font_description_set_absolute_size(desc, std::max(1.0, format_.size) * kPango);
  pango_layout_set_font_description(layout_, desc);
  pango_font_description_free(desc);

  pango_layout_set_text(layout_, layoutText_.c_str(), static_cast<int>(layoutText_.size()));
  PangoAttrList* attrs = pango_attr_list_new();
  if (format_.letterSpacing != 0) {
    // Covers the whole text, as a new attribute does until its indices are set. The cast cuts to
    // whole Pango units, which mostCharsBefore() allows for.
    pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(static_cast<int>(format_.letterSpacing * kPango)));
  }
  setScriptFamilies(attrs, layoutText_, face);
  for (const auto& range : ranges_) {
    // Attributes count in bytes of layoutText_. A range ending at length() has no next character
    // to end before, so it ends with the string.
    const auto byteAt = [this](std::size_t i) {
      return static_cast<guint>(i < charBytes_.size() ? charBytes_[i] : static_cast<int>(layoutText_.size()));
    };
    PangoAttribute* weight = pango_attr_weight_new(
        static_cast<PangoWeight>(range.bold ? std::max(face.weight, 700) : face.weight));
    PangoAttribute* style = pango_attr_style_new(range.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    for (PangoAttribute* a : {weight, style}) {
      a->start_index = byteAt(range.begin);
      a->end_index = byteAt(range.end);
      // The list takes ownership of the attribute, so it is not freed here.
      pango_attr_list_insert(attrs, a);
    }
  }
  pango_layout_set_attributes(layout_, attrs);
  pango_attr_list_unref(attrs);
  if (wordWrap_) {
    // A box of 100 px leaves 96 px between the gutters. The lower limit of 1 matters because Pango
    // takes a negative width as no wrapping at all.
    pango_layout_set_width(layout_, static_cast<int>(std::max(1.0, width_ - 2 * kGutter) * kPango));
    pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
  } else {
    pango_layout_set_width(layout_, -1);
  }

  lines_.clear();
  PangoLayoutIter* it = pango_layout_get_iter(layout_);
  // Pango gives even an empty text one line, so lines_ is never empty after this loop; the
  // autosize height below and caretBox() rely on that.
  do {
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(it, nullptr, &logical);
    Line l;
    l.pangoIndex = static_cast<int>(lines_.size());
    l.pangoX = logical.x / kPango;
    l.pangoY = logical.y / kPango;
    l.width = logical.width / kPango;
    l.height = logical.height / kPango;
    l.ascent = (pango_layout_iter_get_baseline(it) - logical.y) / kPango;
    lines_.push_back(l);
  } while (pango_layout_iter_next_line(it));
  pango_layout_iter_free(it);

  bool empty = text_.empty();
  textWidth_ = 0;
  double stacked = 0;
  for (const Line& l : lines_) {
    textWidth_ = std::max(textWidth_, l.width);
    stacked += l.height;
  }
  // Leading counts only between lines: three lines of 15 px with a leading of 2 make 45 + 4 = 49.
  textHeight_ = empty ? 0 : stacked + format_.leading * static_cast<double>(lines_.size() - 1);

  boxWidth_ = width_;
  boxHeight_ = height_;
  // Left, Center and Right act alike here, as only the size is worked out. An empty text keeps the
  // height of one line, so a 15 px line gives a box of 19 px.
  if (autoSize_ != TextAutoSize::None) {
    if (!wordWrap_) boxWidth_ = textWidth_ + 2 * kGutter;
    boxHeight_ = (empty ? lines_.front().height : textHeight_) + 2 * kGutter;
  }

  double top = kGutter;
  double room = boxWidth_ - 2 * kGutter;
  for (Line& l : lines_) {
    l.top = top;
    // Centred in a room of 96 px, a 56 px line starts at 2 + 20 = 22. A line wider than the room
    // starts at the gutter whatever the alignment.
    l.left = kGutter + std::max(0.0, (room - l.width) * alignFactor(format_.align));
    top += l.height + format_.leading;
  }

  missing_.resize(chars_.size());
  std::transform(chars_.begin(), chars_.end(), missing_.begin(), [](char32_t c) { return hasNoRealGlyph(c); });
  PangoLayoutIter* runs = pango_layout_get_iter(layout_);
  do {
    PangoLayoutRun* run = pango_layout_iter_get_run_readonly(runs);
    // A null run marks the end of a line; continue still evaluates the loop condition, so the
    // iterator moves on.
    if (!run) continue;
    for (int g = 0; g < run->glyphs->num_glyphs; ++g) {
      if (run->glyphs->glyphs[g].glyph & PANGO_GLYPH_UNKNOWN_FLAG) {
        // log_clusters counts bytes from the start of the run's item, hence the added offset. The
        // mark lands on the character at which the glyph's cluster starts.
        missing_[charAtByte(run->item->offset + run->glyphs->log_clusters[g])] = true;
      }
    }
  } while (pango_layout_iter_next_run(runs));
  pango_layout_iter_free(runs);
}

// Finds the run whose bytes hold the character and asks that run's font for its name, so the
// answer is the family chosen after fallback, not the one the format asks for.
std::string TextLayout::familyAt(std::size_t index) const {
  ensureLayout();
  if (index >= charBytes_.size() || missing_[index]) return {};
  const int byte = charBytes_[index];
  std::string family;
  PangoLayoutIter* runs = pango_layout_get_iter(layout_);
  do {
    PangoLayoutRun* run = pango_layout_iter_get_run_readonly(runs);
    if (!run || byte < run->item->offset || byte >= run->item->offset + run->item->length) continue;
    PangoFontDescription* desc = pango_font_describe(run->item->analysis.font);
    if (const char* name = pango_font_description_get_family(desc)) family = name;
    pango_font_description_free(desc);
    break;
  } while (pango_layout_iter_next_run(runs));
  pango_layout_iter_free(runs);
  return family;
}

// Finds the last character that starts at or before the byte. With offsets 3, 4, 8, 8, byte 5
// gives index 1, byte 8 gives index 3, and byte 0, inside the opening override, gives 0.
std::size_t TextLayout::charAtByte(int byte) const {
  auto it = std::upper_bound(charBytes_.begin(), charBytes_.end(), byte);
  return it == charBytes_.begin() ? 0 : static_cast<std::size_t>(it - charBytes_.begin() - 1);
}

// Does not refresh the layout itself, so callers run ensureLayout() first. The pointer holds until
// lines_ is next rebuilt.
const TextLayout::Line* TextLayout::lineOfByte(int byte) const {
  int line = 0;
  int x = 0;
  pango_layout_index_to_line_x(layout_, byte, FALSE, &line, &x);
  if (line < 0 || line >= static_cast<int>(lines_.size())) return nullptr;
  return &lines_[line];
}

std::optional<Rectangle> TextLayout::charBoundaries(std::size_t index) const {
  ensureLayout();
  if (index >= charBytes_.size() || missing_[index]) return std::nullopt;
  int byte = charBytes_[index];
  if (isLineBreak(chars_[index])) return std::nullopt;
  const Line* line = lineOfByte(byte);
  if (!line) return std::nullopt;
  PangoRectangle pos;
  pango_layout_index_to_pos(layout_, byte, &pos);
  double x = pos.x / kPango;
  double w = pos.width / kPango;
  // Pango reports a negative width for a character running right to left; this turns it into a box
  // that starts at its left edge.
  if (w < 0) {
    x += w;
    w = -w;
  }
  // Only the offset within the line comes from Pango. Top and height are the line's own, so boxes
  // in one line are equally tall.
  return Rectangle{x - line->pangoX + line->left, line->top, w, line->height};
}

std::size_t TextLayout::mostCharsBefore(std::u32string_view text, double x, double letterSpacing) {
  // Written as a negation so that NaN, like zero and negative spacing, gives the whole length.
  if (!(letterSpacing > 0)) return text.size();
  // Pango's whole units round the spacing down a little.
  const double most = std::floor(std::max(0.0, x) / (letterSpacing * 0.99)) + 1;
  if (!(most < static_cast<double>(text.size()))) return text.size();
  double taking = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<gunichar>(text[i]);
    // Marks are not counted but still fall within the returned prefix, as the scan stops only at
    // the next character that takes room.
    if (g_unichar_ismark(c) || g_unichar_iszerowidth(c)) continue;
    if (++taking > most) return i;
  }
  return text.size();
}

Rectangle TextLayout::caretBox(std::size_t index) const {
  ensureLayout();
  // An index past the end counts as the end. After a trailing line break that is the start of the
  // new last line.
  int byte = index < charBytes_.size() ? charBytes_[index] : static_cast<int>(layoutText_.size());
  const Line* line = lineOfByte(byte);
  if (!line) line = &lines_.back();
  PangoRectangle strong;
  pango_layout_get_cursor_pos(layout_, byte, &strong, nullptr);
  return Rectangle{strong.x / kPango - line->pangoX + line->left, line->top, 1, line->height};
}

std::optional<std::size_t> TextLayout::charIndexAtPoint(double x, double y) const {
  ensureLayout();
  for (const Line& l : lines_) {
    // The upper line wins where negative leading makes lines overlap; a point in the gap left by
    // positive leading hits nothing.
    if (y < l.top || y >= l.top + l.height) continue;
    int byte = 0;
    int trailing = 0;
    double px = x - l.left + l.pangoX;
    double py = l.pangoY + (y - l.top);
    if (!pango_layout_xy_to_index(layout_, static_cast<int>(px * kPango), static_cast<int>(py * kPango), &byte, &trailing)) {
      return std::nullopt;
    }
    std::size_t index = charAtByte(byte);
    auto box = charBoundaries(index);
    // Pango answers with the nearest character even for a point beside the line, so the box has
    // the last word. Its right edge is excluded and belongs to the next character.
    if (box && x >= box->x && x < box->right()) return index;
    return std::nullopt;
  }
  return std::nullopt;
}

void TextLayout::render(cairo_t* cr, double alpha, cairo_antialias_t antialias) const {
  ensureLayout();
  if (text_.empty()) return;
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, boxWidth_, boxHeight_);
  cairo_clip(cr);
  std::uint32_t c = format_.color;
  cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0, alpha);
  for (const Line& l : lines_) {
    PangoLayoutLine* line = pango_layout_get_line_readonly(layout_, l.pangoIndex);
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    // Pango draws a line from its baseline origin; taking off logical.x puts the text's left edge
    // exactly at l.left.
    cairo_move_to(cr, l.left - logical.x / kPango, l.top + l.ascent);
    if (antialias == CAIRO_ANTIALIAS_NONE) {
      // Glyph outlines filled without anti-aliasing, as at the lowest drawing quality.
      cairo_new_path(cr);
      // cairo_new_path() also drops the current point, so it has to be set again before the
      // outlines are added.
      cairo_move_to(cr, l.left - logical.x / kPango, l.top + l.ascent);
      pango_cairo_layout_line_path(cr, line);
      cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
      cairo_fill(cr);
    } else {
      pango_cairo_show_layout_line(cr, line);
    }
  }
  cairo_restore(cr);
}

}  // namespace rt
