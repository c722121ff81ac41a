/*
 * Turns the embedded SVG files into display objects. sources indexes the files by symbol name,
 * Symbols::document parses each on first use and caches it, and Symbols::create builds a fresh
 * MovieClip tree from the shared document. build picks the object for a piece and buildClip calls
 * it for every child, so the two recurse through the tree.
 */
#include "runtime/art/Symbols.h"

#include <map>

#include "runtime/art/SymbolArt.h"
#include "runtime/assets/EmbeddedAssets.h"
#include "runtime/text/TextField.h"
#include "runtime/trace/Trace.h"

namespace rt {
namespace {

// The table is built on the first call. Only the file name counts, so "art/ui/Button.svg" is
// "Button", and a second file of that name in another folder is reported and skipped.
const std::map<std::string, std::string_view>& sources() {
  static const std::map<std::string, std::string_view> table = [] {
    std::map<std::string, std::string_view> out;
    for (const EmbeddedAsset& a : embeddedAssets()) {
      if (!a.path.starts_with("art/") || !a.path.ends_with(".svg")) continue;
      std::string_view file = a.path.substr(a.path.rfind('/') + 1);
      std::string name(file.substr(0, file.size() - 4));
      if (!out.emplace(name, a.content).second) trace("art: symbol ", name, " exists twice, keeping the first");
    }
    return out;
  }();
  return table;
}

void place(DisplayObject& object, const SymbolPiece& piece) {
  object.setName(piece.name);
  object.setX(piece.transform.x);
  object.setY(piece.transform.y);
  object.setScaleX(piece.transform.scaleX);
  object.setScaleY(piece.transform.scaleY);
  object.setRotation(piece.transform.rotation);
  object.setAlpha(piece.alpha);
  object.setVisible(piece.visible);
}

// The position is set last, through place, so it holds whatever the size and auto-size setters did
// before.
std::shared_ptr<TextField> buildText(const SymbolPiece& piece) {
  const SymbolText& t = piece.text;
  auto field = std::make_shared<TextField>();
  field->setDefaultTextFormat(t.format);
  field->setWordWrap(t.wordWrap);
  // Text with a line break needs a multiline field even when it does not wrap.
  field->setMultiline(t.wordWrap || t.text.find('\n') != std::string::npos);
  field->setWidth(t.width);
  field->setHeight(t.height);
  field->setAutoSize(t.autoSize);
  field->setType(t.input ? TextFieldType::Input : TextFieldType::Dynamic);
  field->setMaxChars(t.maxChars);
  field->setText(t.text);
  place(*field, piece);
  return field;
}

// Declared ahead because build and buildClip call each other.
std::shared_ptr<MovieClip> buildClip(const std::shared_ptr<const SymbolDocument>& doc, const SymbolPiece& piece);

std::shared_ptr<DisplayObject> build(const std::shared_ptr<const SymbolDocument>& doc, const SymbolPiece& piece) {
  switch (piece.kind) {
    case SymbolPiece::Kind::Art: {
      auto art = std::make_shared<SymbolArt>(doc, piece.artId);
      place(*art, piece);
      return art;
    }
    case SymbolPiece::Kind::Text: return buildText(piece);
    default: return buildClip(doc, piece);
  }
}

std::shared_ptr<MovieClip> buildClip(const std::shared_ptr<const SymbolDocument>& doc, const SymbolPiece& piece) {
  auto clip = std::make_shared<MovieClip>();
  clip->setTotalFrames(static_cast<int>(piece.frameCount()));
  // Adds the contents of all frames in one go, each child assigned to its own frame number,
  // counted from 1.
  auto addFrames = [&] {
    for (std::size_t f = 0; f < piece.frames.size(); ++f) {
      const SymbolFrame& frame = piece.frames[f];
      int number = static_cast<int>(f + 1);
      for (const SymbolPiece& p : frame.pieces) clip->assignToFrame(clip->addChild(build(doc, p)), number);
      if (!frame.label.empty()) clip->addFrameLabel(frame.label, number);
      if (!frame.dispatch.empty() || frame.stop) {
        // A plain pointer, because a shared one held by the clip's own script would keep the clip
        // alive for good.
        MovieClip* self = clip.get();
        clip->addFrameScript(number, [self, dispatch = frame.dispatch, stop = frame.stop] {
          // Stopping comes first, so a listener that starts the clip again has the last word.
          if (stop) self->stop();
          if (!dispatch.empty()) self->dispatchEvent(dispatch);
        });
      }
    }
  };
  for (std::size_t i = 0; i < piece.children.size(); ++i) {
    // With two children and framesAt 1, the order is first child, frames, second child.
    if (i == piece.framesAt) addFrames();
    clip->addChild(build(doc, piece.children[i]));
  }
  // Covers frames that come after the last child, or a clip without children, which the loop does
  // not reach.
  if (piece.framesAt >= piece.children.size()) addFrames();
  place(*clip, piece);
  return clip;
}

}  // namespace

std::shared_ptr<MovieClip> Symbols::create(const std::string& name) {
  auto doc = document(name);
  return buildClip(doc, doc->root());
}

std::vector<std::string> Symbols::names() {
  std::vector<std::string> out;
  // The map is ordered by key, which makes the list sorted.
  for (const auto& [name, svg] : sources()) out.push_back(name);
  return out;
}

bool Symbols::exists(const std::string& name) { return sources().count(name) > 0; }

std::shared_ptr<const SymbolDocument> Symbols::document(const std::string& name) {
  static std::map<std::string, std::shared_ptr<const SymbolDocument>> parsed;
  if (auto it = parsed.find(name); it != parsed.end()) return it->second;
  auto source = sources().find(name);
  if (source == sources().end()) throw SymbolError("unknown symbol '" + name + "'");
  auto doc = SymbolDocument::parse(name, source->second);
  // Stored only after parse has returned, so a symbol that throws is parsed again on the next
  // request.
  parsed.emplace(name, doc);
  return doc;
}

}  // namespace rt
