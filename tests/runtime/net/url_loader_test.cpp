/*
 * Runs URLLoader against a local page double and checks the exact sequence of events for success,
 * failure, redirects and cancellation. The network side belongs to the shared HttpClient, while
 * events are delivered when the shared Scheduler steps, so a test has to pump to see a result. The
 * fixture joins event types into one string, which makes order and duplicates visible. A load ends
 * in complete or in an error event, with httpStatus before it if an answer came.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "doubles/NetworkFixture.h"
#include "doubles/NetworkPump.h"
#include "doubles/PageDouble.h"
#include "runtime/net/URLLoader.h"
#include "runtime/time/Scheduler.h"

namespace {
using lexmoor::test::PageDouble;
using lexmoor::test::pumpUntil;

class URLLoaderTest : public lexmoor::test::NetworkFixture {
 protected:
  // Records the event types in order, with the last event's data.
  void listen() {
    for (const char* type : {rt::URLLoader::COMPLETE, rt::URLLoader::IO_ERROR, rt::URLLoader::SECURITY_ERROR,
                             rt::URLLoader::HTTP_STATUS})
      loader.addEventListener(type, [this](rt::Event& e) {
        events += e.type + ";";
        last = e.data;
      });
  }
  bool finished() const {
    // httpStatus alone does not end a load. "Error" matches both ioError and securityError.
    return events.find("complete") != std::string::npos || events.find("Error") != std::string::npos;
  }
  void loadAndWait(rt::URLRequest request) {
    // Adds the listeners on every call, so a second call in one test would log each event twice;
    // later loads call loader.load directly. A failed assertion here leaves just this helper, not
    // the calling test.
    listen();
    loader.load(request);
    ASSERT_TRUE(pumpUntil([this] { return finished(); }));
  }

  PageDouble pages;
  rt::URLLoader loader;
  std::string events;
  nlohmann::json last;
};

TEST_F(URLLoaderTest, CompletionArrivesOnlyWhenTheSchedulerPolls) {
  pages.page("/hello", "hello there");
  listen();
  loader.load(rt::URLRequest(pages.baseAddress() + "hello"));
  // Nothing is delivered between frames, however long the network takes.
  for (int i = 0; i < 50 && pages.requests().empty(); ++i) rt::HttpClient::instance().waitForActivity(10);
  // The loop above gives the request time to reach the double, yet without a scheduler step no
  // event may show up.
  EXPECT_EQ(events, "");
  ASSERT_TRUE(pumpUntil([this] { return finished(); }));
  EXPECT_EQ(events, "httpStatus;complete;");
  EXPECT_EQ(loader.data(), "hello there");
  EXPECT_EQ(loader.status(), 200);
}

// The built-in addresses use the reserved .invalid names: they fail at the first poll, and no
// resolver is asked, so a game without a settings file sends nothing off the machine.
TEST_F(URLLoaderTest, AReservedInvalidNameFailsAtOnceWithoutAResolver) {
  for (const char* url : {"https://scores.invalid/check?1", "http://IPLOOKUP1.INVALID./", "https://invalid/x"}) {
    events.clear();
    rt::URLLoader one;
    one.addEventListener(rt::URLLoader::IO_ERROR, [this](rt::Event& e) { events += e.type + ";"; });
    one.load(rt::URLRequest(url));
    // The load is accepted first and fails in the next step, so the error does not arrive from
    // inside load(). Capitals, a trailing dot and the bare name count as reserved too.
    EXPECT_EQ(rt::HttpClient::instance().activeTransfers(), 1u) << url;
    rt::Scheduler::instance().step();
    EXPECT_EQ(events, "ioError;") << url;
    EXPECT_EQ(rt::HttpClient::instance().activeTransfers(), 0u) << url;
  }
}

TEST_F(URLLoaderTest, GetAppendsDataAndPostSendsAForm) {
  pages.page("/q", "ok");
  rt::URLRequest get(pages.baseAddress() + "q?a=1");
  // The address already has a query, so the data is joined with "&" and the space becomes %20,
  // giving a=1&term=a%20b.
  get.data.add("term", "a b");
  loadAndWait(get);
  rt::URLRequest post(pages.baseAddress() + "q", rt::URLRequest::Method::Post);
  post.data.add("x", "1");
  // Without this the first load's "complete" would make finished() true at once and the wait would
  // end early.
  events.clear();
  loader.load(post);
  ASSERT_TRUE(pumpUntil([this] { return finished(); }));
  auto seen = pages.requests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].query, "a=1&term=a%20b");
  EXPECT_EQ(seen[0].userAgent, rt::HttpClient::kUserAgent);
  // Posted data must stay out of the address.
  EXPECT_EQ(seen[1].query, "");
}

struct FailureCase {
  const char* name;
  const char* path;
  const char* expectedEvents;
};
// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class URLLoaderFailureTest : public URLLoaderTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(URLLoaderFailureTest, EndsInAnErrorEvent) {
  // Every case registers all the faulty pages and asks for one. "missing" is deliberately not
  // among them, which gives the not-found case.
  pages.redirect("/loop", "/loop");
  pages.redirect("/toFile", "file:///etc/passwd");
  pages.oversized("/big");
  pages.hang("/slow");
  // The base address ends in a slash, so the paths in the cases have none in front.
  rt::URLRequest request(pages.baseAddress() + GetParam().path);
  // Only the hanging page waits for the time-out; a short one elsewhere would turn a slow
  // loopback answer on a busy machine into a time-out.
  if (std::string_view(GetParam().path) == "slow") request.timeoutMs = 300;
  loadAndWait(request);
  EXPECT_EQ(events, GetParam().expectedEvents);
  // Nothing is handed out after a failure, even where part of a body may have arrived, as with the
  // oversized page.
  EXPECT_EQ(loader.data(), "");
  EXPECT_TRUE(last.contains("text"));
}

// The time-out has no httpStatus because no answer came. The redirect cases do have one, since the
// server answered before the loader gave up.
INSTANTIATE_TEST_SUITE_P(Faults, URLLoaderFailureTest,
                         ::testing::Values(FailureCase{"NotFound", "missing", "httpStatus;ioError;"},
                                           FailureCase{"Oversized", "big", "httpStatus;ioError;"},
                                           FailureCase{"TimedOut", "slow", "ioError;"},
                                           FailureCase{"EndlessRedirects", "loop", "httpStatus;ioError;"},
                                           FailureCase{"RedirectToFile", "toFile", "httpStatus;ioError;"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(URLLoaderTest, RefusedPortIsAnIoError) {
  std::string address = pages.baseAddress();
  pages.stop();
  loadAndWait(rt::URLRequest(address));
  EXPECT_EQ(events, "ioError;");
}

TEST_F(URLLoaderTest, StatusFiveHundredIsAnIoError) {
  PageDouble failing;
  // An empty target with an explicit status makes the double answer with a plain 500.
  failing.redirect("/boom", "", 500);
  loadAndWait(rt::URLRequest(failing.baseAddress() + "boom"));
  EXPECT_EQ(events, "httpStatus;ioError;");
  EXPECT_EQ(last.value("text", ""), "HTTP status 500");
}

TEST_F(URLLoaderTest, RedirectsAreFollowed) {
  pages.redirect("/a", "/b");
  pages.page("/b", "landed");
  loadAndWait(rt::URLRequest(pages.baseAddress() + "a"));
  EXPECT_EQ(loader.data(), "landed");
  EXPECT_EQ(loader.finalUrl(), pages.baseAddress() + "b");
}

TEST_F(URLLoaderTest, ClosedOrDestroyedLoadersStaySilent) {
  pages.page("/x", "x");
  listen();
  loader.load(rt::URLRequest(pages.baseAddress() + "x"));
  // Closed before any scheduler step, so not even httpStatus may be logged.
  loader.close();
  {
    // Destroyed at the end of the block with its transfer still running. The count of active
    // transfers below shows that it was dropped and not left behind.
    rt::URLLoader gone;
    gone.load(rt::URLRequest(pages.baseAddress() + "x"));
  }
  for (int i = 0; i < 20; ++i) {
    rt::HttpClient::instance().waitForActivity(5);
    rt::Scheduler::instance().step();
  }
  EXPECT_EQ(events, "");
  EXPECT_EQ(rt::HttpClient::instance().activeTransfers(), 0u);
}

}  // namespace

namespace {

TEST_F(URLLoaderTest, UntrustedCertificateIsASecurityError) {
  PageDouble secure(PageDouble::Transport::Tls);
  secure.page("/x", "secret");
  loadAndWait(rt::URLRequest(secure.baseAddress() + "x"));
  EXPECT_EQ(events, "securityError;");
  EXPECT_EQ(loader.data(), "");
  // The handshake fails before a request is sent, so the double sees none and there is no
  // httpStatus either.
  EXPECT_TRUE(secure.requests().empty());
}

}  // namespace

namespace {

TEST_F(URLLoaderTest, HandlerMayDestroyALoaderThatFinishedInTheSameRound) {
  pages.page("/a", "a");
  pages.gate("/a", 2);
  // Held by pointer so that the other loader's handler can destroy it in the middle of a delivery.
  auto other = std::make_unique<rt::URLLoader>();
  int otherEvents = 0, done = 0;
  other->addEventListener(rt::URLLoader::COMPLETE, [&](rt::Event&) { ++otherEvents; });
  loader.addEventListener(rt::URLLoader::COMPLETE, [&](rt::Event&) {
    ++done;
    other.reset();
  });
  other->addEventListener(rt::URLLoader::COMPLETE, [&](rt::Event&) {
    ++done;
    loader.close();
  });
  loader.load(rt::URLRequest(pages.baseAddress() + "a"));
  other->load(rt::URLRequest(pages.baseAddress() + "a"));
  ASSERT_TRUE(pumpUntil([&] { return done > 0; }));
  // Whichever loader finishes first destroys or closes the other one. These extra steps give a
  // completion that wrongly survived the chance to show up, which would make done 2.
  for (int i = 0; i < 10; ++i) rt::Scheduler::instance().step();
  EXPECT_EQ(done, 1);
}

}  // namespace
