/*
 * Loads pictures and pages from a local page double and checks what Loader and HiddenWebView
 * report. Each test registers its pages, attaches listeners, starts a load and then pumps until a
 * listener has noted the outcome. Results are read after that, since loading finishes during the
 * pumping and not inside the call that starts it.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include "doubles/NetworkFixture.h"
#include "doubles/NetworkPump.h"
#include "doubles/PageDouble.h"
#include "doubles/PictureBytes.h"
#include "runtime/net/HiddenWebView.h"
#include "runtime/net/Loader.h"

namespace {
using lexmoor::test::PageDouble;
using lexmoor::test::pumpUntil;

// A 3 x 2 PNG, half-transparent red.
std::string pngBytes() { return lexmoor::test::plainPng(3, 2, 1, 0, 0, 0.5); }

class PageLoadingTest : public lexmoor::test::NetworkFixture {
 protected:
  PageDouble pages;
};

TEST_F(PageLoadingTest, PictureLoaderDecodesPicturesAndReportsOtherContent) {
  pages.page("/banner.png", pngBytes(), "image/png");
  pages.page("/banner.html", "<html>not a picture</html>");
  rt::Loader loader;
  int completed = 0;
  loader.addEventListener(rt::Loader::COMPLETE, [&](rt::Event&) { ++completed; });

  loader.load(rt::URLRequest(pages.baseAddress() + "banner.png"));
  ASSERT_TRUE(pumpUntil([&] { return completed == 1; }));
  auto picture = loader.content();
  ASSERT_TRUE(picture);
  EXPECT_EQ(cairo_image_surface_get_width(picture.get()), 3);
  EXPECT_EQ(cairo_image_surface_get_height(picture.get()), 2);
  auto pixel = *reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(picture.get()));
  // Half of 255 is 127.5, which may round either way, hence the tolerance of 1. Cairo stores
  // colour multiplied by alpha, so full red at half alpha is also about 128.
  EXPECT_NEAR(static_cast<int>(pixel >> 24), 128, 1);          // alpha
  EXPECT_NEAR(static_cast<int>((pixel >> 16) & 255), 128, 1);  // red, premultiplied

  loader.load(rt::URLRequest(pages.baseAddress() + "banner.html"));
  ASSERT_TRUE(pumpUntil([&] { return completed == 2; }));
  // Content that is not a picture still ends in COMPLETE, with an empty content(); the picture
  // from the first load must not linger.
  EXPECT_FALSE(loader.content());
}

TEST_F(PageLoadingTest, PictureLoaderPassesTransportErrorsOn) {
  rt::Loader loader;
  std::string failure;
  // The "?" stands in when the event has no text, so the wait below ends in that case too.
  loader.addEventListener(rt::URLLoader::IO_ERROR, [&](rt::Event& e) { failure = e.data.value("text", "?"); });
  loader.load(rt::URLRequest(pages.baseAddress() + "missing.png"));
  ASSERT_TRUE(pumpUntil([&] { return !failure.empty(); }));
  EXPECT_FALSE(loader.content());
}

TEST_F(PageLoadingTest, HiddenWebViewFollowsRedirectsAsABrowser) {
  pages.redirect("/redirect.html", "/landing?ua=seen");
  pages.page("/landing", "<html>ok</html>");
  rt::HiddenWebView view;
  bool complete = false;
  view.addEventListener(rt::HiddenWebView::COMPLETE, [&](rt::Event&) { complete = true; });
  view.loadURL(pages.baseAddress() + "redirect.html");
  // Right after the call the location is the requested address; it changes to the redirect's
  // target by the time COMPLETE arrives.
  EXPECT_EQ(view.location(), pages.baseAddress() + "redirect.html");
  ASSERT_TRUE(pumpUntil([&] { return complete; }));
  EXPECT_EQ(view.location(), pages.baseAddress() + "landing?ua=seen");
  auto seen = pages.requests();
  // The redirect and the landing page are one request each, and both must carry the browser's user
  // agent.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].userAgent, rt::HiddenWebView::kBrowserUserAgent);
  EXPECT_EQ(seen[1].userAgent, rt::HiddenWebView::kBrowserUserAgent);
}

TEST_F(PageLoadingTest, HiddenWebViewReportsAnUnreachablePage) {
  // Taken while the double is still running; stopping it then leaves an address where nobody
  // answers.
  std::string address = pages.baseAddress() + "redirect.html";
  pages.stop();
  rt::HiddenWebView view;
  bool failed = false, complete = false;
  view.addEventListener(rt::HiddenWebView::ERROR, [&](rt::Event&) { failed = true; });
  view.addEventListener(rt::HiddenWebView::COMPLETE, [&](rt::Event&) { complete = true; });
  view.loadURL(address);
  ASSERT_TRUE(pumpUntil([&] { return failed; }));
  EXPECT_FALSE(complete);
  EXPECT_EQ(view.location(), address);
}

}  // namespace
