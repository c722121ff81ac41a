/*
 * Compares symbol art drawn by the runtime with librsvg's rendering and checks the bounds that a
 * SymbolDocument reports. The opacity test draws the same SVG on two canvases of equal size,
 * placed so that a symbol point falls on the same pixel in both, then samples alpha at chosen
 * points. The bounds tests parse small inline documents, take an art id from the parsed tree and
 * ask the document for that art's extent.
 */
#include <gtest/gtest.h>

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <fstream>
#include <sstream>

#include "runtime/art/Symbols.h"
#include "support/TestSupport.h"
#include "ArtCanvas.h"

namespace {

using ArtLayersTest = lexmoor::test::RuntimeFixture;

using Surface = lexmoor::test::ArtCanvas;

// A file that cannot be opened gives an empty string, so a caller has to check for that before
// parsing.
std::string readAsset(const std::string& path) {
  std::ifstream in(std::string(LEXMOOR_SOURCE_DIR) + "/assets/art/" + path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The canvas (-20, -10) 100 x 40, drawn with a margin of 20 all round.
constexpr int kMargin = 20;
constexpr int kWidth = 100 + 2 * kMargin, kHeight = 40 + 2 * kMargin;
constexpr int kLeft = -20, kTop = -10;

TEST_F(ArtLayersTest, ElementOpacityRendersAsTheWholeDocumentShowsIt) {
  // What a viewer shows: librsvg drawing the whole document, as rsvg-convert does.
  std::string svg = readAsset("test/TestOpacity.svg");
  ASSERT_FALSE(svg.empty());
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr);
  ASSERT_TRUE(handle);
  Surface viewer(kWidth, kHeight);
  RsvgRectangle viewport{kMargin, kMargin, 100, 40};
  ASSERT_TRUE(rsvg_handle_render_document(handle, viewer.cr, &viewport, nullptr));
  g_object_unref(handle);

  auto symbol = rt::Symbols::create("TestOpacity");
  Surface ours(kWidth, kHeight);
  // Symbol point (x, y) lands on pixel (x + 40, y + 30), so the canvas corner (-20, -10) lands on
  // (20, 20), where the viewer's viewport starts.
  symbol->setX(kMargin - kLeft);
  symbol->setY(kMargin - kTop);
  symbol->render(ours.cr, rt::RenderState{});

  struct Probe {
    const char* what;
    int x, y;  // symbol coordinates
    int alpha;
    // The viewer shows nothing beyond its viewport, so only points on the canvas are compared with
    // it; the others are held to the table's alpha alone.
    bool onCanvas;
  };
  // Half opacity gives 255 * 0.5 = 127.5, about 128, and one half inside another gives about 64,
  // hence the tolerance of 1 below.
  const Probe probes[] = {
      {"a shape with opacity, on the canvas", -15, 0, 128, true},
      {"the same shape past the canvas's edge", -25, 0, 128, false},
      {"a shape in an unnamed group with opacity", 10, 0, 128, true},
      {"a named child with opacity", 40, 0, 128, true},
      {"a shape with opacity in a group with opacity", 65, 0, 64, true},
      {"a plain shape after them", 30, 19, 255, true},
      {"between the squares", 25, 0, 0, true},
      {"above the art", 10, -15, 0, false},
  };
  for (const Probe& p : probes) {
    SCOPED_TRACE(p.what);
    int x = p.x - kLeft + kMargin, y = p.y - kTop + kMargin;
    EXPECT_NEAR(ours.alpha(x, y), p.alpha, 1);
    if (p.onCanvas) {
      EXPECT_NEAR(ours.alpha(x, y), viewer.alpha(x, y), 1);
    }
  }
}

TEST_F(ArtLayersTest, ArtBoundsAreInkClippedByClipPathsButNotByTheCanvas) {
  const std::string head =
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-20 -10 100 40">
         <defs><clipPath id="c"><rect x="10" y="0" width="20" height="10"/></clipPath></defs>)svg";
  struct Case {
    const char* what;
    const char* body;
    rt::Rectangle bounds;
  };
  // The clip rectangle spans x 10 to 30 and y 0 to 10. A shape from x -50 to 150 is cut to that
  // span, while one from 15 to 20 lies inside it and keeps its own size.
  const Case cases[] = {
      {"a plain shape", R"svg(<rect x="0" y="0" width="10" height="10"/>)svg", {0, 0, 10, 10}},
      {"a shape past the canvas", R"svg(<rect x="-50" y="-30" width="200" height="10"/>)svg", {-50, -30, 200, 10}},
      {"a shape with opacity past the canvas", R"svg(<rect x="-50" y="-30" width="200" height="10" opacity="0.5"/>)svg",
       {-50, -30, 200, 10}},
      {"a shape in nested groups with opacity",
       R"svg(<g opacity="0.5"><g opacity="0.5"><rect x="-40" y="5" width="10" height="10"/></g></g>)svg", {-40, 5, 10, 10}},
      {"a clipped shape", R"svg(<rect x="-50" y="-30" width="200" height="100" clip-path="url(#c)"/>)svg", {10, 0, 20, 10}},
      {"a clipped group with opacity",
       R"svg(<g clip-path="url(#c)" opacity="0.5"><rect x="-50" y="-30" width="200" height="100"/></g>)svg", {10, 0, 20, 10}},
      {"a clip path wider than the shape", R"svg(<rect x="15" y="2" width="5" height="5" clip-path="url(#c)"/>)svg",
       {15, 2, 5, 5}},
      {"a named child with a clip path",
       R"svg(<g id="clip_mc" clip-path="url(#c)"><rect x="-50" y="-30" width="200" height="100"/></g>)svg", {10, 0, 20, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto doc = rt::SymbolDocument::parse("Bounds", head + c.body + "</svg>");
    const rt::SymbolPiece* art = &doc->root().children.at(0);
    // A named group becomes a clip piece with its art as first child; the unnamed shapes and
    // groups are art already.
    if (art->kind == rt::SymbolPiece::Kind::Clip) art = &art->children.at(0);
    auto bounds = doc->artBounds(art->artId);
    ASSERT_TRUE(bounds);
    EXPECT_NEAR(bounds->x, c.bounds.x, 0.01);
    EXPECT_NEAR(bounds->y, c.bounds.y, 0.01);
    EXPECT_NEAR(bounds->width, c.bounds.width, 0.01);
    EXPECT_NEAR(bounds->height, c.bounds.height, 0.01);
  }
}

TEST_F(ArtLayersTest, PercentagesStillReferToTheCanvas) {
  auto doc = rt::SymbolDocument::parse("Full", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-20 -10 100 40">
      <rect x="0" y="0" width="50%" height="100%" opacity="0.5"/></svg>)svg");
  // Half of the view box width of 100 is 50 and its full height is 40, even though bounds are not
  // cut at the canvas.
  auto bounds = doc->artBounds(doc->root().children.at(0).artId);
  ASSERT_TRUE(bounds);
  EXPECT_NEAR(bounds->width, 50, 0.01);
  EXPECT_NEAR(bounds->height, 40, 0.01);
}

}  // namespace
