/*
 * Runs a small menu that slides in when added to the stage and slides out before removing itself.
 * Being added triggers shown, which takes over key handling and focus; the button and the handled
 * keys lead to close. The shared menuStatus follows these steps, so other code can tell which menu
 * is up.
 */
#include "games/lexmoor/context/HighscoreContextMenu.h"

#include "common/ui/AlphaFade.h"
#include "common/ui/EditorArt.h"
#include "common/ui/buttons/ContextClear.h"
#include "common/ui/buttons/TapButton.h"
#include "facebookScore/NewHighScore.h"
#include "games/lexmoor/Lexmoor.h"
#include "games/lexmoor/context/Slide.h"
#include "runtime/art/Symbols.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/Stage.h"

namespace lexmoor {

namespace {
constexpr std::uint32_t kKeyCode95 = 95;
}

HighscoreContextMenu::HighscoreContextMenu(Lexmoor& sp) : sp_(sp) {
  setName("highscoreContextMenu");
  // The loop ends only because addChild takes each child away from art.
  auto art = rt::Symbols::create("HighscoreContextMenu");
  while (art->numChildren() > 0) addChild(art->getChildAt(0));
  clear_ = EditorArt::place<ContextClear>(*this, "clear_mc");
  if (clear_) clear_->addEventListener(TapButton::INTERACTION, [this](rt::Event&) { close(); });
  addEventListener("addedToStage", [this](rt::Event& e) {
    if (e.target == this) shown();
  });
  addEventListener("removedFromStage", [this](rt::Event& e) {
    if (e.target == this) keys_.clear();
  });
  // Starts transparent at the bottom edge, where the slide in shown begins.
  setAlpha(0);
  setY(sp_.height());
}

HighscoreContextMenu::~HighscoreContextMenu() = default;

void HighscoreContextMenu::shown() {
  Lexmoor::menuStatus = "highscoreContext";
  if (auto* st = stage()) {
    keys_.listen(*st, [this](rt::Event& e, bool down) { onKey(e, down); });
    st->setFocus(shared_from_this());
  }
  Slide::y(shared_from_this(), rt::Easing::RegularOut, y(), sp_.height() - 110, 0.2);
  AlphaFade::to(shared_from_this(), 1, 0.19);
}

void HighscoreContextMenu::close() {
  if (!stage()) return;
  AlphaFade::to(shared_from_this(), 0, 0.4);
  Slide::y(shared_from_this(), rt::Easing::RegularIn, y(), sp_.height() + 1, 0.4, [this] {
    auto keep = shared_from_this();
    // Focus goes back before the removal, while the menu still has a stage to ask.
    if (auto* st = stage(); st && sp_.highScore()) st->setFocus(sp_.highScore());
    if (parent() == &sp_) sp_.removeChild(this);
    // A status set by something else during the slide is left alone.
    if (Lexmoor::menuStatus == "highscoreContext") Lexmoor::menuStatus = "highScore";
  });
}

void HighscoreContextMenu::onKey(rt::Event& event, bool down) {
  auto& key = static_cast<rt::KeyboardEvent&>(event);
  const bool back = key.keyCode == rt::Keyboard::BACK;
  const bool menu = key.keyCode == rt::Keyboard::MENU || key.keyCode == kKeyCode95;
  if (!back && !menu) return;
  key.preventDefault();
  key.stopImmediatePropagation();
  // Back closes on press or release, but the menu key only on press, so a release arriving just
  // after the menu opens does not shut it.
  if (back || down) close();
}

}  // namespace lexmoor
