#pragma once
#include <string>
#include <vector>

#include "runtime/text/TextFormat.h"

namespace rt {

// Where a piece stands in its parent, as the display tree takes it (rotation in degrees).
struct SymbolTransform {
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double rotation = 0;
};

// A text field of a symbol: its box is the piece's position and width / height.
struct SymbolText {
  std::string text;
  TextFormat format;
  double width = 0;
  double height = 0;
  TextAutoSize autoSize = TextAutoSize::None;
  bool wordWrap = false;
  bool input = false;
  int maxChars = 0;
};

struct SymbolPiece;

// One frame of a clip: what it shows and what happens when the playhead arrives on it.
struct SymbolFrame {
  std::string label;
  std::string dispatch;  // an event the clip dispatches on arriving, e.g. "finish"
  bool stop = false;     // the clip stops on arriving
  std::vector<SymbolPiece> pieces;
};

// One node of a parsed symbol: art rendered from the document, a clip with children and
// frames, or a text field.
struct SymbolPiece {
  enum class Kind { Art, Clip, Text };

  Kind kind = Kind::Clip;
  std::string name;  // empty for anonymous art
  SymbolTransform transform;
  double alpha = 1;
  bool visible = true;

  std::string artId;                                   // Art: the element to render
  std::vector<SymbolPiece> children;                   // Clip: present in every frame
  std::vector<SymbolFrame> frames;                     // Clip: frame 1, 2, ...
  std::size_t framesAt = 0;                            // Clip: where frame contents sit among children
  SymbolText text;                                     // Text

  std::size_t frameCount() const { return frames.empty() ? 1 : frames.size(); }
};

}  // namespace rt
