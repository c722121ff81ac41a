/*
 * Converts text between 16-bit characters, their percent-escaped form and UTF-8. escape and
 * unescape work on single 16-bit units, so a surrogate pair is written as two escapes and joined
 * again on the way back. The UTF-8 conversions go through GLib, whose buffers are freed here once
 * copied, and each has a fallback for input that GLib rejects.
 */
#include "ads/ClassicEscape.h"

#include <glib.h>

#include <cstdio>

namespace lexmoor {

namespace {

// Only ASCII characters pass, which is why escape may narrow them to char without loss.
bool keeps(char16_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return std::u16string_view(u"@*_+-./").find(c) != std::u16string_view::npos;
}

int hexValue(char16_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The value of n hex digits at text[at], or -1.
int hexRun(std::u16string_view text, std::size_t at, std::size_t n) {
  // Too few characters left counts as no match, so a cut-off escape at the end of the text is
  // never read past.
  if (at + n > text.size()) return -1;
  int v = 0;
  for (std::size_t i = 0; i < n; ++i) {
    int d = hexValue(text[at + i]);
    if (d < 0) return -1;
    v = v * 16 + d;
  }
  return v;
}

}  // namespace

std::string ClassicEscape::escape(std::u16string_view text) {
  std::string out;
  // The longest form, %uXXXX, needs six characters and the terminator.
  char buffer[8];
  for (char16_t c : text) {
    if (keeps(c)) {
      out += static_cast<char>(c);
    } else if (c < 256) {
      // U+00E9 becomes %E9 here, while U+20AC takes the branch below and becomes %u20AC.
      std::snprintf(buffer, sizeof buffer, "%%%02X", static_cast<unsigned>(c));
      out += buffer;
    } else {
      std::snprintf(buffer, sizeof buffer, "%%u%04X", static_cast<unsigned>(c));
      out += buffer;
    }
  }
  return out;
}

std::u16string ClassicEscape::unescape(std::u16string_view text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%') {
      if (i + 1 < text.size() && text[i + 1] == 'u') {
        if (int v = hexRun(text, i + 2, 4); v >= 0) {
          out += static_cast<char16_t>(v);
          // The loop's own increment adds the sixth character of %uXXXX. A malformed %u falls
          // through to the two-digit test, fails there because u is no hex digit, and its percent
          // sign is copied as it stands.
          i += 5;
          continue;
        }
      }
      if (int v = hexRun(text, i + 1, 2); v >= 0) {
        out += static_cast<char16_t>(v);
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

std::u16string ClassicEscape::fromUtf8(std::string_view text) {
  glong written = 0;
  gunichar2* units = g_utf8_to_utf16(text.data(), static_cast<glong>(text.size()), nullptr, &written, nullptr);
  std::u16string out;
  if (units) {
    out.assign(reinterpret_cast<const char16_t*>(units), static_cast<std::size_t>(written));
    g_free(units);
    return out;
  }
  // One invalid sequence sends the whole text down this path. Reading unsigned bytes turns 0xE9
  // into U+00E9; a signed char would be extended to U+FFE9.
  for (unsigned char c : text) out += static_cast<char16_t>(c);
  return out;
}

std::string ClassicEscape::toUtf8(std::u16string_view text) {
  glong written = 0;
  gchar* bytes = g_utf16_to_utf8(reinterpret_cast<const gunichar2*>(text.data()), static_cast<glong>(text.size()),
                                 nullptr, &written, nullptr);
  if (!bytes) return escape(text);  // a lone surrogate: the escaped form is still readable
  std::string out(bytes, static_cast<std::size_t>(written));
  g_free(bytes);
  return out;
}

}  // namespace lexmoor
