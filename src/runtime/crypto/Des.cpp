/*
 * Encrypts and decrypts byte strings with nettle's single DES. encrypt pads a copy and passes it
 * to encryptBlocks; decrypt checks the length, runs decryptBlocks and strips the padding. A key
 * schedule is built anew per call, so calls share no state.
 */
#include "runtime/crypto/Des.h"

#include <nettle/des.h>

#include <stdexcept>

namespace rt {
namespace {
constexpr std::size_t kBlock = DES_BLOCK_SIZE;

des_ctx contextFor(const Des::Key& key) {
  des_ctx ctx;
  // The answer only flags weak keys, which still work; nothing to check.
  (void)des_set_key(&ctx, key.data());
  return ctx;
}

void requireBlocks(const Bytes& data) {
  if (data.size() % kBlock != 0) throw std::invalid_argument("DES input is not whole blocks");
}
}  // namespace

Bytes Des::encryptBlocks(const Bytes& blocks, const Key& key) {
  requireBlocks(blocks);
  auto ctx = contextFor(key);
  Bytes out(blocks.size());
  des_encrypt(&ctx, blocks.size(), out.data(), blocks.data());
  return out;
}

Bytes Des::decryptBlocks(const Bytes& blocks, const Key& key) {
  requireBlocks(blocks);
  auto ctx = contextFor(key);
  Bytes out(blocks.size());
  des_decrypt(&ctx, blocks.size(), out.data(), blocks.data());
  return out;
}

Bytes Des::encrypt(const Bytes& plain, const Key& key) {
  Bytes padded = plain;
  // n runs from 1 to 8: 5 bytes gain three bytes of value 3, and 8 bytes gain a whole block of
  // eights, so decrypt finds a count to remove even then.
  auto n = static_cast<std::uint8_t>(kBlock - plain.size() % kBlock);
  padded.insert(padded.end(), n, n);
  return encryptBlocks(padded, key);
}

std::optional<Bytes> Des::decrypt(const Bytes& cipher, const Key& key) {
  // Empty input is refused here because back() below needs at least one byte.
  if (cipher.empty() || cipher.size() % kBlock != 0) return std::nullopt;
  Bytes plain = decryptBlocks(cipher, key);
  std::uint8_t n = plain.back();
  if (n < 1 || n > kBlock) return std::nullopt;
  for (std::size_t i = plain.size() - n; i < plain.size(); ++i)
    if (plain[i] != n) return std::nullopt;
  plain.resize(plain.size() - n);
  return plain;
}

}  // namespace rt
