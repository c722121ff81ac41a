#pragma once
#include <array>
#include <optional>

#include "runtime/crypto/Bytes.h"

namespace rt {

// DES in ECB mode with PKCS#5 padding; parity bits of the key are ignored.
class Des {
 public:
  using Key = std::array<std::uint8_t, 8>;

  static Bytes encrypt(const Bytes& plain, const Key& key);
  // Empty when the input is not whole blocks or the padding is not valid.
  static std::optional<Bytes> decrypt(const Bytes& cipher, const Key& key);

  // Raw single-mode block operations, for known-answer checks; length must be a multiple of 8.
  static Bytes encryptBlocks(const Bytes& blocks, const Key& key);
  static Bytes decryptBlocks(const Bytes& blocks, const Key& key);
};

}  // namespace rt
