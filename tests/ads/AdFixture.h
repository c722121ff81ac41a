#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ads/InternetIPProvider.h"
#include "ads/SmaatoProvider.h"
#include "doubles/NetworkFixture.h"
#include "doubles/NetworkPump.h"
#include "doubles/PageDouble.h"
#include "doubles/PictureBytes.h"
#include "runtime/config/Config.h"
#include "runtime/net/HiddenWebView.h"
#include "runtime/time/Scheduler.h"

namespace lexmoor::test {

// One page double on 127.0.0.1 stands in for the ad service, the score server's redirect.html,
// the beacons, the pictures and the two IP lookup pages.
class AdFixture : public NetworkFixture {
 protected:
  static constexpr const char* kAdPath = "/oapi/reqAd.jsp";

  void SetUp() override {
    NetworkFixture::SetUp();
    SmaatoProvider::myUserAgent.reset();
    pages = std::make_unique<PageDouble>();
    base = pages->baseAddress();
    host = base.substr(0, base.size() - 1);
    auto& config = rt::Config::instance();
    config.set("phpPath", base);
    config.set("adServiceAddress", host);
    config.set("ipLookup1", host);
    config.set("ipLookup2", host);
    pages->redirectWithUserAgent("/redirect.html", "/landing.html?useragent=%5B%22", "%22%5D");
    pages->page("/landing.html", "<html></html>");
  }
  void TearDown() override {
    pages.reset();
    SmaatoProvider::myUserAgent.reset();
    NetworkFixture::TearDown();
  }

  static void advance(double ms) { rt::Scheduler::instance().advance(ms); }

  // A plain picture of that size.
  static std::string png(int width, int height) { return plainPng(width, height, 0.2, 0.5, 0.9); }

  // A successful answer in the service's form; the addresses are paths on the double.
  std::string success(const std::string& picture, const std::string& target,
                      const std::vector<std::string>& beacons) const {
    std::string xml = "<response><status>success</status><ads><ad><link>" + host + picture + "</link><action target=\"" +
                      target + "\"/><beacons>";
    for (const auto& b : beacons) xml += "<beacon>" + (b.empty() ? "" : host + b) + "</beacon>";
    return xml + "</beacons></ad></ads></response>";
  }
  static std::string failure() { return "<response><status>error</status></response>"; }

  std::vector<PageDouble::Request> requestsTo(const std::string& path) const { return pages->requestsTo(path); }

  std::shared_ptr<SmaatoProvider> makeProvider(bool tablet = false) {
    auto provider = std::make_shared<SmaatoProvider>(923000001, 65000001, "site", tablet);
    EXPECT_TRUE(pumpUntil([] { return SmaatoProvider::myUserAgent.has_value(); }));
    EXPECT_TRUE(pumpUntil([&] { return !provider->internetProvider()->looking(); }));
    return provider;
  }
  // From construction to the first show check and its answer.
  void firstCheck(SmaatoProvider& provider) {
    advance(SmaatoProvider::kFirstCheckMs + 100);
    settle(provider);
  }
  // Every answer and picture in, on a clock that stands still.
  static void settle(SmaatoProvider& provider) {
    EXPECT_TRUE(pumpUntil([&] { return !provider.adRequestPending() && !provider.pictureAwaited(); }));
  }

  std::unique_ptr<PageDouble> pages;
  std::string base, host;
};

}  // namespace lexmoor::test
