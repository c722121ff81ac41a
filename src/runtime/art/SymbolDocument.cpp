/*
 * Parses an SVG into a tree of SymbolPiece nodes and rewrites the same XML so that each art piece
 * can be drawn by its id. Parser walks the elements, with collect and namedGroup calling each
 * other for nested groups; it wraps loose elements in new groups and takes placement, opacity and
 * visibility off the named ones. SymbolDocument::parse then gathers the art ids, notes which of
 * them involve clips or masks, nests the canvas and hands the saved XML to ArtLayers. Ids and XML
 * must be taken after Parser has finished editing.
 */
#include "runtime/art/SymbolDocument.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <numbers>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

#include "runtime/trace/Trace.h"

namespace rt {
namespace {

// Start of the ids that collect gives its wrapper groups, followed by a counter. isName rejects
// it, so a group with such an id counts as art, not as a named clip.
constexpr std::string_view kArtPrefix = "lexmoor-art-";

// Drops a namespace prefix, so "svg:g" and "g" both give "g".
std::string localName(const pugi::xml_node& node) {
  std::string_view n = node.name();
  auto colon = n.find(':');
  return std::string(colon == std::string_view::npos ? n : n.substr(colon + 1));
}

// Elements that draw nothing where they stand. collect leaves them in place, so art can still
// refer to a gradient or clip path by id, and they do not split a run.
bool isNonRendering(const std::string& tag) {
  static const char* const kinds[] = {"defs", "style", "title", "desc", "metadata", "script", "namedview",
                                      "linearGradient", "radialGradient", "pattern", "clipPath", "mask",
                                      "filter", "marker", "symbol"};
  for (const char* k : kinds) {
    if (tag == k) return true;
  }
  return false;
}

// Drawing programs give every group an id such as "g123" or "layer1"; those are not names.
bool isName(std::string_view id) {
  // The whole id has to match: "g12" is generated, but "g12a" and "layerTop" are names.
  static const std::regex generated("(g|layer)[0-9]+");
  return !id.empty() && !std::regex_match(id.begin(), id.end(), generated) && !id.starts_with(kArtPrefix);
}

// Reads "frame12" as 12. Numbers start at 1 without leading zeros, so "frame0" and "frame01" give
// nullopt.
std::optional<int> frameNumber(std::string_view id) {
  static const std::regex frame("frame([1-9][0-9]*)");
  std::match_results<std::string_view::const_iterator> m;
  if (!std::regex_match(id.begin(), id.end(), m, frame)) return std::nullopt;
  return std::stoi(m[1].str());
}

// Names the game gives its fields without the suffix ("title", "text") are marked data-field.
bool isTextField(const std::string& tag, pugi::xml_node n) {
  std::string_view id = n.attribute("id").value();
  return tag == "text" && !id.empty() && (id.ends_with("_txt") || n.attribute("data-field").as_bool());
}

std::string collapseSpace(std::string_view s) {
  std::string out;
  bool space = false;
  for (char c : s) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      // A space is only remembered here and written before the next visible character, which drops
      // white space at both ends: "  a \n b " becomes "a b".
      space = !out.empty();
    } else {
      if (space) out += ' ';
      space = false;
      out += c;
    }
  }
  return out;
}

// Takes the list up to its first comma, without quotes: "'Open Sans', serif" gives "Open Sans".
std::string firstFamily(std::string_view list) {
  std::string family(list.substr(0, list.find(',')));
  std::erase_if(family, [](char c) { return c == '\'' || c == '"'; });
  return collapseSpace(family);
}

// Presentation attributes with the style attribute's declarations winning, as in CSS.
class Properties {
 public:
  explicit Properties(const pugi::xml_node& node) : node_(node), style_(parseSvgStyle(node.attribute("style").value())) {}

  std::optional<std::string> get(const char* key) const {
    if (auto it = style_.find(key); it != style_.end()) return it->second;
    if (auto a = node_.attribute(key)) return std::string(a.value());
    return std::nullopt;
  }
  std::string get(const char* key, const char* fallback) const { return get(key).value_or(fallback); }

  // Takes display properties off the element so librsvg draws the art plain.
  void strip(std::initializer_list<const char*> keys) {
    for (const char* k : keys) {
      // Each key goes from both the style and the attributes, since get would otherwise fall
      // through from one to the other. The style is then rebuilt from what is left, and dropped
      // when nothing is.
      style_.erase(k);
      node_.remove_attribute(k);
    }
    std::string style;
    for (const auto& [k, v] : style_) style += k + ":" + v + ";";
    if (style.empty()) {
      node_.remove_attribute("style");
    } else {
      (node_.attribute("style") ? node_.attribute("style") : node_.append_attribute("style")).set_value(style.c_str());
    }
  }

 private:
  pugi::xml_node node_;
  std::map<std::string, std::string, std::less<>> style_;
};

class Parser {
 public:
  explicit Parser(std::string symbol) : symbol_(std::move(symbol)) {}

  // Sorts the container's child elements into pieces, appended to out in document order. clip
  // receives the frames; it is null inside a frame, where a group called "frame2" is therefore an
  // ordinary named clip.
  void collect(pugi::xml_node container, std::vector<SymbolPiece>& out, SymbolPiece* clip) {
    // The children are listed first because flush inserts wrappers and moves nodes while the loop
    // below runs.
    std::vector<pugi::xml_node> nodes;
    for (pugi::xml_node n : container.children()) {
      if (n.type() == pugi::node_element) nodes.push_back(n);
    }
    std::vector<pugi::xml_node> run;
    std::map<int, pugi::xml_node> frames;
    // Closes the current run of plain elements as one art piece. The wrapper takes the place of
    // the run's first element and keeps the order within the run. It has to run before any other
    // piece is pushed, or the stacking order would change.
    auto flush = [&] {
      if (run.empty()) return;
      std::string id = std::string(kArtPrefix) + std::to_string(nextArt_++);
      pugi::xml_node wrapper = container.insert_child_before("g", run.front());
      wrapper.append_attribute("id").set_value(id.c_str());
      for (pugi::xml_node n : run) wrapper.append_move(n);
      SymbolPiece art;
      art.kind = SymbolPiece::Kind::Art;
      art.artId = id;
      out.push_back(std::move(art));
      run.clear();
    };
    for (pugi::xml_node n : nodes) {
      std::string tag = localName(n);
      std::string_view id = n.attribute("id").value();
      if (isNonRendering(tag)) continue;
      auto frame = tag == "g" && clip ? frameNumber(id) : std::nullopt;
      if (frame) {
        flush();
        // Frame contents share one slot among the children, fixed by the first frame group. With
        // one art piece and one named clip before it, framesAt is 2; children found after it
        // follow all the frames.
        if (frames.empty()) clip->framesAt = out.size();
        if (!frames.emplace(*frame, n).second) fail("frame" + std::to_string(*frame) + " appears twice");
      } else if (isTextField(tag, n)) {
        flush();
        out.push_back(text(n));
      } else if (tag == "g" && isName(id)) {
        flush();
        out.push_back(namedGroup(n));
      } else {
        run.push_back(n);
      }
    }
    flush();
    if (frames.empty()) return;
    // The keys are unique and at least 1, so the largest equals the count only when none is
    // missing: frames 1, 2 and 4 give 4 against 3 and fail.
    if (frames.rbegin()->first != static_cast<int>(frames.size())) fail("frames must be numbered 1 to N without gaps");
    // The map yields the frames by number, whatever their order in the document, so frames[0] is
    // frame 1.
    for (auto& [number, node] : frames) {
      // SymbolFrame has no transform to carry, so one on the group is refused instead of being
      // lost.
      if (node.attribute("transform")) fail("frame" + std::to_string(number) + " may not be transformed");
      SymbolFrame& f = clip->frames.emplace_back();
      f.label = node.attribute("data-label").value();
      f.dispatch = node.attribute("data-dispatch").value();
      f.stop = std::string_view(node.attribute("data-stop").value()) == "true";
      // f stays valid during this call: with a null clip the nested collect cannot add to
      // clip->frames.
      collect(node, f.pieces, nullptr);
    }
  }

 private:
  [[noreturn]] void fail(const std::string& what) const { throw SymbolError("symbol " + symbol_ + ": " + what); }

  SymbolTransform transformOf(pugi::xml_node n) {
    try {
      return parseSvgTransform(n.attribute("transform").value());
    } catch (const SymbolError& e) {
      // Throws the error again with the symbol's name in front.
      fail(e.what());
    }
  }

  // Turns a named group into a clip. Its placement, opacity and visibility are read first and then
  // stripped, because the display object applies them; left on the element, they would take effect
  // twice.
  SymbolPiece namedGroup(pugi::xml_node g) {
    SymbolPiece p;
    p.kind = SymbolPiece::Kind::Clip;
    p.name = g.attribute("id").value();
    p.transform = transformOf(g);
    Properties props(g);
    p.alpha = std::clamp(parseSvgNumber(props.get("opacity", "1"), 1), 0.0, 1.0);
    p.visible = props.get("display", "inline") != "none" && props.get("visibility", "visible") != "hidden";
    props.strip({"transform", "opacity", "display", "visibility"});

    // Looks at direct children only. A text field or named group among them, frame groups
    // included, means the clip has to be split up by collect. Otherwise the whole group is one art
    // piece, drawn under its own id without a wrapper.
    bool structured = false;
    for (pugi::xml_node n : g.children()) {
      std::string tag = localName(n);
      std::string_view id = n.attribute("id").value();
      if (n.type() == pugi::node_element && (isTextField(tag, n) || (tag == "g" && (isName(id))))) structured = true;
    }
    if (structured) {
      collect(g, p.children, &p);
    } else {
      SymbolPiece art;
      art.kind = SymbolPiece::Kind::Art;
      art.artId = p.name;
      p.children.push_back(std::move(art));
    }
    return p;
  }

  // Builds a text field from a text element, measuring it with a TextLayout to turn the SVG
  // baseline position into the top left corner of a box. The element's display properties are not
  // stripped, as it belongs to no art piece.
  SymbolPiece text(pugi::xml_node node) {
    SymbolPiece p;
    p.kind = SymbolPiece::Kind::Text;
    p.name = node.attribute("id").value();
    Properties props(node);
    SymbolText& t = p.text;

    std::vector<std::string> lines;
    // Each direct tspan is one line; the element's own text counts only when there is no tspan.
    for (pugi::xml_node span : node.children("tspan")) lines.push_back(collapseSpace(span.text().get()));
    if (lines.empty()) lines.push_back(collapseSpace(node.text().get()));
    for (std::size_t i = 0; i < lines.size(); ++i) t.text += (i ? "\n" : "") + lines[i];

    TextFormat& f = t.format;
    f.font = firstFamily(props.get("font-family", FontTable::kDefaultName));
    f.size = parseSvgNumber(props.get("font-size", "12"), 12);
    std::string fill = props.get("fill", "#000000");
    auto color = parseSvgColor(fill);
    if (!color) fail("text " + p.name + " has a fill that is not a colour: " + fill);
    f.color = *color;
    std::string weight = props.get("font-weight", "normal");
    f.bold = weight == "bold" || weight == "bolder" || parseSvgNumber(weight, 400) >= 600;
    std::string style = props.get("font-style", "normal");
    f.italic = style == "italic" || style == "oblique";
    f.letterSpacing = parseSvgNumber(props.get("letter-spacing", "0"), 0);
    f.leading = parseSvgNumber(node.attribute("data-leading").value(), 0);
    f.align = textAlignFromName(props.get("text-anchor", "start"));
    t.wordWrap = std::string_view(node.attribute("data-wrap").value()) == "true";
    t.input = std::string_view(node.attribute("data-type").value()) == "input";
    t.maxChars = node.attribute("data-maxchars").as_int(0);

    TextLayout layout;
    layout.setFormat(f);
    layout.setText(t.text);
    layout.setWordWrap(t.wordWrap);
    if (node.attribute("data-width")) {
      t.width = node.attribute("data-width").as_double();
      // The width is set before the height is measured, because wrapped text grows taller in a
      // narrower box. Empty text still gets the height of one line, and the gutter is added above
      // and below.
      layout.setSize(t.width, 0);
      t.height = node.attribute("data-height") ? node.attribute("data-height").as_double()
                                               : (t.text.empty() ? layout.lineMetrics(0).height : layout.textHeight()) +
                                                     2 * TextLayout::kGutter;
    } else {
      // Without data-width the box fits the text, and the alignment picks the side from which it
      // grows.
      t.autoSize = f.align == TextAlign::Center ? TextAutoSize::Center
                   : f.align == TextAlign::Right ? TextAutoSize::Right
                                                 : TextAutoSize::Left;
      layout.setAutoSize(t.autoSize);
      t.width = layout.width();
      t.height = node.attribute("data-height") ? node.attribute("data-height").as_double() : layout.height();
    }

    // (x, y) is where the first line's baseline starts, as an SVG viewer shows it.
    double x = parseSvgNumber(node.attribute("x").value(), 0);
    double y = parseSvgNumber(node.attribute("y").value(), 0);
    // The gutter lies between the box edge and the text, so the box starts that much outside the
    // anchor. With x 100 and width 40, left is 80 when centred, 60 plus the gutter when
    // right-aligned and 100 minus the gutter when left-aligned.
    double left = f.align == TextAlign::Center ? x - t.width / 2
                  : f.align == TextAlign::Right ? x - t.width + TextLayout::kGutter
                                                : x - TextLayout::kGutter;
    double top = y - layout.lineMetrics(0).ascent - TextLayout::kGutter;
    SymbolTransform m = transformOf(node);
    double r = m.rotation * std::numbers::pi / 180.0;
    p.transform = m;
    // The corner (left, top) is scaled, rotated and then shifted, while scale and rotation
    // themselves stay as they are. For a shift of (10, 20), scale 2 and no rotation, the corner
    // (5, 3) lands on (20, 26).
    p.transform.x = m.x + m.scaleX * std::cos(r) * left - m.scaleY * std::sin(r) * top;
    p.transform.y = m.y + m.scaleX * std::sin(r) * left + m.scaleY * std::cos(r) * top;
    p.alpha = std::clamp(parseSvgNumber(props.get("opacity", "1"), 1), 0.0, 1.0);
    p.visible = props.get("display", "inline") != "none" && props.get("visibility", "visible") != "hidden";
    return p;
  }

  std::string symbol_;
  // Counts through all nested collect calls, so wrapper ids do not repeat within a document.
  int nextArt_ = 0;
};

struct XmlToString : pugi::xml_writer {
  std::string out;
  void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

void collectArtIds(const SymbolPiece& piece, std::vector<std::string>& out) {
  if (piece.kind == SymbolPiece::Kind::Art) out.push_back(piece.artId);
  for (const SymbolPiece& child : piece.children) collectArtIds(child, out);
  for (const SymbolFrame& frame : piece.frames) {
    for (const SymbolPiece& p : frame.pieces) collectArtIds(p, out);
  }
}

bool clipsOrMasks(pugi::xml_node n) {
  std::string_view style = n.attribute("style").value();
  // The style is searched as plain text, so any mention of either word counts.
  return n.attribute("clip-path") || n.attribute("mask") || style.find("clip-path") != std::string_view::npos ||
         style.find("mask") != std::string_view::npos;
}

// A clip path or mask on the piece, inside it or on a group around it.
bool isClipped(pugi::xml_node piece) {
  for (pugi::xml_node n = piece; n; n = n.parent()) {
    if (clipsOrMasks(n)) return true;
  }
  // find_node visits descendants only; the loop above has covered the piece itself.
  return piece.find_node([](pugi::xml_node n) { return clipsOrMasks(n); });
}

// Moves the content into a nested viewport holding the canvas, so the root's box can be
// chosen per piece while percentages still refer to the canvas.
void nestCanvas(pugi::xml_node root, const Rectangle& canvas) {
  // Listed before the inner element is added, so that it is not moved into itself.
  std::vector<pugi::xml_node> content;
  for (pugi::xml_node n : root.children()) content.push_back(n);
  pugi::xml_node inner = root.append_child(root.name());
  std::ostringstream box;
  // 17 significant digits bring a double back unchanged from its text.
  box.precision(17);
  box << canvas.x << ' ' << canvas.y << ' ' << canvas.width << ' ' << canvas.height;
  inner.append_attribute("x").set_value(canvas.x);
  inner.append_attribute("y").set_value(canvas.y);
  inner.append_attribute("width").set_value(canvas.width);
  inner.append_attribute("height").set_value(canvas.height);
  // The viewBox equals the viewport's own position and size, so the nesting does not scale or
  // shift anything.
  inner.append_attribute("viewBox").set_value(box.str().c_str());
  inner.append_attribute("overflow").set_value("visible");
  for (pugi::xml_node n : content) inner.append_move(n);
  root.remove_attribute("viewBox");
  root.remove_attribute("preserveAspectRatio");
  root.append_attribute("viewBox").set_value(ArtLayers::kBoxToken);
}

}  // namespace

std::shared_ptr<const SymbolDocument> SymbolDocument::parse(const std::string& name, std::string_view svg) {
  FontTable::registerAliases();
  pugi::xml_document doc;
  // The extra flag keeps white space that is an element's only content, such as a tspan holding
  // one space, which art may need.
  auto result = doc.load_buffer(svg.data(), svg.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!result) throw SymbolError("symbol " + name + ": bad SVG: " + result.description());
  pugi::xml_node root = doc.document_element();
  if (localName(root) != "svg") throw SymbolError("symbol " + name + ": the document is not an <svg>");

  // The constructor is private, so std::make_shared cannot be used.
  std::shared_ptr<SymbolDocument> d(new SymbolDocument());
  d->name_ = name;
  std::istringstream vb(root.attribute("viewBox").value());
  double box[4] = {0, 0, 0, 0};
  // Numbers may be separated by spaces or commas: "0,0 200 100" gives 0, 0, 200, 100. A missing
  // number reads as 0, and a size of 0 is refused below.
  for (double& v : box) {
    vb >> v;
    if (vb.peek() == ',') vb.ignore();
  }
  if (!root.attribute("viewBox")) {
    box[2] = parseSvgNumber(root.attribute("width").value(), 0);
    box[3] = parseSvgNumber(root.attribute("height").value(), 0);
  }
  if (box[2] <= 0 || box[3] <= 0) throw SymbolError("symbol " + name + ": needs a viewBox or a width and height");
  d->viewBox_ = {box[0], box[1], box[2], box[3]};
  root.remove_attribute("overflow");
  root.append_attribute("overflow").set_value("visible");

  d->root_.kind = SymbolPiece::Kind::Clip;
  d->root_.name = name;
  // The root is itself a clip, so top-level frame groups become its frames.
  Parser(name).collect(root, d->root_.children, &d->root_);

  std::vector<std::string> ids;
  collectArtIds(d->root_, ids);
  std::set<std::string> clipped;
  for (const std::string& id : ids) {
    auto node = root.find_node([&](pugi::xml_node n) { return id == n.attribute("id").value(); });
    if (isClipped(node)) clipped.insert(id);
  }
  nestCanvas(root, d->viewBox_);
  XmlToString xml;
  // Raw format adds no indentation, which could show up as spaces in text drawn as art.
  doc.save(xml, "", pugi::format_raw);
  d->layers_ = std::make_unique<ArtLayers>(name, std::move(xml.out), d->viewBox_, ids, clipped);
  return d;
}

std::optional<Rectangle> SymbolDocument::artBounds(const std::string& artId) const { return layers_->bounds(artId); }

void SymbolDocument::renderArt(cairo_t* cr, const std::string& artId) const { layers_->render(cr, artId); }

}  // namespace rt
