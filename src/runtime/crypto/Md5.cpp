/*
 * Hashes the text's bytes in one pass with nettle; Hex turns the 16-byte digest into the answer.
 */
#include "runtime/crypto/Md5.h"

#include <nettle/md5.h>

#include "runtime/crypto/Hex.h"

namespace rt {

std::string Md5::hex(std::string_view text) {
  md5_ctx ctx;
  md5_init(&ctx);
  md5_update(&ctx, text.size(), reinterpret_cast<const std::uint8_t*>(text.data()));
  Bytes digest(MD5_DIGEST_SIZE);
  md5_digest(&ctx, digest.size(), digest.data());
  return Hex::encode(digest);
}

}  // namespace rt
