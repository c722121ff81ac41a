#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/events/EventDispatcher.h"

namespace rt {
class URLLoader;
}

namespace lexmoor {

// Finds the public address under which the device reaches the internet: loads the lookup pages
// one after the other and searches each answer until one yields an address. Every lookup that
// is not abandoned ends with "newIP", found or not.
class InternetIPProvider final : public rt::EventDispatcher {
 public:
  static constexpr const char* NEW_IP = "newIP";

  struct Site {
    std::string siteURL;
    std::string regExp1;
    std::string regExp2;  // empty: no second search
  };
  // The two pages, in the order they are tried, from the settings.
  static std::vector<Site> sites();
  // The text a page's answer yields: empty when it holds no address.
  static std::string search(const Site& site, const std::string& answer);
  // The first match of a pattern (case-sensitive, greedy, "." not crossing a line break), or
  // nothing; a search that runs out of its match budget counts as no match.
  static std::optional<std::string> firstMatch(const std::string& pattern, const std::string& text);

  InternetIPProvider();
  ~InternetIPProvider() override;

  void getInternetIP();
  // The address, when it is longer than 3 characters.
  std::optional<std::string> theIP() const;
  const std::string& ip() const { return ip_; }
  bool looking() const { return siteLoader_ != nullptr; }

 private:
  void getWanIPFromInternetSite(std::uint32_t siteIdx);
  void onSiteLoaderComplete();
  void onSiteLoaderError();
  void setIP(const std::string& ipStr);

  std::string ip_;
  std::uint32_t currSiteIdx_ = 0;
  std::unique_ptr<rt::URLLoader> siteLoader_;
  std::vector<Site> sites_;
};

}  // namespace lexmoor
