/*
 * Opens one confirmation at a time over a dark layer and clears both away afterwards.
 * showChallenge() needs the static controller; it raises the layer, then adds the dialog above it.
 * A tap on the button fades the dialog out and removes it, its leaving the stage dispatches
 * RESULTS_DONE, and challengeDone() then frees its resources and fades the layer.
 */
#include "facebookScore/ChallengeDialog.h"

#include "common/ui/AlphaFade.h"
#include "common/ui/EditorArt.h"
#include "common/ui/InLanguage.h"
#include "common/ui/buttons/TapButton.h"
#include "common/ui/buttons/TimeOverPlayAgain.h"
#include "facebookScore/FacebookElement.h"
#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/Settings.h"
#include "games/lexmoor/context/PlacedLook.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/text/TextField.h"

namespace lexmoor {

namespace {
constexpr double kScale = 1.4;

// Measures the window clip in the art's coordinates, or the whole art when there is no such clip.
FlattenedDialog::Layout layoutOf(const rt::MovieClip& art) {
  auto window = EditorArt::clip(art, "window_mc");
  return FlattenedDialog::layoutAround(window ? window->getBounds(&art) : art.getBounds(&art), kScale);
}

const std::pair<std::string, std::string>& textsOf() {
  return inLanguage(ChallengeDialog::dialogTexts, Settings::chosenLanguage);
}
}  // namespace

const std::map<std::string, std::pair<std::string, std::string>> ChallengeDialog::dialogTexts = {
    {"de", {"Du hast herausgefordert", "Okay"}}, {"en", {"You challenged", "Okay"}},
    {"es", {"Tú desafiaste", "OK"}},             {"it", {"Hai sfidato", "OK"}},
    {"fr", {"Tu nous as mis au défi", "OK"}},    {"pt", {"Você lançou o desafio", "Ok"}},
    {"ru", {"Ты бросил/а вызов", "Ладно"}},
};

ChallengeDialog::ChallengeDialog(Lexmoor& sp, const std::string& friendName)
    : ChallengeDialog(sp, friendName, rt::Symbols::create("ChallengeDialog")) {}

ChallengeDialog::ChallengeDialog(Lexmoor& sp, const std::string& friendName,
                                 const std::shared_ptr<rt::MovieClip>& built)
    : FlattenedDialog(sp, built, layoutOf(*built)), name_(friendName) {
  const auto& [line, label] = textsOf();
  if (auto window = EditorArt::clip(*art(), "window_mc")) {
    if (auto field = EditorArt::text(*window, "text_txt")) field->setText(line);
    // A long name ends in "..." inside the window instead of running over its edges.
    if (auto field = EditorArt::text(*window, "text2_txt")) field->setText(FacebookElement::cutName(*field, friendName));
  }
  if (auto place = EditorArt::clip(*art(), "playAgain_mc")) {
    button_ = PlacedLook::become<TimeOverPlayAgain>(place, "TimeOverPlayAgain");
    // The button leaves the art before redraw(), so it is not among the children drawn there;
    // keepLive() receives it separately. The texts are likewise set before redraw().
    art()->removeChild(button_.get());
    button_->mytext(label);
  }
  redraw();
  keepLive({button_});
  if (button_) button_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { close(); });
  addEventListener("addedToStage", [this](rt::Event& e) {
    if (e.target != this) return;
    Lexmoor::menuStatus = "challengeScreen";
    fadeTo(1, 0.3);
  });
  // Dispatched on leaving the stage and not from close(), so removal by other code also reaches
  // challengeDone().
  addEventListener("removedFromStage", [this](rt::Event& e) {
    if (e.target == this) dispatchEvent(RESULTS_DONE);
  });
}

ChallengeDialog::~ChallengeDialog() = default;

// Joins the two lines as shown, for example "You challenged / Anna"; a missing field counts as
// empty text.
std::string ChallengeDialog::message() const {
  auto window = EditorArt::clip(*art(), "window_mc");
  auto a = window ? EditorArt::text(*window, "text_txt") : nullptr;
  auto b = window ? EditorArt::text(*window, "text2_txt") : nullptr;
  return (a ? a->text() : "") + " / " + (b ? b->text() : "");
}

// Removal waits for the end of the fade. It triggers RESULTS_DONE, whose handler gives up the
// static pointer, so keep holds the dialog alive until removeFromParent() has returned.
void ChallengeDialog::close() {
  fadeTo(0, 0.3, [this] {
    auto keep = shared_from_this();
    removeFromParent();
  });
}

void ChallengeDialog::dispose() {
  if (button_) button_->dispose();
  disposeBitmap();
}

// Creates the layer on first use and shares it between all confirmations. The 10 by 10 bitmap is
// stretched to the controller at each call, so a width of 640 gives a scale of 64 and a changed
// size is picked up.
std::shared_ptr<rt::Sprite> ChallengeDialog::fader() {
  static std::shared_ptr<rt::Sprite> layer;
  static std::shared_ptr<rt::Bitmap> black;
  if (!layer) {
    layer = std::make_shared<rt::Sprite>();
    black = std::make_shared<rt::Bitmap>(std::make_shared<rt::BitmapData>(10, 10, false, 0xFF000000));
    layer->addChild(black);
    layer->setAlpha(0);
  }
  if (controller) {
    black->setScaleX(controller->width() / 10);
    black->setScaleY(controller->height() / 10);
  }
  return layer;
}

void ChallengeDialog::showFader() {
  auto layer = fader();
  if (!layer || !controller) return;
  // Added on each showing so that it covers what the controller already displays; the dialog is
  // added after it and lies on top.
  controller->addChild(layer);
  layer->setVisible(true);
  AlphaFade::to(layer, 0.9, 0.5);
}

void ChallengeDialog::hideFader() {
  auto layer = fader();
  if (!layer) return;
  AlphaFade::away(layer, 0.5);
}

void ChallengeDialog::showChallenge(const std::string& aname, const std::string&, const std::string&,
                                    const std::string&) {
  // A second challenge is ignored while one is open, because challengeScreen stays set until
  // challengeDone().
  if (!controller || challengeScreen) return;
  showFader();
  challengeScreen = std::make_shared<ChallengeDialog>(*controller, aname);
  challengeScreen->addEventListener(RESULTS_DONE, [](rt::Event&) { challengeDone(); });
  challengeScreen->setScaleX(1.3);
  challengeScreen->setScaleY(1.3);
  challengeScreen->setX(controller->width() / 2);
  challengeScreen->setY(controller->height() / 2);
  controller->addChild(challengeScreen);
}

void ChallengeDialog::challengeDone() {
  // Kept until the next one: its own "resultsDone" is still being dispatched.
  static std::shared_ptr<ChallengeDialog> retired;
  // Moving the pointer out lets showChallenge() open a new dialog. The assignment also releases
  // the dialog retired before this one, whose dispatch is over by then.
  retired = std::move(challengeScreen);
  challengeScreen.reset();
  if (retired) retired->dispose();
  hideFader();
  // A fixed status is set here, whatever it was before the dialog opened.
  Lexmoor::menuStatus = "highScore";
}

}  // namespace lexmoor
