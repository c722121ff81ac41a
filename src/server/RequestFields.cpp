/*
 * Splits a string of the form "&name=value&name=value" into fields and hands them out through
 * getters that check their form. parse() takes only the names the caller lists, each at most once,
 * and stores the values still escaped. The getters look a field up through value(), which refuses
 * a missing one, so optional fields need has() first. Failures end as a Refusal with status 400
 * whose text names the field but does not quote its value.
 */
#include "server/RequestFields.h"

#include <glib.h>

#include <algorithm>
#include <charconv>

#include "runtime/net/UrlCoding.h"
#include "server/Refusal.h"

namespace lexmoor::server {

namespace {
// ASCII only and independent of the locale, unlike std::isalnum.
bool isAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

[[noreturn]] void refuse(std::string_view name, std::string_view what) {
  throw Refusal(400, "field " + std::string(name) + " " + std::string(what));
}

// Ignores parse errors, so callers must have passed the text through isDecimal() first.
double toDouble(std::string_view text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Accepts "-12.50" but not ".5", "5.", "+1" or "1e3": digits are required on both sides of a
// point, and a minus is the only sign.
bool isDecimal(std::string_view text) {
  if (text.size() > 40) return false;
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  auto dot = text.find('.');
  std::string_view whole = text.substr(0, dot);
  if (!isDigits(whole, 15)) return false;
  return dot == std::string_view::npos || isDigits(text.substr(dot + 1), 20);
}

// With an explicit length, GLib also rejects text that contains a NUL byte.
bool isUtf8(std::string_view text) { return g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr); }
}  // namespace

bool isDigits(std::string_view text, std::size_t maxDigits) {
  return !text.empty() && text.size() <= maxDigits &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

RequestFields RequestFields::parse(std::string_view plain, std::initializer_list<std::string_view> known) {
  RequestFields out;
  if (!plain.empty() && plain.front() != '&') throw Refusal(400, "the parameters do not begin with &");
  std::string_view text = plain;
  while (!text.empty()) {
    // Drops the "&" that starts every round. "&a=1&b=2" yields the piece "a=1" and leaves "&b=2"
    // for the next one. A lone "&" yields an empty piece, which is refused for lacking "=".
    text.remove_prefix(1);
    auto amp = text.find('&');
    std::string_view piece = text.substr(0, amp);
    text = amp == std::string_view::npos ? std::string_view{} : text.substr(amp);
    // Only the first "=" separates, so "k=a=b" has the value "a=b".
    auto eq = piece.find('=');
    if (eq == std::string_view::npos) throw Refusal(400, "a parameter without =");
    std::string_view name = piece.substr(0, eq);
    if (std::find(known.begin(), known.end(), name) == known.end()) {
      // The name goes to the log only when it cannot pass for something else there.
      bool plain = !name.empty() && name.size() <= 40 && std::all_of(name.begin(), name.end(), isAlnum);
      throw Refusal(400, plain ? "unknown field " + std::string(name) : std::string("an unknown field"));
    }
    if (out.has(name)) refuse(name, "given twice");
    out.fields_.emplace_back(std::string(name), std::string(piece.substr(eq + 1)));
  }
  return out;
}

bool RequestFields::has(std::string_view name) const {
  return std::any_of(fields_.begin(), fields_.end(), [&](const auto& f) { return f.first == name; });
}

// The game escapes every value it can (a time "8.9" arrives as "8%2E9"); forms are checked on
// the value as it was meant.
std::string RequestFields::plainValue(std::string_view name) const { return rt::UrlCoding::unescape(value(name)); }

// The reference points into fields_ and is valid only as long as this object. The end is never
// reached without a return, because refuse() always throws.
const std::string& RequestFields::value(std::string_view name) const {
  for (const auto& [n, v] : fields_)
    if (n == name) return v;
  refuse(name, "is missing");
}

std::string RequestFields::word(std::string_view name, std::size_t maxLength) const {
  const std::string v = plainValue(name);
  // The length is that of the unescaped value, so "8%2E9" would count as 3.
  if (v.empty() || v.size() > maxLength) refuse(name, "is empty or too long");
  if (!std::all_of(v.begin(), v.end(), isAlnum)) refuse(name, "holds characters other than letters and digits");
  return v;
}

// Returns text, not a number, so leading zeros survive: "007" stays "007".
std::string RequestFields::digits(std::string_view name, std::size_t maxDigits) const {
  const std::string v = plainValue(name);
  if (!isDigits(v, maxDigits)) refuse(name, "is not a number of at most " + std::to_string(maxDigits) + " digits");
  return v;
}

std::int64_t RequestFields::integer(std::string_view name, std::size_t maxDigits) const {
  // Eighteen digits always fit in 64 signed bits, so the conversion below cannot overflow, even if
  // the caller allows more. A minus sign is refused.
  std::string v = digits(name, std::min<std::size_t>(maxDigits, 18));
  std::int64_t n = 0;
  std::from_chars(v.data(), v.data() + v.size(), n);
  return n;
}

// Hands back the checked text itself, so the digits stay exactly as they were sent.
std::string RequestFields::decimal(std::string_view name) const {
  const std::string v = plainValue(name);
  if (!isDecimal(v)) refuse(name, "is not a decimal number");
  return v;
}

std::pair<double, double> RequestFields::decimalPair(std::string_view name) const {
  const std::string v = plainValue(name);
  auto hash = v.find('#');
  // "8.9#-3" gives 8.9 and -3. A second "#" lands in the right-hand part and fails there as a
  // non-digit.
  if (hash == std::string::npos || !isDecimal(std::string_view(v).substr(0, hash)) ||
      !isDecimal(std::string_view(v).substr(hash + 1)))
    refuse(name, "is not two decimal numbers joined by #");
  return {toDouble(std::string_view(v).substr(0, hash)), toDouble(std::string_view(v).substr(hash + 1))};
}

std::pair<std::int64_t, std::int64_t> RequestFields::integerPair(std::string_view name) const {
  const std::string v = plainValue(name);
  auto hash = v.find('#');
  // Takes the sign off before the digit check, so "-5#12" gives -5 and 12 while a bare "-" fails
  // as empty. Twelve digits leave ample room for the negation.
  auto whole = [](std::string_view part, std::int64_t& out) {
    bool negative = !part.empty() && part.front() == '-';
    if (negative) part.remove_prefix(1);
    if (!isDigits(part, 12)) return false;
    std::from_chars(part.data(), part.data() + part.size(), out);
    if (negative) out = -out;
    return true;
  };
  std::pair<std::int64_t, std::int64_t> out;
  if (hash == std::string::npos || !whole(std::string_view(v).substr(0, hash), out.first) ||
      !whole(std::string_view(v).substr(hash + 1), out.second))
    refuse(name, "is not two whole numbers joined by #");
  return out;
}

std::string RequestFields::text(std::string_view name, std::size_t maxCharacters, bool escaped, bool mayBeEmpty) const {
  const std::string& raw = value(name);
  // Four bytes per character at most, three per escaped byte: longer can only be refused.
  if (raw.size() > maxCharacters * 12) refuse(name, "is too long");
  std::string v = escaped ? rt::UrlCoding::unescape(raw) : raw;
  // Must come before the count, because g_utf8_strlen() expects valid UTF-8.
  if (!isUtf8(v)) refuse(name, "is not valid UTF-8");
  auto characters = static_cast<std::size_t>(g_utf8_strlen(v.data(), static_cast<gssize>(v.size())));
  if (characters > maxCharacters) refuse(name, "is longer than " + std::to_string(maxCharacters) + " characters");
  if (characters == 0 && !mayBeEmpty) refuse(name, "is empty");
  return v;
}

std::string RequestFields::oneOf(std::string_view name, std::initializer_list<std::string_view> allowed) const {
  const std::string v = plainValue(name);
  // The match is exact, including upper and lower case.
  if (std::find(allowed.begin(), allowed.end(), v) == allowed.end())
    refuse(name, "has a value the server does not know");
  return v;
}

}  // namespace lexmoor::server
