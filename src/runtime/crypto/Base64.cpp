#include "runtime/crypto/Base64.h"

#include <nettle/base64.h>

#include <algorithm>

namespace rt {

std::string Base64::encode(const Bytes& data) {
  std::string out(BASE64_ENCODE_RAW_LENGTH(data.size()), '\0');
  base64_encode_raw(out.data(), data.size(), data.data());
  return out;
}

std::optional<Bytes> Base64::decode(std::string_view text) {
  // nettle skips white space; a cipher text with a space in it has been mangled on the way.
  if (text.size() % 4 != 0 ||
      std::any_of(text.begin(), text.end(), [](unsigned char c) { return c <= ' '; }))
    return std::nullopt;
  base64_decode_ctx ctx;
  base64_decode_init(&ctx);
  Bytes out(BASE64_DECODE_LENGTH(text.size()));
  std::size_t length = out.size();
  if (!base64_decode_update(&ctx, &length, out.data(), text.size(), text.data())) return std::nullopt;
  if (!base64_decode_final(&ctx)) return std::nullopt;
  out.resize(length);
  return out;
}

}  // namespace rt
