/*
 * Turns bytes into hex text and back through nettle's base16 routines; decode answers empty on an
 * odd length, white space or a character that is no hex digit.
 */
#include "runtime/crypto/Hex.h"

#include <nettle/base16.h>

namespace rt {

std::string Hex::encode(const Bytes& data) {
  std::string out(BASE16_ENCODE_LENGTH(data.size()), '\0');
  base16_encode_update(out.data(), data.size(), data.data());
  return out;
}

std::optional<Bytes> Hex::decode(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  for (unsigned char c : text)
    if (c <= ' ') return std::nullopt;  // nettle would skip white space
  base16_decode_ctx ctx;
  base16_decode_init(&ctx);
  Bytes out(BASE16_DECODE_LENGTH(text.size()));
  // Comes back from nettle as the count of bytes written, to which out is cut.
  std::size_t length = out.size();
  if (!base16_decode_update(&ctx, &length, out.data(), text.size(), text.data())) return std::nullopt;
  if (!base16_decode_final(&ctx)) return std::nullopt;
  out.resize(length);
  return out;
}

}  // namespace rt
