/*
 * Exercises text fields in two groups. The first sets text and formats directly and reads back
 * sizes, character positions and line counts. The second puts an input field on a stage, sends
 * presses, keys and typed text through that stage, and checks the text, the caret and the number
 * of change events. Typed text arrives only while the field has the stage's focus, so those cases
 * press on it or set the focus first.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include "runtime/display/Stage.h"
#include "runtime/text/TextEvent.h"
#include "runtime/text/TextField.h"
#include "support/TestSupport.h"

namespace {

using TextFieldTest = lexmoor::test::RuntimeFixture;

rt::TextFormat format(double size, std::uint32_t color = 0x000000) {
  rt::TextFormat f;
  f.size = size;
  f.color = color;
  return f;
}

TEST_F(TextFieldTest, NewTextTakesTheDefaultFormatAndSetTextFormatRestylesIt) {
  rt::TextField field;
  field.setDefaultTextFormat(format(20));
  field.setText("12:34");
  EXPECT_DOUBLE_EQ(field.getTextFormat().size, 20);
  field.setTextFormat(format(40));
  // Measured before the text is set again, as that returns the field to size 20. Size 40 is twice
  // that, so the widths have to differ by a factor of two, give or take rounding.
  double big = field.textWidth();
  EXPECT_DOUBLE_EQ(field.getTextFormat().size, 40);
  field.setText("12:34");
  EXPECT_DOUBLE_EQ(field.getTextFormat().size, 20) << "setting the text brings back the default format";
  EXPECT_NEAR(field.textWidth() * 2, big, 1.0);
}

// A value such as "42.3s (-)": the figure bold, the rest regular, in one field.
TEST_F(TextFieldTest, ARangeTakesItsOwnWeightUntilTheTextChanges) {
  rt::TextField field;
  rt::TextFormat format;
  format.font = "Arial";
  format.size = 27;
  field.setDefaultTextFormat(format);
  field.setWidth(400);
  field.setText("WWWW WWWW");
  // The left edge of character 3 depends on the three letters before it, so it moves right when
  // they turn bold.
  const double regular = field.getCharBoundaries(3)->x;
  rt::TextFormat bold = format;
  bold.bold = true;
  field.setTextFormat(bold, 0, 5);
  const double wider = field.getCharBoundaries(3)->x;
  EXPECT_GT(wider, regular);
  // The regular part after the range moves only by the bold part's extra width.
  EXPECT_GT(field.getCharBoundaries(8)->x - field.getCharBoundaries(5)->x, 0);
  // Only the last letter differs, so character 3 is back at its old place unless the bold has
  // outlived the change.
  field.setText("WWWW WWWX");
  EXPECT_DOUBLE_EQ(field.getCharBoundaries(3)->x, regular);
}

TEST_F(TextFieldTest, AutoSizeKeepsItsAnchorWhileTheTextChanges) {
  struct Case {
    rt::TextAutoSize autoSize;
    double share;  // of the growth that goes to the left
  } cases[] = {{rt::TextAutoSize::Left, 0}, {rt::TextAutoSize::Center, 0.5}, {rt::TextAutoSize::Right, 1}};
  for (const Case& c : cases) {
    rt::TextField field;
    field.setDefaultTextFormat(format(20));
    field.setAutoSize(c.autoSize);
    field.setText("ab");
    // Set once the field holds "ab"; before that, the growth from no text would already have moved
    // a centred or right-anchored field.
    field.setX(100);
    double before = field.fieldWidth();
    field.setText("abcdefgh");
    double growth = field.fieldWidth() - before;
    EXPECT_GT(growth, 0);
    // If the field grows by 60, Left stays at 100, Center goes to 70 and Right to 40, which keeps
    // the left edge, the middle or the right edge in place.
    EXPECT_NEAR(field.x(), 100 - growth * c.share, 1e-9);
    EXPECT_NEAR(field.fieldWidth(), field.textWidth() + 4, 1e-9);
  }
}

TEST_F(TextFieldTest, WidthSetsTheBoxNotTheScale) {
  rt::TextField field;
  field.setDefaultTextFormat(format(20));
  field.setWordWrap(true);
  field.setText("one two three four five six");
  field.setWidth(400);
  int wide = field.numLines();
  field.setWidth(80);
  // The narrower box wraps the text into more lines, while a scale of 1 keeps the letters at their
  // size.
  EXPECT_DOUBLE_EQ(field.scaleX(), 1);
  EXPECT_DOUBLE_EQ(field.fieldWidth(), 80);
  EXPECT_DOUBLE_EQ(field.width(), 80);
  EXPECT_GT(field.numLines(), wide);
}

// The field covers x from 10 to 210 and y from 10 to 50 on the stage, so a press at (50, 20) hits
// it. Input goes in through the stage and not the field, which makes the focus matter.
class InputFieldTest : public TextFieldTest {
 protected:
  void SetUp() override {
    TextFieldTest::SetUp();
    stage = std::make_shared<rt::Stage>(300, 100);
    field = std::make_shared<rt::TextField>();
    field->setDefaultTextFormat(format(20));
    field->setType(rt::TextFieldType::Input);
    field->setWidth(200);
    field->setHeight(40);
    field->setX(10);
    field->setY(10);
    stage->addChild(field);
    field->addEventListener("change", [this](rt::Event&) { ++changes; });
  }
  void type(const std::string& text) { rt::sendTextInput(*stage, text); }
  void key(std::uint32_t code) { stage->keyDown(code); }

  std::shared_ptr<rt::Stage> stage;
  std::shared_ptr<rt::TextField> field;
  int changes = 0;
};

TEST_F(InputFieldTest, TypingGoesToTheFieldAPressFocused) {
  type("lost");
  EXPECT_EQ(field->text(), "") << "no focus yet";
  stage->pointerDown(50, 20);
  stage->pointerUp(50, 20);
  EXPECT_EQ(stage->focus(), field);
  type("Anna");
  type("\n");
  EXPECT_EQ(field->text(), "Anna") << "a single-line field drops line breaks";
  EXPECT_EQ(field->caretIndex(), 4u);
  // "Anna" arrives in one piece and counts as one change; the dropped line break and the text
  // typed without focus count as none.
  EXPECT_EQ(changes, 1);
}

TEST_F(InputFieldTest, EditingKeysMoveTheCaretAndDeleteAroundIt) {
  stage->setFocus(field);
  type("Grüße");
  // Each step goes on from the state the one before it left. The caret counts characters, not
  // bytes: "Grüße" has five, so the first Backspace leaves it at 4 although ü and ß take two bytes
  // each. Backspace at the start and Right at the end change nothing.
  struct Step {
    std::uint32_t key;
    const char* text;
    std::size_t caret;
  } steps[] = {
      {rt::TextEditKeys::BACKSPACE, "Grüß", 4}, {rt::TextEditKeys::LEFT, "Grüß", 3},
      {rt::TextEditKeys::BACKSPACE, "Grß", 2},  {rt::TextEditKeys::HOME, "Grß", 0},
      {rt::TextEditKeys::DELETE, "rß", 0},      {rt::TextEditKeys::BACKSPACE, "rß", 0},
      {rt::TextEditKeys::END, "rß", 2},         {rt::TextEditKeys::RIGHT, "rß", 2},
  };
  for (const Step& s : steps) {
    key(s.key);
    EXPECT_EQ(field->text(), s.text) << "after key " << s.key;
    EXPECT_EQ(field->caretIndex(), s.caret) << "after key " << s.key;
  }
  type("é");
  EXPECT_EQ(field->text(), "rßé");
}

TEST_F(InputFieldTest, MaxCharsCutsWhatIsTypedBeyondIt) {
  field->setMaxChars(5);
  stage->setFocus(field);
  type("abc");
  // Three of the five places are taken, so "dé" still fits and "fgh" is cut. The limit counts
  // characters, as é is two bytes long.
  type("défgh");
  EXPECT_EQ(field->text(), "abcdé");
  int before = changes;
  type("x");
  EXPECT_EQ(field->text(), "abcdé");
  EXPECT_EQ(changes, before) << "nothing changed, nothing reported";
}

TEST_F(InputFieldTest, MultilineFieldTakesEnterAndDynamicFieldTakesNothing) {
  field->setMultiline(true);
  stage->setFocus(field);
  type("a");
  key(rt::TextEditKeys::ENTER);
  type("b");
  EXPECT_EQ(field->text(), "a\nb");
  EXPECT_EQ(field->numLines(), 2);
  // Only the type changes here, and from then on neither typed text nor Backspace has an effect.
  field->setType(rt::TextFieldType::Dynamic);
  type("c");
  key(rt::TextEditKeys::BACKSPACE);
  EXPECT_EQ(field->text(), "a\nb");
}

TEST_F(InputFieldTest, FocusedFieldDrawsItsCaretBackgroundAndBorder) {
  field->setBackground(true);
  field->setBackgroundColor(0x0000FF);
  field->setBorder(true);
  field->setBorderColor(0xFF0000);
  // Draws the whole stage afresh on each call, so it shows the current focus. The stride is in
  // bytes, so the row is found before the cast and the column after it. The pixel is copied out
  // because the surface owns the data and is destroyed before the return.
  auto pixelsAt = [&](int x, int y) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 300, 100);
    cairo_t* cr = cairo_create(s);
    stage->renderStage(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    auto p = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s))[x];
    cairo_surface_destroy(s);
    return p;
  };
  // The line's x is relative to the field, which stands at 10 on the stage. With no text the caret
  // is at the start of the line.
  int caretX = 10 + static_cast<int>(field->getLineMetrics(0).x);
  EXPECT_EQ(pixelsAt(caretX, 30), 0xFF0000FFu) << "no caret without focus";
  stage->setFocus(field);
  EXPECT_EQ(pixelsAt(caretX, 30), 0xFF000000u) << "caret in the text colour";
  EXPECT_EQ(pixelsAt(10, 30), 0xFFFF0000u) << "border";
  // Well to the right of the caret and inside the border, so only the background can show here.
  EXPECT_EQ(pixelsAt(100, 30), 0xFF0000FFu) << "background";
}

}  // namespace
