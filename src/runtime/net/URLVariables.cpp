/*
 * Turns form text into an ordered list of pairs and back. parse splits before it decodes, and
 * toString escapes both sides before joining, so "&" and "=" inside a name or value survive the
 * round trip. Lookups scan from the front, so the first of several equal names counts.
 */
#include "runtime/net/URLVariables.h"

#include "runtime/net/UrlCoding.h"

namespace rt {

std::optional<URLVariables> URLVariables::parse(std::string_view text) {
  URLVariables vars;
  while (!text.empty()) {
    auto amp = text.find('&');
    std::string_view piece = text.substr(0, amp);
    text = amp == std::string_view::npos ? std::string_view{} : text.substr(amp + 1);
    if (piece.empty()) continue;  // "a=1&&b=2" and a trailing "&" are harmless
    auto eq = piece.find('=');
    // One bad piece discards the whole result. Only the first "=" splits: "a=b=c" gives "a" and
    // "b=c", while "a=" gives an empty value.
    if (eq == std::string_view::npos || eq == 0) return std::nullopt;
    // Percent-decoding only: a Base64 "+" in an answer must stay a "+".
    vars.add(UrlCoding::unescape(piece.substr(0, eq)), UrlCoding::unescape(piece.substr(eq + 1)));
  }
  return vars;
}

void URLVariables::set(std::string name, std::string value) {
  // Later pairs of the same name stay as they are.
  for (auto& [n, v] : pairs_)
    if (n == name) {
      v = std::move(value);
      return;
    }
  add(std::move(name), std::move(value));
}

void URLVariables::add(std::string name, std::string value) { pairs_.emplace_back(std::move(name), std::move(value)); }

std::optional<std::string> URLVariables::get(std::string_view name) const {
  for (const auto& [n, v] : pairs_)
    if (n == name) return v;
  return std::nullopt;
}

std::string URLVariables::toString() const {
  std::string out;
  for (const auto& [n, v] : pairs_) {
    if (!out.empty()) out += '&';
    out += UrlCoding::escape(n);
    out += '=';
    out += UrlCoding::escape(v);
  }
  return out;
}

}  // namespace rt
