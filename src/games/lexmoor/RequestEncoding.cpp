/*
 * Turns plain parameter text into the cip0 value of a request, and supplies the settings and time
 * stamp sent with it. cip0() chains DES, Base64 and escaping; decrypt() undoes only the first two,
 * so its input must already be unescaped. Settings are read anew at each call.
 */
#include "games/lexmoor/RequestEncoding.h"

#include <glib.h>

#include <algorithm>

#include "runtime/config/Config.h"
#include "runtime/crypto/Base64.h"
#include "runtime/net/UrlCoding.h"
#include "runtime/time/Scheduler.h"

namespace lexmoor {

std::string RequestEncoding::encrypt(std::string_view txt, const Key& key) {
  return rt::Base64::encode(rt::Des::encrypt(rt::bytesOf(txt), key));
}

std::optional<std::string> RequestEncoding::decrypt(std::string_view txt, const Key& key) {
  auto cipher = rt::Base64::decode(txt);
  if (!cipher) return std::nullopt;
  auto plain = rt::Des::decrypt(*cipher, key);
  if (!plain) return std::nullopt;
  std::string text = rt::textOf(*plain);
  // Empty text is a valid result and skips the check. With an explicit length, GLib also rejects a
  // zero byte inside the text.
  if (!text.empty() && !g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return std::nullopt;
  return text;
}

std::string RequestEncoding::escape(std::string_view text) { return rt::UrlCoding::escape(text); }

std::string RequestEncoding::cip0(std::string_view plainText, const Key& key) {
  return escape(encrypt(plainText, key));
}

std::uint32_t RequestEncoding::timestamp() {
  // The 64-bit step makes the narrowing wrap: 4294967301 ms becomes 5.
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(rt::Scheduler::instance().clock().wallMs()));
}

// Text beyond the key's size is cut off, and shorter text leaves zero bytes at the end.
RequestEncoding::Key RequestEncoding::keyOf(std::string_view text) {
  Key key{};
  std::copy_n(text.begin(), std::min(text.size(), key.size()), key.begin());
  return key;
}

// The settings only accept eight letters or digits, so the key is always eight full bytes.
RequestEncoding::Key RequestEncoding::key_check() { return keyOf(rt::Config::instance().get("key_check")); }
RequestEncoding::Key RequestEncoding::key_getScores() { return keyOf(rt::Config::instance().get("key_getScores")); }
RequestEncoding::Key RequestEncoding::key_write() { return keyOf(rt::Config::instance().get("key_write")); }

std::string RequestEncoding::phpPath() { return rt::Config::instance().get("phpPath"); }
std::string RequestEncoding::requestPassword() { return rt::Config::instance().get("requestPassword"); }

}  // namespace lexmoor
