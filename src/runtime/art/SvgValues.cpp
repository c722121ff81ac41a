/*
 * Converts SVG attribute text into plain values: a transform, a colour, a number or a style map.
 * Transforms are folded into one cairo matrix and then taken apart into position, scale and
 * rotation. Bad input is handled differently by each function: parseSvgTransform throws
 * SymbolError, parseSvgNumber answers the fallback, and parseSvgStyle skips declarations without a
 * colon.
 */
#include "runtime/art/SvgValues.h"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

namespace rt {
namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Splits on spaces and commas, and a number may also start right where the last one ended: "1-2"
// gives 1 and -2. Empty text gives an empty list, and an unreadable character throws.
std::vector<double> numbersIn(std::string_view args) {
  std::vector<double> out;
  const char* p = args.data();
  const char* end = p + args.size();
  while (p < end) {
    if (std::isspace(static_cast<unsigned char>(*p)) || *p == ',') {
      ++p;
      continue;
    }
    double v = 0;
    auto [next, ec] = std::from_chars(p, end, v);
    if (ec != std::errc()) throw SymbolError("bad number in '" + std::string(args) + "'");
    out.push_back(v);
    p = next;
  }
  return out;
}

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

}  // namespace

SymbolTransform parseSvgTransform(std::string_view text) {
  cairo_matrix_t m;
  cairo_matrix_init_identity(&m);
  std::string_view rest = trim(text);
  while (!rest.empty()) {
    auto open = rest.find('(');
    auto close = rest.find(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
      throw SymbolError("bad transform '" + std::string(text) + "'");
    }
    std::string_view fn = trim(rest.substr(0, open));
    std::vector<double> a = numbersIn(rest.substr(open + 1, close - open - 1));
    cairo_matrix_t step;
    cairo_matrix_init_identity(&step);
    auto arg = [&](std::size_t i, double fallback) { return i < a.size() ? a[i] : fallback; };
    if (fn == "translate" && !a.empty()) {
      cairo_matrix_init_translate(&step, a[0], arg(1, 0));
    } else if (fn == "scale" && !a.empty()) {
      cairo_matrix_init_scale(&step, a[0], arg(1, a[0]));
    } else if (fn == "rotate" && !a.empty()) {
      double cx = arg(1, 0), cy = arg(2, 0);
      // Turns about (cx, cy): the shift by -cx, -cy is added last but acts first, so the centre
      // itself stays in place.
      cairo_matrix_init_translate(&step, cx, cy);
      cairo_matrix_rotate(&step, radians(a[0]));
      cairo_matrix_translate(&step, -cx, -cy);
    } else if (fn == "matrix" && a.size() == 6) {
      cairo_matrix_init(&step, a[0], a[1], a[2], a[3], a[4], a[5]);
    } else {
      throw SymbolError("unsupported transform '" + std::string(text) + "'");
    }
    // In "A B" B acts first: the step goes before what is already there.
    cairo_matrix_t combined;
    // For "translate(10,0) scale(2)" this takes x 1 to 2 and then to 12; the other order would
    // give 22.
    cairo_matrix_multiply(&combined, &step, &m);
    m = combined;
    rest = trim(rest.substr(close + 1));
    if (!rest.empty() && rest.front() == ',') rest = trim(rest.substr(1));
  }

  SymbolTransform t;
  t.x = m.x0;
  t.y = m.y0;
  t.scaleX = std::hypot(m.xx, m.yx);
  // The rotation is the direction of the transformed x axis. scaleX is a length and so never
  // negative, which moves mirroring into scaleY: scale(-1, 1) comes out as rotation 180, scaleX 1
  // and scaleY -1.
  double r = std::atan2(m.yx, m.xx);
  t.rotation = r * 180.0 / std::numbers::pi;
  t.scaleY = -m.xy * std::sin(r) + m.yy * std::cos(r);
  // This is the part of the transformed y axis that lies along the transformed x axis, which
  // position, scale and rotation cannot express. The tolerance absorbs rounding and grows with
  // scaleY.
  double skew = m.xy * std::cos(r) + m.yy * std::sin(r);
  if (std::abs(skew) > 1e-6 * std::max(1.0, std::abs(t.scaleY))) {
    throw SymbolError("skewed transform '" + std::string(text) + "' cannot be a display position");
  }
  return t;
}

std::optional<std::uint32_t> parseSvgColor(std::string_view text) {
  std::string_view s = trim(text);
  if (s.size() == 4 && s[0] == '#') {
    std::uint32_t v = 0;
    for (int i = 1; i < 4; ++i) {
      unsigned d = 0;
      if (std::from_chars(&s[i], &s[i] + 1, d, 16).ec != std::errc()) return std::nullopt;
      // Multiplying by 17, which is 0x11, doubles the hex digit: "#1af" becomes 0x11AAFF.
      v = (v << 8) | (d * 17);
    }
    return v;
  }
  if (s.size() == 7 && s[0] == '#') {
    std::uint32_t v = 0;
    if (std::from_chars(s.data() + 1, s.data() + 7, v, 16).ec != std::errc()) return std::nullopt;
    return v;
  }
  if (s.starts_with("rgb(") && s.ends_with(")")) {
    // A wrong count answers nothing, but unreadable content such as a percent sign makes numbersIn
    // throw.
    auto c = numbersIn(s.substr(4, s.size() - 5));
    if (c.size() != 3) return std::nullopt;
    auto byte = [](double v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0, 255.0)); };
    return (byte(c[0]) << 16) | (byte(c[1]) << 8) | byte(c[2]);
  }
  static const std::map<std::string_view, std::uint32_t> names = {
      {"black", 0x000000}, {"white", 0xFFFFFF}, {"red", 0xFF0000},  {"green", 0x008000},
      {"blue", 0x0000FF},  {"yellow", 0xFFFF00}, {"gray", 0x808080}, {"grey", 0x808080},
  };
  auto it = names.find(s);
  if (it != names.end()) return it->second;
  return std::nullopt;
}

// Only a bare number or one in px is accepted: "24px" gives 24, while "24em", "50%" and empty text
// give the fallback.
double parseSvgNumber(std::string_view text, double fallback) {
  std::string_view s = trim(text);
  double v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc()) return fallback;
  std::string_view unit = trim(std::string_view(end, s.data() + s.size() - end));
  if (!unit.empty() && unit != "px") return fallback;
  return v;
}

std::map<std::string, std::string, std::less<>> parseSvgStyle(std::string_view text) {
  std::map<std::string, std::string, std::less<>> out;
  std::string_view rest = text;
  while (!rest.empty()) {
    auto semi = rest.find(';');
    std::string_view decl = rest.substr(0, semi);
    auto colon = decl.find(':');
    if (colon != std::string_view::npos) {
      // Splits at the first colon, so later colons stay in the value; a repeated property keeps
      // its last value.
      out[std::string(trim(decl.substr(0, colon)))] = std::string(trim(decl.substr(colon + 1)));
    }
    if (semi == std::string_view::npos) break;
    rest.remove_prefix(semi + 1);
  }
  return out;
}

}  // namespace rt
