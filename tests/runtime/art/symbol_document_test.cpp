/*
 * Checks how an SVG document becomes a tree of symbol pieces and how a piece's art is measured and
 * drawn. Documents come from Symbols::document by name or from SymbolDocument::parse with inline
 * text; the tests then walk root().children, where named groups, text fields and runs of anonymous
 * art stand in document order. An art piece carries an id, which goes back to the same document
 * for artBounds and renderArt. Piece pointers refer into the document's tree, so a test keeps the
 * document in a local while it uses them.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include "runtime/art/Symbols.h"
#include "ArtCanvas.h"

namespace {

// Looks at direct children only and returns null when no piece has the name. The pointer refers
// into the vector passed in, so it must not outlive it.
const rt::SymbolPiece* child(const std::vector<rt::SymbolPiece>& pieces, const std::string& name) {
  for (const auto& p : pieces) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

// Shows art pieces by a fixed marker, so a test can compare order and kind in one list.
std::vector<std::string> names(const std::vector<rt::SymbolPiece>& pieces) {
  std::vector<std::string> out;
  for (const auto& p : pieces) out.push_back(p.kind == rt::SymbolPiece::Kind::Art ? "<art>" : p.name);
  return out;
}

TEST(SymbolDocument, NamedGroupsAreChildrenAtTheirOwnOffsetsInDocumentOrder) {
  auto doc = rt::Symbols::document("TestDialog");
  const auto& root = doc->root();
  EXPECT_EQ(names(root.children),
            (std::vector<std::string>{"<art>", "cancel_mc", "<art>", "title_txt", "name_txt", "<art>", "hidden_mc"}))
      << "generated ids such as g1234 are art, not names";
  const auto* cancel = child(root.children, "cancel_mc");
  ASSERT_TRUE(cancel);
  EXPECT_DOUBLE_EQ(cancel->transform.x, 120);
  EXPECT_DOUBLE_EQ(cancel->transform.y, -70);
  EXPECT_DOUBLE_EQ(cancel->alpha, 0.5);
  EXPECT_TRUE(cancel->visible);
  const auto* hidden = child(root.children, "hidden_mc");
  ASSERT_TRUE(hidden);
  EXPECT_FALSE(hidden->visible);
  EXPECT_NEAR(hidden->transform.rotation, 90, 1e-9);
  EXPECT_EQ(root.frameCount(), 1u);
  EXPECT_DOUBLE_EQ(doc->viewBox().x, -150);
}

TEST(SymbolDocument, NestedNamedGroupsAreChildrenOfTheirGroup) {
  auto doc = rt::Symbols::document("TestButton");
  const auto* icon = child(doc->root().children, "icon_mc");
  ASSERT_TRUE(icon);
  EXPECT_EQ(names(icon->children), (std::vector<std::string>{"<art>", "shine_mc"}));
  const auto* shine = child(icon->children, "shine_mc");
  EXPECT_DOUBLE_EQ(shine->transform.x, -4);
  EXPECT_DOUBLE_EQ(shine->transform.scaleX, 0.5);
  ASSERT_EQ(shine->children.size(), 1u);
  EXPECT_EQ(shine->children[0].kind, rt::SymbolPiece::Kind::Art);
}

TEST(SymbolDocument, FrameGroupsAreFramesWithTheirLabels) {
  auto doc = rt::Symbols::document("TestButton");
  const auto& root = doc->root();
  ASSERT_EQ(root.frameCount(), 2u);
  EXPECT_EQ(root.frames[0].label, "up");
  EXPECT_EQ(root.frames[1].label, "down");
  // framesAt is the place among the children where the frame art goes; 0 puts it before icon_mc
  // and label_txt.
  EXPECT_EQ(root.framesAt, 0u) << "frame art lies below the icon and label";
  EXPECT_EQ(names(root.children), (std::vector<std::string>{"icon_mc", "label_txt"}));
  for (const auto& frame : root.frames) EXPECT_EQ(names(frame.pieces), (std::vector<std::string>{"<art>"}));
}

TEST(SymbolDocument, TextsBecomeFieldsWithFontSizeColourAndBox) {
  auto doc = rt::Symbols::document("TestDialog");
  const auto* title = child(doc->root().children, "title_txt");
  ASSERT_TRUE(title);
  ASSERT_EQ(title->kind, rt::SymbolPiece::Kind::Text);
  const rt::SymbolText& t = title->text;
  EXPECT_EQ(t.text, "Title");
  EXPECT_EQ(t.format.font, "Quillory");
  EXPECT_DOUBLE_EQ(t.format.size, 28);
  EXPECT_EQ(t.format.color, 0xFFEB3Bu);
  EXPECT_EQ(t.format.align, rt::TextAlign::Center);
  EXPECT_DOUBLE_EQ(t.width, 240);
  EXPECT_DOUBLE_EQ(t.height, 40);
  // With the anchor at 0, half the width of 240 to its left gives -120.
  EXPECT_DOUBLE_EQ(title->transform.x, -120) << "a centred field is centred on its anchor";

  // The first baseline lands on the text's y, as an SVG viewer shows it.
  rt::TextLayout layout;
  // The text starts one gutter below the field's top edge and its baseline lies one ascent further
  // down, so y plus both must give -50.
  layout.setFormat(t.format);
  layout.setText(t.text);
  EXPECT_NEAR(title->transform.y + rt::TextLayout::kGutter + layout.lineMetrics(0).ascent, -50, 1e-9);

  const auto* name = child(doc->root().children, "name_txt");
  ASSERT_TRUE(name);
  EXPECT_TRUE(name->text.input);
  EXPECT_EQ(name->text.maxChars, 12);
  EXPECT_EQ(name->text.format.font, "Arial");
  EXPECT_DOUBLE_EQ(name->transform.x, -122);
  EXPECT_GT(name->text.height, 18) << "a field without a height is one line high";

  auto button = rt::Symbols::document("TestButton");
  const auto* label = child(button->root().children, "label_txt");
  EXPECT_TRUE(label->text.format.bold);
  EXPECT_EQ(label->text.autoSize, rt::TextAutoSize::None);
}

TEST(SymbolDocument, UnknownSymbolIsAnError) {
  EXPECT_FALSE(rt::Symbols::exists("NoSuchSymbol"));
  EXPECT_THROW(rt::Symbols::document("NoSuchSymbol"), rt::SymbolError);
  auto all = rt::Symbols::names();
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
  EXPECT_NE(std::find(all.begin(), all.end(), "TestButton"), all.end()) << "found by file name in a subfolder";
}

TEST(SymbolDocument, DocumentsThatCannotBecomeClipsAreRefused) {
  // In order: text that ends inside a tag, a foreign root element, no size, a gap from frame 1 to
  // frame 3, a transform on a frame group, a skewed clip, and a text filled from a paint reference
  // instead of a colour.
  const char* bad[] = {
      "<svg",
      "<html/>",
      "<svg xmlns='http://www.w3.org/2000/svg'/>",
      "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'><g id='frame1'/><g id='frame3'/></svg>",
      "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'><g id='frame1' transform='scale(2)'/></svg>",
      "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'><g id='a_mc' transform='skewX(9)'/></svg>",
      "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'><text id='t_txt' fill='url(#g)'>x</text></svg>",
  };
  for (const char* svg : bad) EXPECT_THROW(rt::SymbolDocument::parse("Bad", svg), rt::SymbolError) << svg;
}

struct Canvas : lexmoor::test::ArtCanvas {
  Canvas() : ArtCanvas(100, 100) {}
};

TEST(SymbolDocument, ArtRendersInItsClipsOwnCoordinates) {
  auto doc = rt::Symbols::document("TestDialog");
  const auto* cancel = child(doc->root().children, "cancel_mc");
  ASSERT_EQ(cancel->children.size(), 1u);
  const std::string& art = cancel->children[0].artId;
  auto bounds = doc->artBounds(art);
  ASSERT_TRUE(bounds);
  EXPECT_NEAR(bounds->x, -16, 0.5) << "the circle around the clip's origin, not at its offset";
  EXPECT_NEAR(bounds->width, 32, 0.5);

  Canvas canvas;
  // Puts the clip's origin at (50, 50). With a radius of 16, the point (10, 2) is inside the
  // circle and (20, 0) is outside.
  cairo_translate(canvas.cr, 50, 50);
  doc->renderArt(canvas.cr, art);
  EXPECT_EQ(canvas.alpha(50 + 10, 50 + 2), 255) << "full alpha: the clip carries the opacity";
  EXPECT_EQ(canvas.alpha(50 + 20, 50), 0);
  EXPECT_EQ(canvas.alpha(5, 5), 0);
}

TEST(SymbolDocument, AnonymousRunsRenderTheirOwnElementsOnly) {
  auto doc = rt::Symbols::document("TestDialog");
  const auto& pieces = doc->root().children;
  Canvas canvas;
  // The second run holds only the small rectangle at (-20, 60) 40 x 20.
  cairo_translate(canvas.cr, 50, -20);
  // Index 2 is the second run because cancel_mc separates it from the first. After the translation
  // its rectangle covers x 30 to 70 and y 40 to 60, so (50, 50) is inside and (50, 30) is above
  // it.
  doc->renderArt(canvas.cr, pieces[2].artId);
  EXPECT_GT(canvas.alpha(50, 50), 0);
  EXPECT_EQ(canvas.alpha(50, 30), 0) << "the background of the first run is not drawn with it";
  EXPECT_FALSE(doc->artBounds("no-such-art"));
}

}  // namespace

// A plain id makes a text into a field only with data-field set; the caption lacks it and is not
// found as a named piece.
TEST(SymbolDocument, ATextWithAPlainNameIsAFieldOnlyWhenMarked) {
  auto doc = rt::SymbolDocument::parse("Row", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="40">
      <text id="title" data-field="true" x="4" y="20">Title</text>
      <text id="caption" x="4" y="36">drawn as art</text></svg>)");
  const auto* title = child(doc->root().children, "title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->kind, rt::SymbolPiece::Kind::Text);
  EXPECT_EQ(child(doc->root().children, "caption"), nullptr);
}
