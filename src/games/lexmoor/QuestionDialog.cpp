/*
 * Builds a two-answer dialog from an art symbol and carries it from showing to leaving. The
 * constructor turns two placed clips into buttons and names them to keepLive() before redraw().
 * Entering the stage sets the menu status, takes the focus and fades in; an answer leads through
 * fadeOut() to removal, which runs left(), then RATE_DONE, and last closed().
 */
#include "games/lexmoor/QuestionDialog.h"

#include "common/ui/EditorArt.h"
#include "common/ui/InLanguage.h"
#include "common/ui/buttons/SubmitButton.h"
#include "common/ui/buttons/TapButton.h"
#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/Settings.h"
#include "games/lexmoor/context/PlacedLook.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace lexmoor {

namespace {
constexpr double kScale = 1.5, kAnchorX = 224, kAnchorY = 160;

// Null when the art has no clip of that name, so callers test the button before use.
std::shared_ptr<SubmitButton> answer(rt::MovieClip& art, const char* name) {
  auto place = EditorArt::clip(art, name);
  if (!place) return nullptr;
  auto button = PlacedLook::become<SubmitButton>(place, "SubmitButton");
  art.removeChild(button.get());  // a live control above the flattened art
  return button;
}
// Long titles ("Puntuación de la aplicación") shrink until they fit their line.
void fitOneLine(rt::TextField& field) {
  rt::TextFormat format = field.getTextFormat();
  // Steps down one size at a time and gives up at 12, so a very long title may still be too wide.
  // In a field 200 wide the text must come down to 196.
  while (field.textWidth() > field.fieldWidth() - 4 && format.size > 12) {
    format.size -= 1;
    // Applied inside the loop, because the condition measures the text again with the new size.
    field.setTextFormat(format);
  }
}
}  // namespace

// dialogTexts is held by reference, so the map must outlive the dialog.
QuestionDialog::QuestionDialog(Lexmoor& sp, const char* symbol, const std::map<std::string, Texts>& dialogTexts,
                               std::string status)
    : FlattenedDialog(sp, rt::Symbols::create(symbol),
                      {kScale, kAnchorX, kAnchorY, [](double, double) { return rt::Point{-234, -170}; }, 1 / kScale}),
      dialogTexts_(dialogTexts),
      status_(std::move(status)) {
  play_ = answer(*art(), "play_mc");
  save_ = answer(*art(), "save_mc");
  keepLive({play_, save_});
  redraw();
  if (play_) play_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { dismiss(); });
  if (save_) save_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { accept(); });

  addEventListener("addedToStage", [this](rt::Event& e) {
    // Reacts only to the dialog's own arrival, not to an event whose target is another object.
    if (e.target != this) return;
    Lexmoor::menuStatus = status_;
    if (auto* st = stage()) st->setFocus(shared_from_this());
    fadeTo(1, 0.5);
  });
  addEventListener("removedFromStage", [this](rt::Event& e) {
    if (e.target != this) return;
    left();
    dispatchEvent(RATE_DONE);
  });
}

QuestionDialog::~QuestionDialog() = default;

void QuestionDialog::chooseLanguage() {
  const Texts& texts = inLanguage(dialogTexts_, Settings::chosenLanguage);
  if (auto title = EditorArt::text(*art(), "title_txt")) {
    title->setText(texts[0]);
    fitOneLine(*title);
  }
  if (auto message = EditorArt::text(*art(), "text_txt")) message->setText(texts[1]);
  if (play_) play_->mytext(texts[2]);
  if (save_) save_->mytext(texts[3]);
}

void QuestionDialog::fadeOut() {
  fadeTo(0, 0.4, [this] {
    // The owner disposes and drops the dialog on "rateDone"; it must last to the end here.
    auto keep = shared_from_this();
    // Leaving the stage triggers the removedFromStage listener, which is how left() and RATE_DONE
    // come before closed().
    removeFromParent();
    closed();
  });
}

void QuestionDialog::dispose() {
  for (const auto& button : {play_, save_}) {
    if (!button) continue;
    button->removeEventListeners(TapButton::INTERACTION);
    button->dispose();
  }
  removeAllEventListeners();
  disposeBitmap();
}

}  // namespace lexmoor
