/*
 * Compares Base64, Hex and Md5 results with fixed pairs, and expects decoders to answer malformed
 * text with an empty optional.
 */
#include <gtest/gtest.h>

#include "runtime/crypto/Base64.h"
#include "runtime/crypto/Hex.h"
#include "runtime/crypto/Md5.h"

namespace {

TEST(Base64Test, Rfc4648Vectors) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (auto [plain, coded] : vectors) {
    EXPECT_EQ(rt::Base64::encode(rt::bytesOf(plain)), coded);
    EXPECT_EQ(rt::Base64::decode(coded), rt::bytesOf(plain));
  }
  // The 24 bits split into the sextets 62, 63, 62, 63, so both symbols beyond letters and digits
  // are reached.
  EXPECT_EQ(rt::Base64::encode({0xfb, 0xff, 0xbf}), "+/+/");
}

TEST(Base64Test, RefusesTextOutsideTheAlphabet) {
  // "Zm9" lacks its padding, and "Z===" carries six bits, too few for a byte.
  for (const char* bad : {"Zm9", "Zm9v!A==", "Zm 9v", "Zm9v\nYg==", "Z===", "%3D%3D"}) {
    EXPECT_FALSE(rt::Base64::decode(bad).has_value()) << bad;
  }
}

TEST(HexTest, WritesLowerCaseReadsBoth) {
  EXPECT_EQ(rt::Hex::encode({0x00, 0xab, 0xff}), "00abff");
  EXPECT_EQ(rt::Hex::decode("00ABff"), (rt::Bytes{0x00, 0xab, 0xff}));
  // "abc" has an odd length; "a b " has an even one, so it must fail on its spaces.
  for (const char* bad : {"abc", "zz", "a b "}) EXPECT_FALSE(rt::Hex::decode(bad).has_value()) << bad;
}

TEST(Md5Test, Rfc1321Vectors) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  // The 80 digits exceed MD5's 64-byte block, so state must carry across blocks.
  for (auto [text, digest] : vectors) EXPECT_EQ(rt::Md5::hex(text), digest) << text;
}

}  // namespace
