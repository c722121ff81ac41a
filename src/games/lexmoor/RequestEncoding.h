#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/crypto/Des.h"

namespace lexmoor {

// How every score-server request hides its parameters: the plain parameter text is enciphered
// with DES-ECB/PKCS#5 under one of three keys, Base64-coded and escaped into the field cip0,
// next to a timestamp. The keys, the password and the base address are settings shared with
// the server.
class RequestEncoding {
 public:
  using Key = rt::Des::Key;

  // Base64 of the DES-ECB cipher of the UTF-8 bytes of txt; the empty text too.
  static std::string encrypt(std::string_view txt, const Key& key);
  // Empty when the text is not Base64 of whole blocks, the padding is broken, or what remains
  // is not UTF-8 (a wrong key almost never yields all three).
  static std::optional<std::string> decrypt(std::string_view txt, const Key& key);

  // ASCII letters and digits pass, every other byte becomes %XX: used for free-text values
  // inside the plain text and once more on the Base64 text.
  static std::string escape(std::string_view text);
  // The value of cip0: escape(encrypt(plainText, key)).
  static std::string cip0(std::string_view plainText, const Key& key);

  // The wall clock in milliseconds, modulo 2^32.
  static std::uint32_t timestamp();

  static Key key_check();
  static Key key_getScores();
  static Key key_write();
  static Key keyOf(std::string_view eightAsciiCharacters);

  static std::string phpPath();
  static std::string requestPassword();
};

}  // namespace lexmoor
