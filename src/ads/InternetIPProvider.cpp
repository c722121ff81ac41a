#include "ads/InternetIPProvider.h"

#include <glib.h>

#include "runtime/config/Config.h"
#include "runtime/net/URLLoader.h"

namespace lexmoor {

std::vector<InternetIPProvider::Site> InternetIPProvider::sites() {
  const auto& config = rt::Config::instance();
  return {
      {config.get("ipLookup1") + "/ip/my-ip-address.aspx/", "ExtIP.*>[0-9.]+<", ">.*<"},
      {config.get("ipLookup2") + "/tools/ip-address-lookup.asp", "IP\".*value.*[0-9.]+\"", "\"[0-9.]+\""},
  };
}

// PCRE keeps its backtracking on the heap under a match limit, so a long one-line answer cannot
// exhaust the stack; bytes are matched as they are, so an answer need not be UTF-8.
std::optional<std::string> InternetIPProvider::firstMatch(const std::string& pattern, const std::string& text) {
  GRegex* regex = g_regex_new(pattern.c_str(), static_cast<GRegexCompileFlags>(G_REGEX_RAW | G_REGEX_NEWLINE_ANYCRLF),
                              G_REGEX_MATCH_DEFAULT, nullptr);
  if (!regex) return std::nullopt;
  GMatchInfo* info = nullptr;
  GError* error = nullptr;
  std::optional<std::string> found;
  if (g_regex_match_full(regex, text.data(), static_cast<gssize>(text.size()), 0, G_REGEX_MATCH_DEFAULT, &info,
                         &error)) {
    gint start = 0, end = 0;
    if (g_match_info_fetch_pos(info, 0, &start, &end) && start >= 0 && end >= start)
      found = text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
  }
  if (error) g_error_free(error);
  g_match_info_free(info);
  g_regex_unref(regex);
  return found;
}

std::string InternetIPProvider::search(const Site& site, const std::string& answer) {
  auto first = firstMatch(site.regExp1, answer);
  if (!first) return "";
  std::string result = *first;
  if (!site.regExp2.empty())
    if (auto second = firstMatch(site.regExp2, result)) result = *second;
  if (auto digits = firstMatch("[0-9.]+", result)) result = *digits;
  return result;
}

InternetIPProvider::InternetIPProvider() : sites_(sites()) { getInternetIP(); }

InternetIPProvider::~InternetIPProvider() = default;

void InternetIPProvider::getInternetIP() { getWanIPFromInternetSite(0); }

std::optional<std::string> InternetIPProvider::theIP() const {
  if (ip_.size() > 3) return ip_;
  return std::nullopt;
}

void InternetIPProvider::getWanIPFromInternetSite(std::uint32_t siteIdx) {
  currSiteIdx_ = siteIdx;
  // Dropping the loader stops its transfer, so an abandoned page can never answer late.
  siteLoader_ = std::make_unique<rt::URLLoader>();
  siteLoader_->addEventListener(rt::URLLoader::COMPLETE, [this](rt::Event&) { onSiteLoaderComplete(); });
  for (const char* type : {rt::URLLoader::IO_ERROR, rt::URLLoader::SECURITY_ERROR})
    siteLoader_->addEventListener(type, [this](rt::Event&) { onSiteLoaderError(); });
  // Like every request, a page that does not answer within httpTimeoutMs counts as failed.
  siteLoader_->load(rt::URLRequest(sites_[siteIdx].siteURL));
}

void InternetIPProvider::onSiteLoaderComplete() {
  std::string result = search(sites_[currSiteIdx_], siteLoader_->data());
  // A page without the address counts as one that failed.
  if (result.empty())
    onSiteLoaderError();
  else
    setIP(result);
}

void InternetIPProvider::onSiteLoaderError() {
  if (currSiteIdx_ + 1 < sites_.size())
    getWanIPFromInternetSite(currSiteIdx_ + 1);
  else
    setIP("");
}

void InternetIPProvider::setIP(const std::string& ipStr) {
  // Safe inside the loader's own dispatch: dispatchers stop once their object is gone.
  siteLoader_.reset();
  ip_ = ipStr;
  dispatchEvent(NEW_IP);
}

}  // namespace lexmoor
