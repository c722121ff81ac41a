/*
 * Takes request parameters through the whole encoding and back: building the plain text,
 * enciphering it into Base64, escaping that for sending, and deciphering it again. A table of
 * plain texts pins the sizes at block boundaries and for multi-byte letters, and single tests
 * cover padding, escaping, the timestamp, damaged input and the source of the keys. Encrypting and
 * decrypting must use the same key, and a failed decryption shows as a missing value.
 */
#include <gtest/gtest.h>

#include "doubles/NetworkFixture.h"
#include "games/lexmoor/ParameterText.h"
#include "games/lexmoor/RequestEncoding.h"
#include "runtime/config/Config.h"
#include "runtime/crypto/Base64.h"
#include "runtime/crypto/Des.h"

namespace {
using lexmoor::ParameterText;
using lexmoor::RequestEncoding;

class RequestEncodingTest : public lexmoor::test::NetworkFixture {};

struct SizeCase {
  const char* name;
  std::string plain;
  std::size_t cipherBytes;
  int fill;  // "=" characters of the Base64 text, each sent as %3D
};
// Makes GoogleTest print the case name on failure instead of the raw bytes of the struct.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

// Sizes follow C = 8 * (floor(L / 8) + 1) and 4 * ceil(C / 3) Base64 characters.
const SizeCase kSizeCases[] = {
    {"Empty", "", 8, 1},
    {"SevenBytes", "&a=1234", 8, 1},
    {"EightBytes", "&ab=1234", 16, 2},
    {"Greek", "&term=\xCE\xBA\xCE\xB1\xCE\xBB\xCE\xB7\xCE\xBC\xCE\xAD\xCF\x81\xCE\xB1", 24, 0},
    {"Cyrillic", "&term=\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", 24, 0},
    {"Hebrew", "&term=\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D", 16, 2},
    {"SpaceInATerm", ParameterText().add("pass", "ab12").addEscaped("term", "good day").text(), 32, 1},
};

class RequestEncodingSizeTest : public RequestEncodingTest, public ::testing::WithParamInterface<SizeCase> {};

// Seven bytes give one block of 8, so 12 Base64 characters with one "="; eight bytes already need
// 16, so 24 characters with two.
TEST_P(RequestEncodingSizeTest, EnciphersToTheExpectedSizeAndBack) {
  const auto& c = GetParam();
  auto key = RequestEncoding::key_check();
  std::string base64 = RequestEncoding::encrypt(c.plain, key);
  // Adding 2 before dividing rounds up: 16 cipher bytes give 18 / 3 = 6 groups of four characters.
  EXPECT_EQ(base64.size(), 4 * ((c.cipherBytes + 2) / 3));
  EXPECT_EQ(rt::Base64::decode(base64)->size(), c.cipherBytes);
  std::string cip0 = RequestEncoding::cip0(c.plain, key);
  std::string fill;
  for (int i = 0; i < c.fill; ++i) fill += "%3D";
  // Requires exactly the expected number of escaped "=" signs, as one more in front would fail.
  // With none expected, the text must not end in %3D at all.
  EXPECT_TRUE(cip0.ends_with(fill) && !cip0.ends_with("%3D" + fill)) << cip0;
  EXPECT_EQ(cip0.find_first_of("+/="), std::string::npos);
  EXPECT_EQ(RequestEncoding::decrypt(base64, key), c.plain);
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, RequestEncodingSizeTest, ::testing::ValuesIn(kSizeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RequestEncodingTest, EmptyTextIsOneBlockOfPadding) {
  auto key = RequestEncoding::key_check();
  std::string base64 = RequestEncoding::encrypt("", key);
  EXPECT_EQ(base64.size(), 12u);
  EXPECT_EQ(base64.back(), '=');
  // Padding is eight bytes of value 8. A text that fills its last block exactly gets the same
  // extra block, so the end of the text stays recognisable.
  EXPECT_EQ(*rt::Base64::decode(base64), rt::Des::encryptBlocks(rt::Bytes(8, 8), key));
  // Eight bytes: the second block is that same padding block.
  auto two = *rt::Base64::decode(RequestEncoding::encrypt("&ab=1234", key));
  EXPECT_EQ(rt::Bytes(two.begin() + 8, two.end()), rt::Des::encryptBlocks(rt::Bytes(8, 8), key));
}

TEST_F(RequestEncodingTest, SpaceTravelsAsPercentTwentyInsideThePlainText) {
  // The escaped "&" and "=" cannot be mistaken for separators between parameters.
  std::string plain = ParameterText().add("pass", "ab12").addEscaped("term", "good day & =").text();
  EXPECT_EQ(plain, "&pass=ab12&term=good%20day%20%26%20%3D");
  EXPECT_EQ(RequestEncoding::decrypt(RequestEncoding::encrypt(plain, RequestEncoding::key_check()),
                                     RequestEncoding::key_check()),
            plain);
  // Escaping works on UTF-8 bytes, so the accented letter becomes two escapes.
  EXPECT_EQ(RequestEncoding::escape("caf\xC3\xA9+/"), "caf%C3%A9%2B%2F");
}

TEST_F(RequestEncodingTest, TimestampIsTheClockModuloTwoToTheThirtySecond) {
  clock->setWallMs((std::int64_t{1} << 32) + 5);
  EXPECT_EQ(RequestEncoding::timestamp(), 5u);
  clock->setWallMs((std::int64_t{1} << 32) - 1);
  EXPECT_EQ(RequestEncoding::timestamp(), 4294967295u);
}

TEST_F(RequestEncodingTest, WrongKeyOrCutTextFails) {
  std::string plain = "&word=moor&ip=17672256000001234";
  std::string base64 = RequestEncoding::encrypt(plain, RequestEncoding::key_check());
  // The plain text has 31 bytes, giving 32 cipher bytes and 44 Base64 characters. Cutting three
  // leaves 41, which is not a multiple of four.
  const std::pair<const char*, std::string> bad[] = {
      {"wrong key", base64},
      {"cut by one block", base64.substr(0, base64.size() - 12) + "===="},
      {"cut inside Base64", base64.substr(0, base64.size() - 3)},
      {"not Base64", "%3D%3D"},
      {"empty", ""},
  };
  for (const auto& [what, text] : bad) {
    auto key = std::string(what) == "wrong key" ? RequestEncoding::key_write() : RequestEncoding::key_check();
    EXPECT_FALSE(RequestEncoding::decrypt(text, key).has_value()) << what;
  }
}

TEST_F(RequestEncodingTest, KeysComeFromTheSettings) {
  // The changed setting must take effect on the next call for the key.
  ASSERT_TRUE(rt::Config::instance().set("key_check", "Abcd1234"));
  EXPECT_EQ(RequestEncoding::key_check(), RequestEncoding::keyOf("Abcd1234"));
  EXPECT_NE(RequestEncoding::key_check(), RequestEncoding::key_getScores());
}

}  // namespace
