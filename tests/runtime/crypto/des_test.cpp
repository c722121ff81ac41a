/*
 * Runs DES at two levels. The block functions take whole 8-byte blocks and are compared with known
 * answers in both directions, while encrypt and decrypt add and remove padding on top of them. The
 * padding tests use the block functions to look at, or to forge, padding that decrypt would
 * otherwise strip or refuse.
 */
#include <gtest/gtest.h>

#include "runtime/crypto/Des.h"
#include "runtime/crypto/Hex.h"

namespace {

// The copy has no bound of its own, so the hex text must not give more bytes than a key holds.
// Text that doesn't decode makes value() throw.
rt::Des::Key keyOf(const char* hex) {
  auto bytes = rt::Hex::decode(hex).value();
  rt::Des::Key key{};
  std::copy(bytes.begin(), bytes.end(), key.begin());
  return key;
}

struct KnownAnswer {
  const char* key;
  const char* plain;
  const char* cipher;
};

// FIPS 81 (ECB example), the NBS/SP 800-17 variable-plaintext and variable-key tables, and the
// widely published worked example.
const KnownAnswer kKnownAnswers[] = {
    {"0123456789abcdef", "4e6f772069732074", "3fa40e8a984d4815"},
    {"0123456789abcdef", "68652074696d6520", "6a271787ab8883f9"},
    {"0123456789abcdef", "666f7220616c6c20", "893d51ec4b563b53"},
    {"0101010101010101", "8000000000000000", "95f8a5e5dd31d900"},
    {"0101010101010101", "4000000000000000", "dd7f121ca5015619"},
    {"0101010101010101", "2000000000000000", "2e8653104f3834ea"},
    {"8001010101010101", "0000000000000000", "95a8d72813daa94d"},
    {"4001010101010101", "0000000000000000", "0eec1487dd8c26d5"},
    {"133457799bbcdff1", "0123456789abcdef", "85e813540f0ab405"},
};

TEST(DesTest, MatchesPublishedKnownAnswers) {
  for (const auto& v : kKnownAnswers) {
    SCOPED_TRACE(v.plain);
    auto key = keyOf(v.key);
    auto plain = rt::Hex::decode(v.plain).value();
    EXPECT_EQ(rt::Hex::encode(rt::Des::encryptBlocks(plain, key)), v.cipher);
    EXPECT_EQ(rt::Hex::encode(rt::Des::decryptBlocks(rt::Hex::decode(v.cipher).value(), key)), v.plain);
  }
}

TEST(DesTest, ParityBitsOfTheKeyDoNotMatter) {
  // Same block and expected cipher as the first row of kKnownAnswers, so only the key differs.
  auto plain = rt::Hex::decode("4e6f772069732074").value();
  // Each key byte with its low (parity) bit flipped.
  EXPECT_EQ(rt::Hex::encode(rt::Des::encryptBlocks(plain, keyOf("0022446688aaccee"))), "3fa40e8a984d4815");
}

TEST(DesTest, PaddingAddsOneToEightBytesAndComesOffAgain) {
  auto key = keyOf("0123456789abcdef");
  for (std::size_t length = 0; length <= 17; ++length) {
    SCOPED_TRACE(length);
    rt::Bytes plain(length, 0x41);
    auto cipher = rt::Des::encrypt(plain, key);
    // A full block still gains padding: length 7 gives 8 bytes, length 8 gives 16, length 17 gives
    // 24.
    EXPECT_EQ(cipher.size(), 8 * (length / 8 + 1));
    // decryptBlocks leaves the padding in place, so the last byte can be read as the padding
    // count.
    auto last = rt::Des::decryptBlocks(cipher, key);
    std::uint8_t n = static_cast<std::uint8_t>(8 - length % 8);
    EXPECT_EQ(last.back(), n);
    EXPECT_EQ(rt::Des::decrypt(cipher, key), plain);
  }
}

TEST(DesTest, DecryptRefusesBrokenInput) {
  auto key = keyOf("0123456789abcdef");
  // The 21 characters pad to 24 bytes. Cutting 3 leaves a partial block; cutting 8 leaves whole
  // blocks whose last plain byte is the letter l, far above the largest padding count.
  auto cipher = rt::Des::encrypt(rt::bytesOf("a text of some length"), key);
  rt::Bytes cut(cipher.begin(), cipher.end() - 3);
  rt::Bytes lastBlockGone(cipher.begin(), cipher.end() - 8);
  // A block whose plain text ends in 0x00 or in 0x09 can never carry valid padding.
  auto zeroPad = rt::Des::encryptBlocks(rt::Hex::decode("4141414141414100").value(), key);
  auto ninePad = rt::Des::encryptBlocks(rt::Hex::decode("0909090909090909").value(), key);
  // The last byte announces three padding bytes, but the third from the end is 02, so checking the
  // last byte alone would accept it.
  auto mixedPad = rt::Des::encryptBlocks(rt::Hex::decode("4141414141020303").value(), key);
  for (const auto& bad : {rt::Bytes{}, cut, lastBlockGone, zeroPad, ninePad, mixedPad}) {
    EXPECT_FALSE(rt::Des::decrypt(bad, key).has_value());
  }
}

}  // namespace
