#include <gtest/gtest.h>

#include "runtime/text/Utf8.h"

namespace {

TEST(Utf8, ReversesWholeCharactersNotBytes) {
  const struct {
    std::string text, reversed;
  } cases[] = {
      {"", ""},
      {"abc", "cba"},
      {"שלום", "םולש"},          // two-byte letters
      {"a€b", "b€a"},            // three bytes
      {"x\U0001F600y", "y\U0001F600x"},  // four bytes
      {"a\xFF", "\xEF\xBF\xBD" "a"},     // a stray byte reads as U+FFFD
  };
  for (const auto& c : cases) EXPECT_EQ(rt::reversedUtf8(c.text), c.reversed) << c.text;
}

}  // namespace
