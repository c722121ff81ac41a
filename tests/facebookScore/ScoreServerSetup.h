#pragma once
#include "doubles/ScoreServerDouble.h"
#include "runtime/config/Config.h"
#include "runtime/net/UrlCoding.h"

namespace lexmoor::test {

// Points the game at the double with the handshake key of the test vectors; the double answers
// every handshake with the code "x7o4412o99" (identifier "4412"), enciphered by openssl.
inline void useScoreDouble(ScoreServerDouble& server) {
  server.useAsScoreServer();
  rt::Config::instance().set("key_check", "Ab12Cd34");
  server.answer("check?", "code=" + rt::UrlCoding::escape("QVmpxF5NqKHNGkWAjohsUQ=="));
}

}  // namespace lexmoor::test
