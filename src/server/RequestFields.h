#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lexmoor::server {

// The deciphered parameter text of one request ("&name=value&..."), read by the names its
// sender writes. Every getter throws a Refusal (status 400) that names the field when it is
// missing or its value has the wrong form, so a handler never sees an unchecked value.
class RequestFields {
 public:
  // known: the names this request may carry; anything else, a piece without "=" or a name
  // given twice is refused.
  static RequestFields parse(std::string_view plain, std::initializer_list<std::string_view> known);

  bool has(std::string_view name) const;
  const std::string& value(std::string_view name) const;
  std::string plainValue(std::string_view name) const;

  // Only the characters letters and digits, 1 to maxLength of them.
  std::string word(std::string_view name, std::size_t maxLength) const;
  // Decimal digits, 1 to maxDigits.
  std::string digits(std::string_view name, std::size_t maxDigits) const;
  std::int64_t integer(std::string_view name, std::size_t maxDigits) const;
  // A decimal number as the game writes it ("83.4", "-1", "60.400000000000006"), as text.
  std::string decimal(std::string_view name) const;
  // Two decimals joined by "#".
  std::pair<double, double> decimalPair(std::string_view name) const;
  std::pair<std::int64_t, std::int64_t> integerPair(std::string_view name) const;
  // Free text, percent-escaped by the sender when escaped is set: valid UTF-8 of at most
  // maxCharacters characters, at least one unless it may be empty.
  std::string text(std::string_view name, std::size_t maxCharacters, bool escaped, bool mayBeEmpty = false) const;
  // One of the given values.
  std::string oneOf(std::string_view name, std::initializer_list<std::string_view> allowed) const;

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

// Shared with the handlers.
bool isDigits(std::string_view text, std::size_t maxDigits);

}  // namespace lexmoor::server
