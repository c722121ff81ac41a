#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace rt {
class Bitmap;
struct Rectangle;
}  // namespace rt

namespace lexmoor {

// Renders a text with bevel, drop shadow and glow into a smoothed bitmap that the caller owns.
// The styles are shared and changeable: a caller that lowers a size changes it for every later
// rendering (the charity screen fits its body text that way).
class TextHandler {
 public:
  struct Style {
    double size;
    std::uint32_t color;
    // angle, blur x, blur y, distance, shadow colour, shadow alpha, highlight colour, highlight alpha, strength
    std::array<double, 9> bevel;
    // alpha, blur x, blur y, colour
    std::array<double, 4> glow;
    // angle, blur x, blur y, alpha, colour, distance, strength
    std::array<double, 7> dropShadow;
  };

  // No character of the text could be drawn (an empty text, a font that is missing).
  class FontError : public std::runtime_error {
   public:
    FontError() : std::runtime_error("embeded font error!") {}
  };

  static inline std::string mainFont = "Arial Unicode MS";
  static Style donateCapital;
  static Style donateMoney;
  static Style donateText;
  static Style redShopHeader;

  // One line. Throws FontError.
  static std::shared_ptr<rt::Bitmap> createHeaderText(const std::string& text, const std::string& fontName,
                                                      const Style& style);
  // Word-wrapped `width` px wide, align "left" or "center". Throws FontError.
  static std::shared_ptr<rt::Bitmap> createTextArea(const std::string& text, double width,
                                                    const std::string& fontName, const Style& style,
                                                    const std::string& align = "left");

  // The field a header is cut to around its last drawn character, and the bitmap around a field.
  static std::pair<double, double> headerFieldSize(const rt::Rectangle& lastCharacter);
  static std::pair<int, int> bitmapSize(double fieldWidth, double fieldHeight);
};

}  // namespace lexmoor
