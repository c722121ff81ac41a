/*
 * Holds the one installed network in a function-local static; install replaces it, and null
 * removes it.
 */
#include "runtime/device/SocialNetwork.h"

namespace rt {
namespace {
std::shared_ptr<SocialNetwork>& installed() {
  static std::shared_ptr<SocialNetwork> network;
  return network;
}
}  // namespace

std::shared_ptr<SocialNetwork> SocialNetwork::instance() { return installed(); }
void SocialNetwork::install(std::shared_ptr<SocialNetwork> network) { installed() = std::move(network); }

}  // namespace rt
