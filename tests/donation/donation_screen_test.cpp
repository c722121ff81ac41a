/*
 * Runs the charity screen against a local score server double, from the request to the figures,
 * the texts, their fitting, the retries and the slide. build() makes the screen, waits until its
 * request is answered and then moves the clock until the body text has its size. Whatever the
 * first request or the first drawing depends on, such as the prepared answer, the stored figures
 * or the screen class, is therefore set before build(). Timers move with advance(), while network
 * answers are awaited with pumpUntil().
 */
#include <cmath>

#include <gtest/gtest.h>

#include "common/UiFixture.h"
#include "common/ui/TextHandler.h"
#include "donation/CloseButton.h"
#include "donation/DonationScreen.h"
#include "donation/Thermometer.h"
#include "doubles/NetworkPump.h"
#include "doubles/ScoreServerDouble.h"
#include "games/lexmoor/over/OverBlur.h"
#include "games/screens/ScreenFixture.h"
#include "runtime/config/Config.h"
#include "runtime/display/Bitmap.h"

namespace lexmoor::test {
namespace {

// The charity screen of the tall class against the score-server double, in English. The
// controller is left unconstructed: its own overlay would build a second charity screen.
class DonationScreenTest : public ScreenFixture {
 protected:
  DonationScreenTest() { constructController = false; }
  void SetUp() override {
    ScreenFixture::SetUp();
    rt::Config::instance().resetToBuiltIns();
    server = std::make_unique<ScoreServerDouble>();
    server->useAsScoreServer();
    // A counting double takes the place of the shared effect; TearDown() makes the shared effects
    // anew.
    AudioDialog::donate = donateSound;
  }
  void TearDown() override {
    // The screen goes before the server, so it is no longer held here when the double it talks to
    // disappears.
    screen.reset();
    server.reset();
    AudioDialog::makeSharedEffects();
    rt::Config::instance().resetToBuiltIns();
    ScreenFixture::TearDown();
  }
  // Built, its request answered and its body fitted.
  void build() {
    screen = std::make_shared<DonationScreen>(*sp);
    answerAll();
    advance(kFitted);
  }
  // A failed ASSERT leaves just this helper; the calling test goes on with its next line.
  void answerAll() { ASSERT_TRUE(pumpUntil([&] { return screen->requestsInFlight() == 0; })); }
  static constexpr double kFitted = 2400;
  // Share of the full bar, from 0 to 1. It stands at 0.5 until an answer is taken.
  double barShown() const {
    auto& t = *screen->thermometer();
    return t.shownWidth() / t.bar()->width();
  }
  std::size_t requestCount() const { return server->requestsTo("readdonations").size(); }

  std::unique_ptr<ScoreServerDouble> server;
  std::shared_ptr<DonationScreen> screen;
  std::shared_ptr<CountingSound> donateSound = std::make_shared<CountingSound>();
};

struct AnswerCase {
  const char* name;
  const char* body;
  double collected;  // -1: the answer is not taken
  double bar;
  const char* text;
  // A null value means that nothing was stored.
  nlohmann::json stored;
};

// GoogleTest finds this through the argument's namespace and shows a failing case by its name
// instead of its raw bytes.
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class DonationAnswerTest : public DonationScreenTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(DonationAnswerTest, FiguresOfTheAnswer) {
  const auto& c = GetParam();
  server->answer("readdonations", c.body);
  build();
  EXPECT_DOUBLE_EQ(screen->collectedMoney(), c.collected);
  EXPECT_NEAR(barShown(), c.bar, 1e-9);
  EXPECT_EQ(screen->percentText(), c.text);
  EXPECT_EQ(storedState(DonationScreen::STORE_NAME), c.stored);
}

// The donation comes in hundredths and is rounded to whole units before the share is taken: 949
// gives 9, and 9 / 20 is 45%, while 950 gives 10 and 50%. With 999 and a target of 5 the text says
// 200%, but the bar stops at 1. A refused answer leaves the starting state: -1, half a bar,
// "Loading..." and nothing stored.
const AnswerCase kAnswers[] = {
    {"HundredthsRoundedDown", "donation=949&total=20", 9, 0.45, "45% of 100%", {9, 20}},
    {"HalfRoundsUp", "donation=950&total=20", 10, 0.5, "50% of 100%", {10, 20}},
    {"AboveTheTargetFillsTheBar", "donation=999&total=5", 10, 1, "200% of 100%", {10, 5}},
    {"WithoutDonation", "total=20", -1, 0.5, "Loading...", nullptr},
    {"DonationNotANumber", "donation=lots&total=20", -1, 0.5, "Loading...", nullptr},
    {"TotalZero", "donation=949&total=0", -1, 0.5, "Loading...", nullptr},
    {"TotalNotANumber", "donation=949&total=abc", -1, 0.5, "Loading...", nullptr},
    {"TotalInfinite", "donation=949&total=inf", -1, 0.5, "Loading...", nullptr},
    {"NotVariables", "<html>", -1, 0.5, "Loading...", nullptr},
};
// The case name becomes part of the test name, so it has to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Answers, DonationAnswerTest, ::testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DonationScreenTest, TheRequestCarriesOnlyThePassword) {
  server->answer("readdonations", "donation=100&total=10");
  build();
  auto requests = server->requestsTo("readdonations");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  // The form has just these two fields, in this order; the password is not a field of its own but
  // is found in plainText.
  ASSERT_EQ(requests[0].form.size(), 2u);
  EXPECT_EQ(requests[0].form[0].first, "timestamp");
  EXPECT_EQ(requests[0].form[1].first, "cip0");
  EXPECT_EQ(requests[0].plainText, "&pass=" + rt::Config::instance().get("requestPassword"));
}

TEST_F(DonationScreenTest, StoredFiguresShowUntilAnAnswerComes) {
  store(DonationScreen::STORE_NAME, {37, 100});
  server->fault("readdonations", ScoreServerDouble::Fault::Status500);
  build();
  EXPECT_EQ(screen->percentText(), "37% of 100%");
  // Stored figures reach the text alone; the bar keeps its starting half until an answer is taken.
  EXPECT_DOUBLE_EQ(barShown(), 0.5);
}

TEST_F(DonationScreenTest, DamagedStoredFiguresAreNotShown) {
  // Too few numbers, a string in place of a number, a zero target, and a bare string instead of an
  // array.
  for (const auto& damaged : {nlohmann::json{37}, nlohmann::json{"37", 100}, nlohmann::json{37, 0}, nlohmann::json("x")}) {
    store(DonationScreen::STORE_NAME, damaged);
    server->fault("readdonations", ScoreServerDouble::Fault::Status500);
    // Each round builds a new screen in place of the last, so the damaged value is read afresh.
    build();
    EXPECT_EQ(screen->percentText(), "Loading...") << damaged.dump();
  }
}

TEST_F(DonationScreenTest, OfflineItShowsLoadingAndTriesAgainEveryTenMinutes) {
  server->fault("readdonations", ScoreServerDouble::Fault::Status500);
  build();  // the first request failed at 0 ms; now 2400 ms
  EXPECT_EQ(screen->percentText(), "Loading...");
  EXPECT_DOUBLE_EQ(barShown(), 0.5);
  EXPECT_TRUE(screen->retryPending());
  EXPECT_EQ(requestCount(), 1u);

  // The retry is due kRetryMs after the failure at 0 ms. This stops 100 ms short of it, and the
  // next advance goes 100 ms past it.
  advance(DonationScreen::kRetryMs - 2400 - 100);
  EXPECT_EQ(requestCount(), 1u);
  advance(200);
  answerAll();
  EXPECT_EQ(requestCount(), 2u);
  EXPECT_TRUE(screen->retryPending());  // a failed retry schedules the next one

  // An opening asks at once; its failure does not put off the pending retry.
  layer->addChild(screen);
  answerAll();
  EXPECT_EQ(requestCount(), 3u);
  // The next retry counts from the failed retry, not from the opening: it is due at about twice
  // kRetryMs, and these two steps end shortly before and shortly after that.
  advance(DonationScreen::kRetryMs - 200);
  EXPECT_EQ(requestCount(), 3u);
  advance(400);
  answerAll();
  EXPECT_EQ(requestCount(), 4u);

  server->answer("readdonations", "donation=949&total=20");
  server->fault("readdonations", ScoreServerDouble::Fault::None);
  // The pending retry now meets a good answer, which shows the figures and ends the retrying.
  advance(DonationScreen::kRetryMs + 200);
  answerAll();
  EXPECT_EQ(requestCount(), 5u);
  EXPECT_EQ(screen->percentText(), "45% of 100%");
  EXPECT_FALSE(screen->retryPending());
}

TEST_F(DonationScreenTest, FittingStopsAtTheSmallestSize) {
  server->answer("readdonations", "donation=949&total=20");
  build();
  ASSERT_TRUE(screen->text());
  EXPECT_LE(screen->text()->height(), 490);

  std::string huge;
  for (int i = 0; i < 120; ++i) huge += "Every word of this text is far too long for the screen. ";
  // Entry 1 holds the body text; the language event below makes the screen fit it again.
  DonationScreen::dialogTexts["en"][1] = huge;
  sp->dispatchEvent(Settings::NEW_LANGUAGE);
  EXPECT_FALSE(screen->text());  // not shown while it shrinks
  // One step of 100 ms for each size from 36 down to the smallest, both included.
  advance(100 * (36 - DonationScreen::kSmallestBodySize + 1));
  ASSERT_TRUE(screen->text());
  EXPECT_GT(screen->text()->height(), 490);
  // The shared style ends one below the limit: the last step lowers the size once more before the
  // fitting gives up, and the text is shown although it is still too high.
  EXPECT_DOUBLE_EQ(TextHandler::donateText.size, DonationScreen::kSmallestBodySize - 1);
  advance(DonationScreen::kFitStepMs * 10);
  EXPECT_TRUE(screen->text());  // no further step
}

TEST_F(DonationScreenTest, ANewLanguageRedrawsTheTitleAtOnceAndTheBodyAfterFitting) {
  server->answer("readdonations", "donation=949&total=20");
  build();
  const double englishTitle = screen->title()->width();
  Settings::chosenLanguage = "de";
  // The event carries no language, so chosenLanguage is set before it is sent.
  sp->dispatchEvent(Settings::NEW_LANGUAGE);
  EXPECT_NE(screen->title()->width(), englishTitle);
  EXPECT_EQ(screen->percentText(), "45% von 100%");
  // The old body is taken away at once; the new one appears when its size is found.
  EXPECT_FALSE(screen->text());
  advance(kFitted);
  EXPECT_TRUE(screen->text());
}

TEST_F(DonationScreenTest, ShowingSlidesUpAndClosingRestoresTheState) {
  server->answer("readdonations", "donation=949&total=20");
  build();
  // Placed just below the visible area, so that the slide has its full way to go.
  screen->setY(sp->height());
  // The status before opening; closing has to bring back this value.
  Lexmoor::menuStatus = "overblur";
  layer->addChild(screen);
  EXPECT_EQ(Lexmoor::menuStatus, "donation");
  EXPECT_EQ(donateSound->plays, 1);
  advance(400);
  EXPECT_DOUBLE_EQ(screen->y(), 0);
  // Opening sent a request of its own; it is finished here so that it does not overlap the
  // closing.
  answerAll();

  auto& close = *screen->closeButton();
  const auto centre = close.localToGlobal({close.width() / 2, close.height() / 2});
  tap(centre.x, centre.y);
  advance(100);
  tap(centre.x, centre.y);  // a second tap during the slide starts it again from where it is
  EXPECT_EQ(screen->parent(), layer.get());
  int removals = 0;
  // The target check keeps the count to the screen itself and leaves out events that name another
  // object. Two taps must still lead to one removal.
  auto counting = screen->addEventListener("removed", [&](rt::Event& e) { removals += e.target == screen.get(); });
  advance(400);
  EXPECT_EQ(screen->parent(), nullptr);
  EXPECT_EQ(removals, 1);
  // The listener refers to the local counter, while the screen belongs to the fixture and outlives
  // this scope.
  screen->removeEventListener(counting);
  EXPECT_DOUBLE_EQ(screen->y(), sp->height());
  EXPECT_EQ(Lexmoor::menuStatus, "overblur");
}

TEST_F(DonationScreenTest, TheOverlaysCharityButtonOpensIt) {
  server->answer("readdonations", "donation=949&total=20");
  sp->construct();  // the overlay needs the whole controller
  sp->fader = std::make_shared<rt::Sprite>();
  auto overlay = std::make_shared<OverBlur>(*sp);
  layer->addChild(overlay);
  auto button = overlay->socLight()->getChildByName("redcross_mc");
  ASSERT_TRUE(button);
  const auto centre = button->localToGlobal({button->width() / 2, button->height() / 3});
  tap(centre.x, centre.y);
  // The screen opened here is the overlay's own, added on top as its last child; the fixture's
  // screen stays empty.
  auto shown = std::dynamic_pointer_cast<DonationScreen>(overlay->getChildAt(overlay->numChildren() - 1));
  ASSERT_TRUE(shown);
  EXPECT_EQ(Lexmoor::menuStatus, "donation");
  advance(400);
  EXPECT_DOUBLE_EQ(shown->y(), 0);
  // answerAll() looks at the fixture's screen, so this waits for the text of the shown one
  // instead.
  EXPECT_TRUE(pumpUntil([&] { return shown->percentText() == "45% of 100%"; }));
}

// Expected frame for one screen height: the title's y, the greatest body height and the y on which
// the body is centred. At 1136 a body of the full 490 around 448 would reach from 203 to 693.
struct ClassCase {
  int height;
  double titleY;
  double limit;
  double centreY;
};

void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.height; }

class DonationClassTest : public DonationScreenTest, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(DonationClassTest, EachScreenClassHasItsFrame) {
  const auto& c = GetParam();
  // Chosen before build(), because the screen takes its layout while it is made.
  useScreenClass(c.height);
  server->answer("readdonations", "donation=949&total=20");
  build();
  ASSERT_TRUE(screen->thermometer());
  ASSERT_TRUE(screen->closeButton());
  EXPECT_DOUBLE_EQ(screen->title()->y(), c.titleY);
  ASSERT_TRUE(screen->text());
  EXPECT_LE(screen->text()->height(), c.limit);
  EXPECT_NEAR(screen->text()->y() + screen->text()->height() / 2, c.centreY, 0.5);
  EXPECT_NEAR(screen->width(), 640, 1);
  // Art and texts of the frame lie on the screen.
  for (const auto& part : {std::static_pointer_cast<rt::DisplayObject>(screen->thermometer()),
                           std::static_pointer_cast<rt::DisplayObject>(screen->closeButton())}) {
    // Measured in the screen's own coordinates, the same ones the body text's y uses.
    auto box = part->getBounds(screen.get());
    EXPECT_GT(box.y, screen->text()->y() + screen->text()->height());
    EXPECT_LT(box.y + box.height, c.height);
  }
}

INSTANTIATE_TEST_SUITE_P(Classes, DonationClassTest,
                         ::testing::Values(ClassCase{1136, 61, 490, 448}, ClassCase{960, 39, 470, 396},
                                           ClassCase{1067, 40, 465, 397}),
                         [](const auto& info) { return "Height" + std::to_string(info.param.height); });

}  // namespace
}  // namespace lexmoor::test
