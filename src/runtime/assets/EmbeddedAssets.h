#pragma once
#include <optional>
#include <span>
#include <string_view>

namespace rt {

// A data file from assets/, compiled into the program so the binary needs no data folder.
struct EmbeddedAsset {
  std::string_view path;  // relative to assets/, e.g. "art/Intro.svg"
  std::string_view content;
};

std::span<const EmbeddedAsset> embeddedAssets();
std::optional<std::string_view> findAsset(std::string_view path);

}  // namespace rt
