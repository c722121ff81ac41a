/*
 * Builds the two share prompts on top of FlattenedDialog. The constructor strips the art down to
 * one language window, writes the number into its text, replaces the yes and no placeholders with
 * live buttons, and only then draws the bitmap. Yes calls the subclass's postFacebook(), which
 * goes through SocialLogin::current, and then closes as No does. While on the stage the prompt
 * swaps its own status into Lexmoor::menuStatus, and leaving the stage puts the earlier one back.
 */
#include "facebookStories/StoryPrompt.h"

#include <cmath>
#include <stdexcept>

#include "common/ui/EditorArt.h"
#include "common/ui/InLanguage.h"
#include "common/ui/buttons/SubmitButton.h"
#include "common/ui/buttons/TapButton.h"
#include "facebookScore/RegHighScore.h"
#include "facebookScore/SocialLogin.h"
#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/Settings.h"
#include "games/lexmoor/context/PlacedLook.h"
#include "games/lexmoor/tools/StopWatchWrapper.h"
#include "games/lexmoor/tools/ToolPanel.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/NumberText.h"
#include "runtime/text/TextField.h"

namespace lexmoor {

namespace {
constexpr double kScale = 1.5;
constexpr const char* kLanguages[] = {"de", "en", "es", "fr", "it", "pt", "ru"};

// The art with only the window of the interface language left (English for another code).
std::shared_ptr<rt::MovieClip> artFor(const char* symbol) {
  auto art = rt::Symbols::create(symbol);
  std::string chosen = Settings::chosenLanguage;
  // The fallback is settled before the loop below, so an unknown code still leaves the English
  // window in place rather than removing all of them.
  if (!EditorArt::clip(*art, chosen + "_mc")) chosen = "en";
  for (const char* language : kLanguages)
    if (chosen != language)
      if (auto other = EditorArt::clip(*art, std::string(language) + "_mc")) art->removeChild(other);
  return art;
}

FlattenedDialog::Layout layoutOf(const rt::MovieClip& art) {
  // The bitmap is drawn at 1.5 times the art's size and shown at 1/1.5, so the prompt keeps its
  // size but has more pixels to scale from.
  return FlattenedDialog::layoutAround(art.getBounds(&art), kScale);
}

const std::vector<std::string>& textsOf(const StoryPrompt::Texts& table) {
  return inLanguage(table, Settings::chosenLanguage);
}
}  // namespace

StoryPrompt::StoryPrompt(Lexmoor& sp, const char* symbol, const Texts& texts, double myTop, std::string shownNumber,
                         std::string status, double buttonGap)
    : StoryPrompt(sp, artFor(symbol), texts, myTop, std::move(shownNumber), std::move(status), buttonGap) {}

StoryPrompt::StoryPrompt(Lexmoor& sp, const std::shared_ptr<rt::MovieClip>& built, const Texts& texts, double myTop,
                         std::string shownNumber, std::string status, double buttonGap)
    : FlattenedDialog(sp, built, layoutOf(*built)), myTop_(myTop), status_(std::move(status)) {
  std::string chosen = Settings::chosenLanguage;
  window_ = EditorArt::clip(*art(), chosen + "_mc");
  if (!window_) window_ = EditorArt::clip(*art(), "en_mc");
  const auto& t = textsOf(texts);
  if (window_)
    if (auto field = EditorArt::text(*window_, "text_txt")) field->setText(t[1] + shownNumber + t[2]);
  // Measured after the text is set and in the art's own coordinates, because the buttons are
  // placed against this edge. Without a window it is 0.
  const double bottom = window_ ? window_->getBounds(art().get()).bottom() : 0;
  for (auto [name, button, label] : {std::tuple{"yes_mc", &yes_, t[4]}, std::tuple{"no_mc", &no_, t[5]}}) {
    auto place = EditorArt::clip(*art(), name);
    if (!place) continue;
    *button = PlacedLook::become<SubmitButton>(place, "SubmitButton");
    // The button leaves the art before redraw(), otherwise the bitmap would show a second, dead
    // copy beneath the live one.
    art()->removeChild(button->get());
    (*button)->mytext(label);
    (*button)->setY(bottom - (*button)->height() - buttonGap);
  }
  redraw();
  keepLive({yes_, no_});
  if (yes_) yes_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) {
    postFacebook();
    close();
  });
  if (no_) no_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { close(); });
  addEventListener("addedToStage", [this](rt::Event& e) {
    // Only the prompt's own arrival counts. An event that started at another object must not
    // overwrite oldStatus_ with the prompt's own status.
    if (e.target != this) return;
    oldStatus_ = Lexmoor::menuStatus;
    Lexmoor::menuStatus = status_;
    fadeTo(1, 0.5);
  });
  addEventListener("removedFromStage", [this](rt::Event& e) {
    if (e.target != this) return;
    // The old status is back before RESULTS_DONE goes out, so its listeners already see it. The
    // game timer resumes only if the prompt had opened over "inGame", and spAlive_ is tested
    // before sp_ is touched because the controller may be gone by then.
    Lexmoor::menuStatus = oldStatus_;
    dispatchEvent(RESULTS_DONE);
    if (oldStatus_ == "inGame" && *spAlive_)
      if (auto tools = sp_.myTools(); tools && tools->timer()) tools->timer()->continueTimer();
  });
}

StoryPrompt::~StoryPrompt() = default;

std::string StoryPrompt::message() const {
  auto field = window_ ? EditorArt::text(*window_, "text_txt") : nullptr;
  return field ? field->text() : std::string();
}

void StoryPrompt::close() {
  fadeTo(0, 0.4, [this] {
    // Leaving the parent may release the last outside reference, so this one keeps the prompt
    // alive until its removal listeners have run.
    auto keep = shared_from_this();
    removeFromParent();
  });
}

void StoryPrompt::dispose() {
  if (yes_) yes_->dispose();
  if (no_) no_->dispose();
  disposeBitmap();
}

double ScoreStory::getPlace(double place) {
  // The pages' rounding, which decided that the prompt opens; no place counts as the first.
  return RegHighScore::roundedPlace(std::isfinite(place) && place >= 0 ? place : 0);
}

// Above 10000 the number is rounded to the nearest hundred and shown in thousands: 10100 gives
// floor(101.5) / 10 = 10.1, so "10.1k", while 10049 gives floor(100.99) / 10 = 10, so "10k".
// Exactly 10000 is still written out in full.
std::string ScoreStory::makeMoneyString(double n) {
  if (n <= 10000) return rt::shortestDecimal(std::round(n));
  return rt::shortestDecimal(std::floor(n / 100 + 0.5) / 10) + "k";
}

ScoreStory::ScoreStory(Lexmoor& sp, double place)
    : StoryPrompt(sp, "ScoreStory", dialogTexts, getPlace(place), makeMoneyString(getPlace(place)), "scoreStory", 4) {}

void ScoreStory::postFacebook() {
  // myTop() already holds the rounded place, so the story carries the same text as the window.
  // With no SocialLogin yet, Yes just closes the prompt.
  if (SocialLogin::current) SocialLogin::current->postScoreStory(makeMoneyString(myTop()));
}

namespace {
// Runs while the base constructor's arguments are evaluated, so a bad place throws before any art
// is created. NaN fails all three comparisons and throws too.
double checkedPlace(double place) {
  if (!(place == 1 || place == 2 || place == 3)) throw std::invalid_argument("invalid position");
  return place;
}
}  // namespace

TournamentStory::TournamentStory(Lexmoor& sp, double place)
    : StoryPrompt(sp, "TournamentStory", dialogTexts, checkedPlace(place), rt::shortestDecimal(place),
                  "scoreTournament", 2) {
  if (auto medal = window() ? EditorArt::clip(*window(), "symbol_mc") : nullptr)
    medal->gotoAndStop(static_cast<int>(place));
}

void TournamentStory::postFacebook() {
  if (SocialLogin::current) SocialLogin::current->postTournamentStory(rt::shortestDecimal(myTop()));
}

}  // namespace lexmoor
